/*
 * Resets the static state of five sound classes in one call, so that no cached
 * BackgroundMusicManager or UISoundManager instance outlives the reset.
 */
#include "ProcessStatics.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/BAudioLimitTimeAndCount.h"
#include "sound/BAudioManager.h"
#include "sound/BackgroundMusicManager.h"
#include "sound/UISoundManager.h"

namespace VornQel {

void ResetSoundStatics() {
    BAudioEffectRandom::ResetStatics();
    BAudioLimitTimeAndCount::ResetStatics();
    BAudioManager::ResetStatics();
    BackgroundMusicManager::ResetStatics();
    UISoundManager::ResetStatics();
}

}  // namespace VornQel
