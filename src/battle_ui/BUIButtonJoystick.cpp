/*
 * Turns finger entries into Down, Move and Up events for the two sticks. HandleInput is the common
 * path: it serves the tutorial's release first, turns away touches while another lesson runs, and
 * lets the concrete stick's TakeBegan or Slide decide before Read measures the touch and posts it.
 * The finger id tells who holds a stick, while m_bPressed differs by kind and is cleared by each
 * kind's own Release. A touch is carried in two spaces, UI units for the geometry and UI world
 * points for the hit test.
 */
#include "battle_ui/BUIButtonJoystick.h"

#include <cmath>
#include <numbers>

#include "engine/input/Input.h"

namespace VornQel {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(show);
}

// The tutorial's release of a stick.
bool IsLetGo(const BUIInput& input) {
    // The comparison is exact and must match the entry that ReleaseStick in Tutorial.cpp builds:
    // Ended, finger 0, position (0, 0).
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
    // atan2 gives negative angles below the centre; a touch straight down turns from -pi/2 into 3
    // pi/2.
    if (dy < 0.0f) direction += 2.0f * std::numbers::pi_v<float>;
    distance = std::min(std::sqrt(dx * dx + dy * dy), maxDistance);
    // With a range of 20 to 100, a touch 60 away gives 0.5, one 10 away gives -0.125, and one 300
    // away is cut to 100 and gives 1. The two distances must differ, or this divides by zero.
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

// ---- What both sticks share ----

void BUIStick::Start() {
    m_beganPos = {};
    m_bPressed = false;
    // Zero is a real finger id, so free has to be a negative value.
    m_iFingerId = -1;
    Show(m_JoyStickButtonPress, false);
    RegisterWithRoot();
}

void BUIStick::ShowPressed(bool pressed) {
    Show(m_JoyStickButtonUnpress, !pressed);
    Show(m_JoyStickButtonPress, pressed);
}

void BUIStick::Read(engine::Vector2 touch, int command) {
    // The reading is stored in the fields before the event goes out, and the knob uses the limited
    // distance, so it stays within the maximum reach.
    const float w = Geometry(touch, GetTransform(), m_MinDistance, m_MaxDistance, m_Direction, m_Distance);
    PlaceKnob(m_JoyStickButtonPress, m_Direction, m_Distance);
    PostEvent(this, command, w, m_Direction, nullptr);
}

void BUIStick::Release() {
    ShowPressed(false);
    m_beganPos = {};
    m_iFingerId = -1;
    m_Direction = 0.0f;
    m_Distance = 0.0f;
    PlaceKnob(m_JoyStickButtonPress, 0.0f, 0.0f);
    // Posted last, so that a handler looking at the stick already finds it free with a zero
    // reading.
    PostEvent(this, CommandUp, 0.0f, 0.0f, nullptr);
}

bool BUIStick::HandleInput(const BUIInput& input) {
    Tutorial* tutorial = Tutorial::Instance();
    // Tested ahead of the lesson check below, so a held stick can be let go even while another
    // lesson would make it refuse input.
    if (IsLetGo(input) && IsPressed()) {
        Release();
        return true;
    }
    // Another lesson running.
    const bool lesson = LessonPhase(*tutorial) == Phase::InProgress;
    if (tutorial->TutorialInProgress() && !lesson) return false;
    const engine::Vector2 touch = Touch(input.position);
    const engine::Vector2 world = ToUIWorld(input.position);
    if (input.inputType == BUIInputType::Began) {
        m_beganPos = world;
        // Taking the touch comes before reading it, since the floating stick may move under the
        // finger and the geometry is measured from its new place.
        if (!TakeBegan(input, world, touch, lesson)) return false;
        Read(touch, CommandDown);
        return true;
    }
    // Slide runs before the finger check because it may hand the stick to this finger. A stick
    // grabbed that way reports Move without a Down before it.
    if (!Slide(input, world, lesson)) return false;
    if (input.fingerId != m_iFingerId) return false;
    if (input.inputType == BUIInputType::Ended) {
        Release();
        return true;
    }
    Read(touch, CommandMove);
    return true;
}

// ---- The fixed stick ----

void BUIButtonJoystick::OnDestroy() {
    if (s_statics.instance.Get() == this) s_statics.instance = nullptr;
}

engine::Vector2 BUIButtonJoystick::Touch(engine::Vector2 screen) const {
    // The width is in pixels, so it is subtracted before scaling. On a 2048 by 1536 screen a touch
    // at x 1848 becomes -200 and then -100 UI units.
    return ToUIUnits({screen.x - static_cast<float>(engine::Screen::Width()), screen.y});
}

void BUIButtonJoystick::Press(int fingerId) {
    ShowPressed(true);
    m_bPressed = true;
    m_iFingerId = fingerId;
}

void BUIButtonJoystick::Release() {
    m_bPressed = false;
    BUIStick::Release();
}

bool BUIButtonJoystick::TakeBegan(const BUIInput& input, engine::Vector2 world, engine::Vector2,
                                  bool lesson) {
    if (!PtInControl(world)) return false;
    // Ending the lesson lifts the battle's pause before HandleInput posts the Down event.
    if (lesson) EndLesson(*Tutorial::Instance());
    Press(input.fingerId);
    return true;
}

bool BUIButtonJoystick::Slide(const BUIInput& input, engine::Vector2 world, bool) {
    // A finger that began right of the UI origin grabs the free stick by sliding onto it.
    if (m_beganPos.x > 0.0f && PtInControl(world) && !m_bPressed) Press(input.fingerId);
    return true;
}

// ---- The floating stick ----

void BUIButtonJoystickEx::Describe(engine::TypeDescriber<BUIButtonJoystickEx>& d) {
    BUIStick::Describe(d);
    d.Param("joyStickBk", &BUIButtonJoystickEx::m_JoyStickBk);
}

void BUIButtonJoystickEx::Start() {
    // Home is recorded before the base Start registers the stick for touches, so no touch can have
    // moved it yet.
    m_originalPos = GetTransform().LocalPosition();
    BUIStick::Start();
}

void BUIButtonJoystickEx::OnDestroy() {
    // Awake overwrites the slot, so a newer stick may already hold it and must keep it.
    if (s_statics.instance.Get() == this) s_statics.instance = nullptr;
}

void BUIButtonJoystickEx::Release() {
    // A stick pressed in place was never moved and needs no way back.
    if (m_bPressed) {
        GetTransform().LocalPosition(m_originalPos);
        m_bPressed = false;
    }
    Show(m_JoyStickBk, true);
    BUIStick::Release();
}

bool BUIButtonJoystickEx::TakeBegan(const BUIInput& input, engine::Vector2 world, engine::Vector2 touch,
                                    bool lesson) {
    const bool inside = PtInControl(world);
    // The left-half limit applies only to touches off the stick, and the division is whole: at
    // width 1025, x 512 is already refused.
    if (!inside && input.position.x >= static_cast<float>(engine::Screen::Width() / 2)) return false;
    if (inside) {
        if (lesson) EndLesson(*Tutorial::Instance());
    } else {
        // During the move lesson the stick itself must be touched.
        if (lesson) return false;
        Show(m_JoyStickBk, false);
        m_bPressed = true;
        // The stick now sits exactly at the touch, so the first reading has distance 0 and, with a
        // positive minimum distance, a negative strength.
        GetTransform().LocalPosition({touch.x, touch.y, 0.0f});
    }
    if (m_JoyStickButtonPress) ShowPressed(true);
    m_iFingerId = input.fingerId;
    return true;
}

bool BUIButtonJoystickEx::Slide(const BUIInput& input, engine::Vector2 world, bool lesson) {
    if (m_beganPos.x > 0.0f && PtInControl(world)) {
        if (!m_bPressed) {
            m_bPressed = true;
            m_iFingerId = input.fingerId;
        }
        return true;
    }
    // Outside its lesson the stick lets the finger check decide, so the holding finger can drag
    // well beyond the control. During the lesson, entries off the stick are turned away.
    return !lesson;
}

}  // namespace VornQel
