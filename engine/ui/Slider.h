#pragma once
// A bar that shows a value from 0 to 1 on its foreground widget (a sprite's fill amount, else the
// widget's length along the fill direction), and a slider, a bar the player sets by pressing and
// dragging on it. With two or more steps the value snaps to step / (steps - 1).
//
// Every change of the value notifies, from code as from touch: ProgressBar::Current() is the bar while
// its onChange handlers (code ones, then document ones) run.
#include "engine/core/Event.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class ProgressBar : public Component {
    ENGINE_COMPONENT(ProgressBar)
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<Widget> m_foreground;
    FillDirection m_fillDirection = FillDirection::LeftToRight;
    int m_numberOfSteps = 0;
    Event<> onChange;
    Bindings m_onChange;

    float Value() const { return m_value; }
    void Value(float value);
    Widget* Foreground() const { return m_foreground.Get(); }
    // Takes a new foreground (its current size is its full length) and shows the value on it.
    void Foreground(Widget* widget);

    static ProgressBar* Current() { return s_current; }

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("foreground", &ProgressBar::m_foreground);
        d.Param("fillDirection", &ProgressBar::m_fillDirection,
                {{"LeftToRight", FillDirection::LeftToRight},
                 {"RightToLeft", FillDirection::RightToLeft},
                 {"BottomToTop", FillDirection::BottomToTop},
                 {"TopToBottom", FillDirection::TopToBottom}});
        d.Param("numberOfSteps", &ProgressBar::m_numberOfSteps);
        d.Param("value", &ProgressBar::m_value);
        DescribeBindings(d, "onChange", &ProgressBar::m_onChange);
    }

protected:
    void Awake() override;
    bool Horizontal() const {
        return m_fillDirection == FillDirection::LeftToRight || m_fillDirection == FillDirection::RightToLeft;
    }
    bool Inverted() const {
        return m_fillDirection == FillDirection::RightToLeft || m_fillDirection == FillDirection::TopToBottom;
    }

private:
    float Snap(float value) const;
    void Show();

    float m_value = 1.0f;
    int m_fullLength = 0;  // the foreground's length at value 1 (widgets other than sprites)
    static ProgressBar* s_current;
};

// The value follows the touch: pressing sets it to the point under the finger, dragging moves it.
class Slider : public ProgressBar {
    ENGINE_COMPONENT(Slider)
public:
    // The widget whose rectangle the value spans: the one on this object when not set.
    Ref<Widget> m_background;

    void OnPress(bool down);
    void OnDrag(Vector2 delta);

    static void Describe(TypeDescriber<Slider>& d) {
        ProgressBar::Describe(d);
        d.Param("background", &Slider::m_background);
        d.Message("OnPress", &Slider::OnPress);
        d.Message("OnDrag", &Slider::OnDrag);
    }

private:
    void FollowTouch();
};

}  // namespace engine::ui
