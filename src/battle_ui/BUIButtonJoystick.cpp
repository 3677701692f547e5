#include "battle_ui/BUIButtonJoystick.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"

namespace VornQel {
namespace {

using Phase = Tutorial::TutorialPhaseState;

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(show);
}

// The tutorial's release of a stick.
bool IsLetGo(const BUIInput& input) {
    return input.inputType == BUIInputType::Ended && input.fingerId == 0 && input.position.x == 0.0f &&
           input.position.y == 0.0f;
}

// Stick geometry from the touch in UI units and the stick's own local position: angle, distance (at most
// the maximum) and the strength, which is negative below the minimum distance.
float Geometry(engine::Vector2 touch, const engine::Transform& stick, float minDistance, float maxDistance,
               float& direction, float& distance) {
    const engine::Vector3 local = stick.LocalPosition();
    const float dx = touch.x - local.x, dy = touch.y - local.y;
    direction = std::atan2(dy, dx);
    if (dy < 0.0f) direction += 2.0f * std::numbers::pi_v<float>;
    distance = std::min(std::sqrt(dx * dx + dy * dy), maxDistance);
    return (distance - minDistance) / (maxDistance - minDistance);
}

// The pressed knob follows the finger, keeping its depth.
void PlaceKnob(const engine::Ref<engine::SceneObject>& knob, float direction, float distance) {
    if (engine::SceneObject* k = knob.Get()) {
        engine::Transform& t = k->GetTransform();
        t.LocalPosition(
            {distance * std::cos(direction), distance * std::sin(direction), t.LocalPosition().z});
    }
}

}  // namespace

// ---- The fixed stick ----

void BUIButtonJoystick::Describe(engine::TypeDescriber<BUIButtonJoystick>& d) {
    BUIControl::Describe(d);
    d.Param("joyStickButtonUnpress", &BUIButtonJoystick::m_JoyStickButtonUnpress);
    d.Param("joyStickButtonPress", &BUIButtonJoystick::m_JoyStickButtonPress);
    d.Param("minDistance", &BUIButtonJoystick::m_MinDistance);
    d.Param("maxDistance", &BUIButtonJoystick::m_MaxDistance);
}

void BUIButtonJoystick::Start() {
    m_beganPos = {};
    m_bPressed = false;
    m_iFingerId = -1;
    Show(m_JoyStickButtonPress, false);
    RegisterWithRoot();
}

void BUIButtonJoystick::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

void BUIButtonJoystick::Press(int fingerId) {
    Show(m_JoyStickButtonUnpress, false);
    Show(m_JoyStickButtonPress, true);
    m_bPressed = true;
    m_iFingerId = fingerId;
}

void BUIButtonJoystick::Release() {
    Show(m_JoyStickButtonUnpress, true);
    Show(m_JoyStickButtonPress, false);
    m_bPressed = false;
    m_beganPos = {};
    m_iFingerId = -1;
    m_Direction = 0.0f;
    m_Distance = 0.0f;
    PlaceKnob(m_JoyStickButtonPress, 0.0f, 0.0f);
    PostEvent(this, CommandUp, 0.0f, 0.0f, nullptr);
}

bool BUIButtonJoystick::HandleInput(const BUIInput& input) {
    Tutorial* tutorial = Tutorial::Instance();
    if (IsLetGo(input) && IsPressed()) {
        Release();
        return true;
    }
    // Another lesson running.
    if (tutorial->TutorialInProgress() && tutorial->TutorialPahseFire() != Phase::InProgress) return false;
    // Measured from the bottom-right corner.
    const engine::Vector2 touch =
        ToUIUnits({input.position.x - static_cast<float>(engine::Screen::Width()), input.position.y});
    const engine::Vector2 world = ToUIWorld(input.position);
    if (input.inputType == BUIInputType::Began) {
        m_beganPos = world;
        if (!PtInControl(world)) return false;
        if (tutorial->TutorialPahseFire() == Phase::InProgress) tutorial->TutorialPahseFire(Phase::Done);
        Press(input.fingerId);
        const float w =
            Geometry(touch, GetTransform(), m_MinDistance, m_MaxDistance, m_Direction, m_Distance);
        PlaceKnob(m_JoyStickButtonPress, m_Direction, m_Distance);
        PostEvent(this, CommandDown, w, m_Direction, nullptr);
        return true;
    }
    // A finger that began right of the UI origin grabs the free stick by sliding onto it.
    if (m_beganPos.x > 0.0f && PtInControl(world) && !m_bPressed) Press(input.fingerId);
    if (input.fingerId != m_iFingerId) return false;
    if (input.inputType == BUIInputType::Ended) {
        Release();
        return true;
    }
    const float w = Geometry(touch, GetTransform(), m_MinDistance, m_MaxDistance, m_Direction, m_Distance);
    PlaceKnob(m_JoyStickButtonPress, m_Direction, m_Distance);
    PostEvent(this, CommandMove, w, m_Direction, nullptr);
    return true;
}

// ---- The floating stick ----

void BUIButtonJoystickEx::Describe(engine::TypeDescriber<BUIButtonJoystickEx>& d) {
    BUIControl::Describe(d);
    d.Param("joyStickButtonUnpress", &BUIButtonJoystickEx::m_JoyStickButtonUnpress);
    d.Param("joyStickButtonPress", &BUIButtonJoystickEx::m_JoyStickButtonPress);
    d.Param("joyStickBk", &BUIButtonJoystickEx::m_JoyStickBk);
    d.Param("minDistance", &BUIButtonJoystickEx::m_MinDistance);
    d.Param("maxDistance", &BUIButtonJoystickEx::m_MaxDistance);
}

void BUIButtonJoystickEx::Start() {
    m_beganPos = {};
    m_bPressed = false;
    m_iFingerId = -1;
    m_originalPos = GetTransform().LocalPosition();
    Show(m_JoyStickButtonPress, false);
    RegisterWithRoot();
}

void BUIButtonJoystickEx::OnDestroy() {
    if (s_instance.Get() == this) s_instance = nullptr;
}

void BUIButtonJoystickEx::Release() {
    if (m_bPressed) {
        GetTransform().LocalPosition(m_originalPos);
        m_bPressed = false;
    }
    Show(m_JoyStickButtonUnpress, true);
    Show(m_JoyStickButtonPress, false);
    Show(m_JoyStickBk, true);
    m_beganPos = {};
    m_iFingerId = -1;
    m_Direction = 0.0f;
    m_Distance = 0.0f;
    PlaceKnob(m_JoyStickButtonPress, 0.0f, 0.0f);
    PostEvent(this, CommandUp, 0.0f, 0.0f, nullptr);
}

bool BUIButtonJoystickEx::HandleInput(const BUIInput& input) {
    Tutorial* tutorial = Tutorial::Instance();
    if (IsLetGo(input) && IsPressed()) {
        Release();
        return true;
    }
    const bool lesson = tutorial->TutorialPahseMove() == Phase::InProgress;
    if (tutorial->TutorialInProgress() && !lesson) return false;
    // Measured from the bottom-left corner.
    const engine::Vector2 world = ToUIWorld(input.position);
    const engine::Vector2 touch = ToUIUnits(input.position);
    if (input.inputType == BUIInputType::Began) {
        m_beganPos = world;
        const bool inside = PtInControl(world);
        if (!inside && input.position.x >= static_cast<float>(engine::Screen::Width() / 2)) return false;
        if (inside) {
            if (lesson) tutorial->TutorialPahseMove(Phase::Done);
        } else {
            // During the move lesson the stick itself must be touched.
            if (lesson) return false;
            Show(m_JoyStickBk, false);
            m_bPressed = true;
            GetTransform().LocalPosition({touch.x, touch.y, 0.0f});
        }
        if (m_JoyStickButtonPress) {
            Show(m_JoyStickButtonUnpress, false);
            Show(m_JoyStickButtonPress, true);
        }
        m_iFingerId = input.fingerId;
        const float w =
            Geometry(touch, GetTransform(), m_MinDistance, m_MaxDistance, m_Direction, m_Distance);
        PlaceKnob(m_JoyStickButtonPress, m_Direction, m_Distance);
        PostEvent(this, CommandDown, w, m_Direction, nullptr);
        return true;
    }
    if (m_beganPos.x > 0.0f && PtInControl(world)) {
        if (!m_bPressed) {
            m_bPressed = true;
            m_iFingerId = input.fingerId;
        }
    } else if (lesson) {
        return false;
    }
    if (input.fingerId != m_iFingerId) return false;
    if (input.inputType == BUIInputType::Ended) {
        Release();
        return true;
    }
    const float w = Geometry(touch, GetTransform(), m_MinDistance, m_MaxDistance, m_Direction, m_Distance);
    PlaceKnob(m_JoyStickButtonPress, m_Direction, m_Distance);
    PostEvent(this, CommandMove, w, m_Direction, nullptr);
    return true;
}

}  // namespace VornQel
