#include "battle/GameBattle.h"

namespace VornQel {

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
