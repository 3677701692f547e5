/*
 * Abandons a battle by clearing what it leaves behind in the clock, the class statics and the
 * audio listener; numbered log lines mark how far the exit got.
 */
#include "battle/GameBattle.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sound/BAudioManager.h"

namespace VornQel {

void GameBattle::OnBreakOff() {
    engine::Log::Warning("OnBreakOff ============== 1");
    engine::Clock::TimeScale(1.0f);
    engine::Log::Warning("OnBreakOff ============== 2");
    // The count is static and outlives the component, so without this IsInBattle() could go on
    // answering true.
    s_statics.enemyCount = 0;
    engine::Log::Warning("OnBreakOff ============== 3");
    // The sound library's listener; without the library, the scene's.
    engine::AudioListener* listener = BAudioManager::checkInstance()
                                          ? BAudioManager::instance()->AudioListener()
                                          : engine::AudioListener::Active();
    engine::Log::Warning("OnBreakOff ============== 4");
    if (listener) {
        // Detached first, so that the position and scale set next are relative to no parent.
        listener->GetTransform().SetParent(nullptr);
        engine::Log::Warning("OnBreakOff ============== 5");
        listener->GetTransform().LocalPosition(engine::Vector3::Zero());
        listener->GetTransform().LocalScale(engine::Vector3::One());
    } else {
        engine::Log::Warning("OnBreakOff ============== 5");
    }
    engine::Log::Warning("OnBreakOff ============== 6");
}

}  // namespace VornQel
