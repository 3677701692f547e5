/*
 * Sends touches to Input and steps the runtime so that tests can work a screen. Object actions
 * find their point through Aim, then send phases with Touch, which runs one frame per phase.
 * Separate fingers go through FingerFeed, which leaves its phase waiting until Step or another
 * action runs a frame. Both routes record the fingers they have fed in m_fedFingers, which Frame
 * uses to fill in resting fingers and then empties. Failures leave their reason in m_error.
 */
#include "engine/ui/TestDriver.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

// The object's own component wins over one further down. Null in gives null out, so the readers
// can pass their argument on unchecked.
template <class W>
const W* WidgetOf(const SceneObject* object) {
    if (!object) return nullptr;
    if (const W* w = object->GetComponent<W>()) return w;
    return object->GetComponentInChildren<W>(true);
}

std::string PointText(Vector2 p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
    return text;
}

}  // namespace

// The raycast has to return this very object: a child or a cover that takes the touch is a
// failure, and the error names it. Nothing has been fed to Input at this stage.
bool TestDriver::Aim(SceneObject* object, const char* action, Vector2& point) {
    m_error.clear();
    if (!object) {
        m_error = std::string(action) + ": no object";
        return false;
    }
    const std::string who = std::string(action) + "(" + object->Name() + ")";
    if (!object->ActiveInHierarchy()) {
        m_error = who + ": the object is inactive";
        return false;
    }
    if (!EventSystem::ScreenPointOf(*object, point)) {
        m_error = who + ": no event camera shows it on screen";
        return false;
    }
    SceneObject* hit = EventSystem::Raycast(point);
    if (hit == object) return true;
    m_error = who + ": " + (hit ? hit->Name() + " takes the touch" : std::string("nothing takes the touch")) +
              " at " + PointText(point);
    if (!hit) m_error += " (hidden, transparent, clipped, or no touch target)";
    return false;
}

void TestDriver::Touch(TouchPhase phase, Vector2 point) {
    // The delta is measured from m_position, so the actions set that to the point before Began.
    // Otherwise the press would report a jump from where the last touch was.
    engine::Input::FeedTouch({m_finger, phase, point, point - m_position});
    m_fedFingers.insert(m_finger);
    m_position = point;
    Frame();
}

void TestDriver::Frame() {
    // Own fingers that are down and were given nothing rest where they are.
    for (const auto& [finger, at] : m_fingers)
        if (!m_fedFingers.count(finger)) engine::Input::FeedTouch({finger, TouchPhase::Stationary, at, {}});
    m_fedFingers.clear();
    Runtime::Step(m_frameSeconds);
}

// Began needs a finger that is up, the other phases one that is down, and a finger takes one phase
// per frame. FingerDown followed at once by FingerMove therefore fails until a frame has run.
bool TestDriver::FingerFeed(int finger, TouchPhase phase, Vector2 point) {
    m_error.clear();
    const bool down = m_fingers.count(finger) != 0;
    const bool wantsDown = phase != TouchPhase::Began;
    if (down != wantsDown || m_fedFingers.count(finger)) {
        m_error = "finger " + std::to_string(finger) +
                  (m_fedFingers.count(finger) ? " already has a phase for the next frame"
                   : down                     ? " is already down"
                                              : " is not down");
        return false;
    }
    const Vector2 from = down ? m_fingers[finger] : point;
    engine::Input::FeedTouch({finger, phase, point, point - from});
    // A lifted finger leaves m_fingers but stays in this set until the next frame, so it cannot go
    // down again before its lift has been processed.
    m_fedFingers.insert(finger);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        m_fingers.erase(finger);
    else
        m_fingers[finger] = point;
    return true;
}

bool TestDriver::FingerDown(int finger, Vector2 point) {
    return FingerFeed(finger, TouchPhase::Began, point);
}
bool TestDriver::FingerMove(int finger, Vector2 point) {
    return FingerFeed(finger, TouchPhase::Moved, point);
}
bool TestDriver::FingerLift(int finger) {
    // The default point is only a filler: FingerFeed refuses a finger that is not down before it
    // uses the point.
    auto it = m_fingers.find(finger);
    return FingerFeed(finger, TouchPhase::Ended, it != m_fingers.end() ? it->second : Vector2());
}
bool TestDriver::FingerCancel(int finger) {
    auto it = m_fingers.find(finger);
    return FingerFeed(finger, TouchPhase::Canceled, it != m_fingers.end() ? it->second : Vector2());
}

void TestDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

bool TestDriver::ScreenPointOf(const SceneObject* object, Vector2& point) {
    if (!object || !object->ActiveInHierarchy()) return false;
    if (EventSystem::ScreenPointOf(*object, point)) return true;
    // Fallback for objects the event system cannot place: active event cameras that see the layer,
    // highest m_depth first. Equal depths keep the order in which they were found.
    std::vector<Camera*> cameras;
    for (EventCamera* e : SceneObject::FindObjectsOfType<EventCamera>())
        if (Camera* c = e->GetCamera(); c && c->IsActiveAndEnabled() && c->SeesLayer(object->Layer()))
            cameras.push_back(c);
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->m_depth > b->m_depth; });
    for (const Camera* camera : cameras) {
        const Vector3 s = camera->WorldToScreenPoint(object->GetTransform().Position());
        // A point outside this camera's viewport does not count, and the next camera is tried.
        if (!camera->PixelRect().Contains(Vector2(s.x, s.y))) continue;
        point = Vector2(s.x, s.y);
        return true;
    }
    return false;
}

bool TestDriver::Click(SceneObject* object) {
    Vector2 point;
    if (!Aim(object, "Click", point)) return false;
    // Press and release where the object is.
    const std::int64_t id = object->InstanceId();
    // Id and name are taken before the press, because a handler may destroy the object during it.
    const std::string who = "Click(" + object->Name() + ")";
    Ref<SceneObject> target(object);
    m_position = point;
    Touch(TouchPhase::Began, point);
    // What the press opened or moved may take the release instead.
    Ref<SceneObject> releasedOn(target ? EventSystem::Raycast(point) : nullptr);
    Touch(TouchPhase::Ended, point);
    m_holding = false;
    // Success only when the object itself took the click in the release frame.
    if (EventSystem::LastClickedId() == id && EventSystem::LastClickFrame() == Clock::FrameCount())
        return true;
    if (!target)
        m_error = who + ": the object was destroyed before the release";
    else if (releasedOn && releasedOn != target)
        m_error = who + ": " + releasedOn->Name() + " took the release at " + PointText(point);
    else
        m_error = who + ": the click did not reach it";
    return false;
}

bool TestDriver::Press(SceneObject* object) {
    Vector2 point;
    if (!Aim(object, "Press", point)) return false;
    m_position = point;
    Touch(TouchPhase::Began, point);
    m_holding = true;
    return true;
}

bool TestDriver::Release() {
    m_error.clear();
    if (!m_holding) {
        m_error = "Release: no finger is down";
        return false;
    }
    Touch(TouchPhase::Ended, m_position);
    m_holding = false;
    return true;
}

// Aim checks only the starting point. True means that the touches were sent, not that anything
// reacted to them.
bool TestDriver::Drag(SceneObject* object, Vector2 delta, int steps) {
    Vector2 point;
    if (!Aim(object, "Drag", point)) return false;
    if (steps < 1) steps = 1;
    m_position = point;
    Touch(TouchPhase::Began, point);
    // Each point is computed from the start, so rounding does not add up and the last lands on
    // point + delta. A delta of (0, 100) in 5 steps gives y offsets of 20, 40, 60, 80 and 100.
    for (int i = 1; i <= steps; ++i)
        Touch(TouchPhase::Moved, point + delta * (static_cast<float>(i) / steps));
    Touch(TouchPhase::Ended, m_position);
    m_holding = false;
    return true;
}

bool TestDriver::TypeInto(SceneObject* object, const std::string& text) {
    if (!Click(object)) return false;
    Input* field = object->GetComponent<Input>();
    if (!field) field = object->GetComponentInChildren<Input>(true);
    // The click is what selects the field, so text goes in only once the field reports that it is
    // selected.
    if (!field || !field->IsSelected()) {
        m_error =
            "TypeInto(" + object->Name() + "): " + (field ? "the click did not select it" : "no text field");
        return false;
    }
    field->Insert(text);
    Frame();
    return true;
}

std::string TestDriver::TextOf(const SceneObject* object) {
    const Label* l = WidgetOf<Label>(object);
    return l ? l->ProcessedText() : std::string();
}

std::string TestDriver::SpriteOf(const SceneObject* object) {
    const Sprite* s = WidgetOf<Sprite>(object);
    return s ? s->SpriteName() : std::string();
}

// Widgets on the object or below it are asked before a panel. 0 can mean fully transparent or that
// neither was found.
float TestDriver::AlphaOf(const SceneObject* object) {
    if (const Widget* w = WidgetOf<Widget>(object)) return w->FinalAlpha();
    const Panel* p = object ? Panel::Find(*object) : nullptr;
    return p ? p->FinalAlpha() : 0.0f;
}

bool TestDriver::IsVisible(const SceneObject* object) {
    const Widget* w = WidgetOf<Widget>(object);
    return w && w->IsVisible();
}

int TestDriver::DepthOf(const SceneObject* object) {
    const Widget* w = WidgetOf<Widget>(object);
    return w ? w->m_depth : 0;
}

}  // namespace engine::ui
