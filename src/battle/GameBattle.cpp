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
    s_enemyCount = 0;
    engine::Log::Warning("OnBreakOff ============== 3");
    // The sound library's listener; without the library, the scene's.
    engine::AudioListener* listener = BAudioManager::checkInstance()
                                          ? BAudioManager::instance()->AudioListener()
                                          : engine::AudioListener::Active();
    engine::Log::Warning("OnBreakOff ============== 4");
    if (listener) {
        listener->GetTransform().SetParent(nullptr);
        engine::Log::Warning("OnBreakOff ============== 5");
        listener->GetTransform().LocalPosition(engine::Vector3::Zero());
        listener->GetTransform().LocalScale(engine::Vector3::One());
    } else {
        engine::Log::Warning("OnBreakOff ============== 5");
    }
    engine::Log::Warning("OnBreakOff ============== 6");
}

void GameBattle::SetCameraQuake(Defined::CameraQuakeType quakeId) {
    if (!m_cameraLocked) {
        m_cameraState = CameraState::Quake;
    } else if (m_cameraState != CameraState::Quake) {
        return;
    }
    if (engine::Animator* quake = m_cameraQuakeControl.Get()) {
        quake->Enabled(true);
        quake->SetInteger("quakeId", static_cast<int>(quakeId));
        quake->SetTrigger("quake");
    }
}

void GameBattle::SetCameraZoomIn(float time, float targetOffes, float timeScale, float timeToOut) {
    m_cameraLocked = true;
    m_cameraState = CameraState::Zoom;
    m_camera_zoomTargetOffes = targetOffes;
    m_camera_zoomSpeed = time > 0.0f ? (targetOffes - m_camera_zoomOffes) / time : 0.0f;
    m_camera_zoomTimeScale = timeScale;
    m_camera_zoomTimeToOut = timeToOut;
}

}  // namespace VornQel
