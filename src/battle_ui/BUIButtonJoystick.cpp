#include "battle_ui/BUIButtonJoystick.h"

#include <cmath>
#include <numbers>

#include "battle_ui/UIControlManager.h"

namespace VornQel {

using Phase = Tutorial::TutorialPhaseState;

void BUIButtonJoystick::Awake() { Register(); }
void BUIButtonJoystick::OnDestroy() { Unregister(); }

void BUIButtonJoystick::Register() { s_instance = this; }
void BUIButtonJoystick::Unregister() {
    if (s_instance.Get() == this) s_instance = nullptr;
}
void BUIButtonJoystickEx::Register() { s_instance = this; }
void BUIButtonJoystickEx::Unregister() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

Phase BUIButtonJoystick::LessonPhase() const { return Tutorial::Instance()->TutorialPahseFire(); }
void BUIButtonJoystick::EndLesson() { Tutorial::Instance()->TutorialPahseFire(Phase::Done); }
Phase BUIButtonJoystickEx::LessonPhase() const { return Tutorial::Instance()->TutorialPahseMove(); }
void BUIButtonJoystickEx::EndLesson() { Tutorial::Instance()->TutorialPahseMove(Phase::Done); }

bool BUIButtonJoystick::Inside(const engine::Vector2& point) const {
    const engine::Vector3 c = GetTransform().Position();
    const float dx = point.x - c.x;
    const float dy = point.y - c.y;
    return dx * dx + dy * dy <= radius * radius;
}

void BUIButtonJoystick::Release() {
    m_fingerId = -1;
    m_magnitude = 0.0f;
    m_angle = 0.0f;
    BUIHandleManager::s_anyUIButtonDown = false;
}

bool BUIButtonJoystick::HandleInput(const BUIInput& input) {
    const bool ownLesson = LessonPhase() == Phase::InProgress;
    // Another lesson running: every touch is ignored.
    if (Tutorial::Instance()->TutorialInProgress() && !ownLesson) return false;
    switch (input.inputType) {
        case BUIInput::InputType::Began:
            if (IsPressed() || !Inside(input.position)) return false;
            if (ownLesson) EndLesson();
            m_fingerId = input.fingerId;
            BUIHandleManager::s_anyUIButtonDown = true;
            [[fallthrough]];
        case BUIInput::InputType::Moved: {
            if (input.fingerId != m_fingerId) return false;
            const engine::Vector3 c = GetTransform().Position();
            const float dx = input.position.x - c.x;
            const float dy = input.position.y - c.y;
            const float length = std::sqrt(dx * dx + dy * dy);
            m_magnitude = radius > 0.0f ? std::min(1.0f, length / radius) : 0.0f;
            float angle = std::atan2(dy, dx);
            if (angle < 0.0f) angle += 2.0f * std::numbers::pi_v<float>;
            m_angle = length > 0.0f ? angle : 0.0f;
            return true;
        }
        case BUIInput::InputType::Ended: {
            const bool letGo = input.fingerId == 0 && input.position.x == 0.0f && input.position.y == 0.0f;
            if (input.fingerId != m_fingerId && !letGo) return false;
            Release();
            return true;
        }
    }
    return false;
}

}  // namespace VornQel
