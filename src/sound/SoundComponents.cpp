/*
 * Hands the sound component types to the engine's ComponentRegistry, with one Of call per concrete
 * class. The abstract bases IBAudioEvent, IBAudioLimit and IBAudioRule have no call, since they
 * cannot be instantiated.
 */
#include "GameComponents.h"
#include "sound/AudioManager.h"
#include "sound/AudioTalkManager.h"
#include "sound/BAudioAuxFade.h"
#include "sound/BAudioController.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/BAudioEffectSequence.h"
#include "sound/BAudioEffectTogether.h"
#include "sound/BAudioLimitTimeAndCount.h"
#include "sound/BAudioManager.h"
#include "sound/BAudioRuleMaxTime.h"
#include "sound/BackgroundMusicManager.h"
#include "sound/TestAudio.h"
#include "sound/UISoundManager.h"
#include "sound/player.h"

namespace VornQel {

// A new sound component needs its include above and a line here. AudioControllerEx and
// AudioManagerEvents have no include of their own name, so they come in through the other headers;
// look there before removing an include that seems to serve one class.
void RegisterSoundComponents() {
    engine::ComponentRegistry::Of<BAudioManager>();
    engine::ComponentRegistry::Of<BAudioController>();
    engine::ComponentRegistry::Of<AudioControllerEx>();
    engine::ComponentRegistry::Of<BAudioEffectRandom>();
    engine::ComponentRegistry::Of<BAudioEffectSequence>();
    engine::ComponentRegistry::Of<BAudioEffectTogether>();
    engine::ComponentRegistry::Of<BAudioLimitTimeAndCount>();
    engine::ComponentRegistry::Of<BAudioAuxFade>();
    engine::ComponentRegistry::Of<BAudioRuleMaxTime>();
    engine::ComponentRegistry::Of<BackgroundMusicManager>();
    engine::ComponentRegistry::Of<AudioTalkManager>();
    engine::ComponentRegistry::Of<AudioManagerEvents>();
    engine::ComponentRegistry::Of<UISoundManager>();
    engine::ComponentRegistry::Of<TestAudio>();
    engine::ComponentRegistry::Of<player>();
}

}  // namespace VornQel
