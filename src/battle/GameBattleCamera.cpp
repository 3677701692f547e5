// The battle camera: a fixed height and distance behind its focus, with shakes, zooms, flights and the
// fly-and-zoom onto a newly controlled hero; a lock keeps one effect from being cut short by another.
#include <cmath>

#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "data/DataCenter.h"
#include "data/DataState.h"
#include "data/Util.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/math/Math.h"
#include "sound/BAudioManager.h"

namespace VornQel {
namespace {

// A rate, not units per second, in the glide of UpdateCameraMoveAndZoom: it is multiplied by the
// frame time and by the whole remaining gap, so a frame of 0.02 s covers a fifth of what is left.
constexpr float kFlySpeed = 10.0f;

// A null focus or one without a transform yields a default vector, so the callers need no check of
// their own.
engine::Vector3 FocusPosition(const QelObject* focus) {
    engine::Transform* t = focus ? focus->GetTransform() : nullptr;
    return t ? t->Position() : engine::Vector3{};
}

// Real time, so a zoom's hold lasts equally long whatever time scale the zoom has set.
float Now() { return static_cast<float>(engine::Clock::RealtimeSinceStartup()); }

// A step that can never reach its target (a time of 0, a frame time of 0) would keep the camera
// locked for good; such a move arrives at once instead.
bool Stalled(float step) { return step == 0.0f || !std::isfinite(step); }

}  // namespace

engine::Transform* GameBattle::GetCameraPoint() const {
    engine::SceneObject* point = m_cameraPoint.Get();
    return point ? &point->GetTransform() : nullptr;
}

// The focus is stored even when it is null or the sound library is absent; the listener then keeps
// its present parent. OnBreakOff undoes the parenting made here.
void GameBattle::CameraFocus(QelObject* focus) {
    m_cameraFocusOn = focus;
    if (!focus || !focus->GetTransform() || !BAudioManager::checkInstance()) return;
    if (engine::AudioListener* listener = BAudioManager::instance()->AudioListener())
        listener->GetTransform().SetParent(focus->GetTransform(), false);
}

void GameBattle::SetCameraView(Defined::CameraView view) {
    switch (view) {
        case Defined::CameraView::Far:
            m_cameraViewDisY = m_cameraViewDisZ = 13.0f;
            break;
        case Defined::CameraView::Default:
            m_cameraViewDisY = m_cameraViewDisZ = 10.0f;
            break;
        case Defined::CameraView::Close:
            m_cameraViewDisY = m_cameraViewDisZ = 8.5f;
            break;
        default:
            break;
    }
}

// An unforced change is refused while an effect holds the lock. A forced one drops the lock as
// well, and neither kind takes it, so the new state can be replaced by the next request.
bool GameBattle::ChangeCameraState(CameraState state, bool forceSwith) {
    if (forceSwith) {
        m_cameraLocked = false;
        m_cameraState = state;
        return true;
    }
    if (m_cameraLocked) return false;
    m_cameraState = state;
    return true;
}

void GameBattle::UpdateCamera() {
    if (Util::s_statics.pvp_atutoPlay) return;
    engine::SceneObject* camera = mainCamera.Get();
    if (!camera) return;
    engine::Transform& t = camera->GetTransform();
    const bool arena = DataCenter::State().isPVPMode();
    // The arena has its own fixed framing; the values chosen by SetCameraView do not count in it
    // here.
    const float h = arena ? 17.0f : m_cameraViewDisY;
    const float d = arena ? 12.7f : m_cameraViewDisZ;
    const float dt = engine::Clock::DeltaTime();
    switch (m_cameraState) {
        // Normal leaves the camera where it stands; following the focus starts with
        // AdjustWideAngle.
        case CameraState::Normal:
            break;
        case CameraState::AdjustWideAngle:
            FollowFocus(t, h, d);
            break;
        case CameraState::Zoom:
            UpdateCameraZoom(t, h, d, dt);
            break;
        case CameraState::Quake: {
            FollowFocus(t, h, d);
            engine::Animator* quake = m_cameraQuakeControl.Get();
            // The shake ends once its animation has played through, or at once without an
            // animator. Under a lock the state stays Quake, still following the focus.
            if (!m_cameraLocked && (!quake || quake->GetCurrentAnimatorStateInfo(0).normalizedTime >= 1.0f))
                m_cameraState = CameraState::AdjustWideAngle;
            break;
        }
        case CameraState::Move:
            UpdateCameraMove(t, dt);
            break;
        case CameraState::MoveAndZoom:
            UpdateCameraMoveAndZoom(t, h, d, dt);
            break;
    }
}

// The position is computed afresh from the focus on each call, so the lean added at the end never
// accumulates in it. The zoom offset counts equally for height and distance: at 10 and 10, an
// offset of -3 puts the camera 7 above and 7 behind.
void GameBattle::FollowFocus(engine::Transform& camera, float height, float distance) {
    const engine::Vector3 f = FocusPosition(m_cameraFocusOn);
    const float z0 = m_camera_zoomOffes;
    camera.Position({f.x, f.y + height + z0, f.z - distance - z0});
    // The view leans a little towards where the controlled hero faces.
    if (s_statics.debugCameraMode == 2 || !m_player) return;
    const engine::Vector3 face = m_player->FaceDirection();
    float tx = 2.0f * face.x;
    float tz = 2.0f * face.z;
    // Mode 0 replaces a lean towards positive z by a fixed 0.5, or 0 for a dead hero; mode 1 keeps
    // the full value.
    if (tz > 0.0f && s_statics.debugCameraMode == 0) tz = m_player->Alive() ? 0.5f : 0.0f;
    // Each call closes a twentieth of the gap, whatever the frame time: from 0 towards 2 the lean
    // goes to 0.1, then 0.195. A sudden turn of the hero therefore doesn't jerk the view.
    m_camera_adjustX = engine::Math::Lerp(m_camera_adjustX, tx, 0.05f);
    m_camera_adjustZ = engine::Math::Lerp(m_camera_adjustZ, tz, 0.05f);
    camera.Translate(engine::Vector3{m_camera_adjustX, 0.0f, m_camera_adjustZ},
                     engine::Transform::Space::Self);
}

// The hold is measured from the zoom request, not from the arrival: with a timeToOut of 2 and a
// zoom-in that took 0.5 real seconds, the camera holds for 1.5. At 0 the zoom stays until
// SetCameraZoomOut is called.
void GameBattle::EndZoomHold(float deltaTime) {
    if (m_camera_zoomTimeToOut > 0.0f && Now() - m_camera_zoomTimer >= m_camera_zoomTimeToOut) {
        engine::Clock::TimeScale(1.0f);
        m_camera_zoomTargetOffes = 0.0f;
        m_camera_zoomState = CameraZoomState::ZoomOut;
        // Only the Zoom state moves by a stored step; MoveAndZoom glides back by itself once its
        // target offset is 0. An offset of -3 and a frame time of 0.02 give a step of -0.2.
        if (m_cameraState == CameraState::Zoom) m_camera_zoomSpeed = m_camera_zoomOffes / 0.3f * deltaTime;
    }
}

// Runs zoom-in, hold and zoom-out in turn, with CameraZoomState::Normal standing for the hold. The
// camera is placed before the offset changes, so a new offset shows on the next frame. The lock
// stays through all three phases and falls when the zoom-out ends.
void GameBattle::UpdateCameraZoom(engine::Transform& camera, float height, float distance, float deltaTime) {
    FollowFocus(camera, height, distance);
    const float step = m_camera_zoomSpeed;
    const float gap = m_camera_zoomTargetOffes - m_camera_zoomOffes;
    if (m_camera_zoomState == CameraZoomState::ZoomIn) {
        // A stalled step jumps to the target and then fails the test below, so the phase ends in
        // this same frame.
        if (Stalled(step)) m_camera_zoomOffes = m_camera_zoomTargetOffes;
        if (!Stalled(step) && std::fabs(gap) > std::fabs(step)) {
            m_camera_zoomOffes += step;
        } else {
            // The slow motion begins only when the zoom-in is finished, not while the camera is
            // closing in.
            engine::Clock::TimeScale(m_camera_zoomTimeScale);
            m_camera_zoomState = CameraZoomState::Normal;
        }
    } else if (m_camera_zoomState == CameraZoomState::ZoomOut) {
        if (Stalled(step)) m_camera_zoomOffes = m_camera_zoomTargetOffes;
        if (!Stalled(step) && std::fabs(gap) > std::fabs(step)) {
            // Subtracted because the zoom-out step carries the sign of the offset itself: -3 with
            // a step of -0.2 becomes -2.8. The zoom-in step already points at its target and is
            // added.
            m_camera_zoomOffes -= step;
        } else {
            m_camera_zoomState = CameraZoomState::Normal;
            m_cameraLocked = false;
            m_cameraState = CameraState::AdjustWideAngle;
        }
    } else {
        EndZoomHold(deltaTime);
    }
}

// Flies along the fixed line set by SetCameraMove and ends by time, not by distance. Dividing by
// the length turns the stored direction into a unit vector, so the speed is in units per second.
void GameBattle::UpdateCameraMove(engine::Transform& camera, float deltaTime) {
    m_camera_move_timer += deltaTime;
    if (m_camera_move_timer < m_camera_move_time) {
        const engine::Vector3 v = m_camera_move_dir;
        const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        if (len > 0.0f) {
            const float k = m_camera_move_speed * deltaTime / len;
            camera.Position(camera.Position() + engine::Vector3{v.x * k, v.y * k, v.z * k});
        }
        return;
    }
    // The flight is over: back behind the focus, and the input free again.
    const engine::Vector3 f = FocusPosition(m_cameraFocusOn);
    camera.Position({f.x, f.y + m_cameraViewDisY, f.z - m_cameraViewDisZ});
    // The lock is read before it is cleared below. A flight that still holds it is unlocked in
    // this frame and changes state in the next, when this ending runs once more.
    if (!m_cameraLocked) m_cameraState = CameraState::AdjustWideAngle;
    s_statics.bInputLocked = false;
    m_cameraLocked = false;
    m_camera_adjustX = m_camera_adjustZ = 0.0f;
}

// Glides to a goal recomputed each frame, so a moving target is followed. It serves both the way
// in and the way out, which differ only in the target offset and in what happens on arrival.
void GameBattle::UpdateCameraMoveAndZoom(engine::Transform& camera, float height, float distance,
                                         float deltaTime) {
    const engine::Vector3 target = FocusPosition(m_camera_move_focus);
    const float zt = m_camera_zoomTargetOffes;
    // The offset is scaled by distance / height for the way back, which keeps the viewing angle:
    // 17 and 12.7 with an offset of -3.4 become 13.6 and 10.16, the same ratio.
    const engine::Vector3 goal{target.x, target.y + height + zt,
                               target.z - distance - (distance / height) * zt};
    const engine::Vector3 p = camera.Position();
    const engine::Vector3 v{goal.x - p.x, goal.y - p.y, goal.z - p.z};
    const float step = kFlySpeed * deltaTime;
    // Each frame covers a share of the gap, so the glide slows down near its goal; it counts as
    // arrived within 0.1 units, compared here squared.
    if (!(v.x * v.x + v.y * v.y + v.z * v.z < 0.01f || Stalled(step))) {
        camera.Position(p + engine::Vector3{v.x * step, v.y * step, v.z * step});
        // After the first arrival a moving target can open the gap again, so the hold has to run
        // out here too. During the fly-in it isn't checked, which keeps the hold from cutting the
        // flight short.
        if (m_camera_zoomState == CameraZoomState::Normal) EndZoomHold(deltaTime);
        return;
    }
    // Arrived, or no time to move in: the glide ends here.
    if (Stalled(step)) camera.Position(goal);
    m_camera_adjustX = m_camera_adjustZ = 0.0f;
    // Arrival on the way out ends the whole effect and gives the input back; arrival on the way in
    // only starts the slow motion and the hold.
    if (m_camera_zoomState == CameraZoomState::ZoomOut) {
        m_camera_zoomState = CameraZoomState::Normal;
        m_cameraLocked = false;
        s_statics.bInputLocked = false;
        m_cameraState = CameraState::AdjustWideAngle;
    } else if (m_camera_zoomState == CameraZoomState::ZoomIn) {
        engine::Clock::TimeScale(m_camera_zoomTimeScale);
        m_camera_zoomState = CameraZoomState::Normal;
    }
    EndZoomHold(deltaTime);
}

// A shake takes no lock, so another effect may replace it. Under a lock already in Quake the
// animation is triggered again.
void GameBattle::SetCameraQuake(Defined::CameraQuakeType quakeId) {
    if (!m_cameraLocked) {
        m_cameraState = CameraState::Quake;
    } else if (m_cameraState != CameraState::Quake) {
        return;
    }
    if (engine::Animator* quake = m_cameraQuakeControl.Get()) {
        quake->Enabled(true);
        // The id is set before the trigger, so the animator has it when the trigger takes effect.
        quake->SetInteger("quakeId", static_cast<int>(quakeId));
        quake->SetTrigger("quake");
    }
}

// If another effect holds the lock, its state stays and only the zoom values change.
void GameBattle::SetCameraZoomIn(float time, float targetOffes, float timeScale, float timeToOut) {
    if (!m_cameraLocked) m_cameraState = CameraState::Zoom;
    m_cameraLocked = true;
    m_camera_zoomState = CameraZoomState::ZoomIn;
    m_camera_zoomTargetOffes = targetOffes;
    // A fixed step per frame, taken from the current frame time: 0 to -3 over 0.5 s at 0.02 s a
    // frame gives -0.12. A time of 0 makes the step infinite or not a number, which Stalled
    // catches.
    m_camera_zoomSpeed = (targetOffes - m_camera_zoomOffes) / time * engine::Clock::DeltaTime();
    m_camera_zoomTimeScale = timeScale;
    m_camera_zoomTimeToOut = timeToOut;
    m_camera_zoomTimer = Now();
}

// Starts the way out without touching state or lock; the update of the running zoom releases them
// when it ends. Normal speed returns at once, not at the end of the zoom.
void GameBattle::SetCameraZoomOut(float time) {
    m_camera_zoomState = CameraZoomState::ZoomOut;
    m_camera_zoomTargetOffes = 0.0f;
    m_camera_zoomTimeScale = 1.0f;
    m_camera_zoomSpeed = m_camera_zoomOffes / time * engine::Clock::DeltaTime();
    engine::Clock::TimeScale(1.0f);
}

void GameBattle::SetCameraMove(const engine::Vector3& targetPos, float speed, QelObject* lookAt,
                               bool forceSwith) {
    engine::SceneObject* camera = mainCamera.Get();
    // Checked before the input is locked: UpdateCamera does nothing without a camera, so it could
    // not free the input again.
    if (!camera) return;
    s_statics.bInputLocked = true;
    if (forceSwith) {
        m_cameraLocked = false;
        m_cameraState = CameraState::Move;
    } else if (!m_cameraLocked) {
        m_cameraState = CameraState::Move;
    }
    // A speed of 0 would never arrive: the flight ends at its first step.
    m_camera_move_speed = speed;
    m_camera_move_timer = 0.0f;
    m_camera_move_focus = lookAt;
    m_cameraLocked = true;
    const engine::Vector3 p = camera->GetTransform().Position();
    // Kept at full length; the update normalises it.
    m_camera_move_dir = {targetPos.x - p.x, targetPos.y - p.y, targetPos.z - p.z};
    const float len =
        std::sqrt(m_camera_move_dir.x * m_camera_move_dir.x + m_camera_move_dir.y * m_camera_move_dir.y +
                  m_camera_move_dir.z * m_camera_move_dir.z);
    // 20 units at a speed of 5 take 4 seconds. A negative or non-finite speed gives 0 as well.
    m_camera_move_time = speed > 0.0f && std::isfinite(speed) ? len / speed : 0.0f;
}

void GameBattle::SetCameraMoveAndZoomIn(QelObject* target, float targetOffes, float timeScale,
                                        float timeToOut) {
    if (!mainCamera) return;
    if (!m_cameraLocked) m_cameraState = CameraState::MoveAndZoom;
    s_statics.bInputLocked = true;
    m_cameraLocked = true;
    m_camera_move_focus = target;
    m_camera_move_speed = kFlySpeed;
    CameraFocus(target);
    // The glide aims with the target offset and never reads this one. At 0 it leaves FollowFocus
    // with no old zoom when that takes over.
    m_camera_zoomOffes = 0.0f;
    m_camera_zoomState = CameraZoomState::ZoomIn;
    m_camera_zoomTargetOffes = targetOffes;
    m_camera_zoomTimeScale = timeScale;
    m_camera_zoomTimeToOut = timeToOut;
    m_camera_zoomTimer = Now();
}

}  // namespace VornQel
