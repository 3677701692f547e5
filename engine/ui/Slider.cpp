/*
 * Keeps a snapped value between 0 and 1 and draws it on a foreground widget. Touches on a Slider
 * become a fraction of its background's rectangle and go through ProgressBar::Value, the same path
 * as changes from code, which redraws before notifying. Awake or Foreground must record the full
 * length before Show resizes the widget.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/Math.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

ProgressBar* ProgressBar::s_current = nullptr;

void ProgressBar::Awake() {
    if (Widget* w = m_foreground.Get()) m_fullLength = Horizontal() ? w->m_width : w->m_height;
    m_value = Snap(m_value);
    Show();
}

float ProgressBar::Snap(float value) const {
    value = Math::Clamp01(value);
    if (m_numberOfSteps > 1) {
        const float steps = static_cast<float>(m_numberOfSteps - 1);
        // With 5 steps, 0.6 * 4 = 2.4 rounds to 2 and gives 0.5.
        value = std::round(value * steps) / steps;
    }
    return value;
}

void ProgressBar::Value(float value) {
    value = Snap(value);
    if (value == m_value) return;
    m_value = value;
    Show();
    // Saved and restored because a handler may set another bar, which makes that one current for a
    // while.
    ProgressBar* previous = s_current;
    s_current = this;
    const Bindings bindings = m_onChange;
    InvokeCopy(onChange);
    InvokeBindings(bindings);
    s_current = previous;
}

void ProgressBar::Foreground(Widget* widget) {
    m_foreground = widget;
    if (widget) m_fullLength = Horizontal() ? widget->m_width : widget->m_height;
    Show();
}

void ProgressBar::Show() {
    Widget* w = m_foreground.Get();
    if (!w) return;
    if (auto* sprite = dynamic_cast<Sprite*>(w)) {
        sprite->FillAmount(m_value);
        return;
    }
    // Scaled from the stored full length, since using the current width would compound the
    // shrinking.
    const int length = static_cast<int>(std::lround(static_cast<float>(m_fullLength) * m_value));
    if (Horizontal())
        w->Width(length);
    else
        w->Height(length);
}

void Slider::OnPress(bool down) {
    if (down) FollowTouch();
}

void Slider::OnDrag(Vector2) { FollowTouch(); }

void Slider::FollowTouch() {
    if (!IsActiveAndEnabled()) return;
    Widget* area = m_background ? m_background.Get() : GetComponent<Widget>();
    const Camera* camera = EventSystem::CurrentCamera();
    Vector2 local;
    if (!area || !camera ||
        !EventSystem::ScreenToLocal(*camera, area->GetTransform(), EventSystem::CurrentTouchPosition(),
                                    local))
        return;
    const Rect r = area->LocalRect();
    float v = Horizontal() ? Math::InverseLerp(r.XMin(), r.XMax(), local.x)
                           : Math::InverseLerp(r.YMin(), r.YMax(), local.y);
    // On a right-to-left bar a touch a quarter in from the left means 0.75.
    if (Inverted()) v = 1.0f - v;
    Value(v);
}

}  // namespace engine::ui
