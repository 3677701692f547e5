#include "engine/ui/TestDriver.h"

#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
namespace {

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
    engine::Input::FeedTouch({m_finger, phase, point, point - m_position});
    m_position = point;
    Frame();
}

void TestDriver::Frame() { Runtime::Step(m_frameSeconds); }

bool TestDriver::Click(SceneObject* object) {
    Vector2 point;
    if (!Aim(object, "Click", point)) return false;
    // 1. Press and release where the object is.
    const std::int64_t id = object->InstanceId();
    const std::string who = "Click(" + object->Name() + ")";
    Ref<SceneObject> target(object);
    m_position = point;
    Touch(TouchPhase::Began, point);
    // 2. What the press opened or moved may take the release instead.
    Ref<SceneObject> releasedOn(target ? EventSystem::Raycast(point) : nullptr);
    Touch(TouchPhase::Ended, point);
    m_holding = false;
    // 3. Success only when the object itself took the click in the release frame.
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

bool TestDriver::Drag(SceneObject* object, Vector2 delta, int steps) {
    Vector2 point;
    if (!Aim(object, "Drag", point)) return false;
    if (steps < 1) steps = 1;
    m_position = point;
    Touch(TouchPhase::Began, point);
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
