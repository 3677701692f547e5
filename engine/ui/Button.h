#pragma once
// A clickable widget: it shows a sprite per state (normal, hover, pressed, disabled) on its target sprite
// and runs its click handlers, code ones (onClick) then document ones ("@Object:Handler"), when the event
// system reports a click on its object. The object still needs a touch target (a HitArea or a raycast
// widget) to be clicked.
//
// A disabled button (IsEnabled false) shows its disabled sprite and ignores clicks but still takes the
// touch. A handler may destroy the button's object, even at once, while it runs.
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Bindings.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Button : public Component {
    ENGINE_COMPONENT(Button)
public:
    enum class State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    // The sprite that shows the states: the one on this object (else the first below it) when not set.
    Ref<Sprite> m_target;
    // An empty name keeps the normal sprite for that state; an empty normal sprite is taken from the
    // target when the button wakes.
    std::string m_normalSprite;
    std::string m_hoverSprite;
    std::string m_pressedSprite;
    std::string m_disabledSprite;
    Event<> onClick;
    Bindings m_onClick;

    bool IsEnabled() const { return m_isEnabled && Enabled(); }
    void IsEnabled(bool enabled);
    State GetState() const { return m_state; }
    void SetState(State state);
    Sprite* Target() const;

    // The button whose click handlers are running; nullptr outside them.
    static Button* Current() { return s_current; }

    // The event system's notifications.
    void OnHover(bool over);
    void OnPress(bool down);
    void OnClick();

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("target", &Button::m_target);
        d.Param("normalSprite", &Button::m_normalSprite);
        d.Param("hoverSprite", &Button::m_hoverSprite);
        d.Param("pressedSprite", &Button::m_pressedSprite);
        d.Param("disabledSprite", &Button::m_disabledSprite);
        d.Param("isEnabled", &Button::m_isEnabled);
        DescribeBindings(d, "onClick", &Button::m_onClick);
        d.Message("OnHover", &Button::OnHover);
        d.Message("OnPress", &Button::OnPress);
        d.Message("OnClick", &Button::OnClick);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    // Shows the state's sprite on the target.
    virtual void Apply();

private:
    const std::string& SpriteFor(State state) const;

    bool m_isEnabled = true;
    State m_state = State::Normal;
    static Button* s_current;
};

// A button whose target sprite also takes each state sprite's own pixel size when pixelSnap is set.
class ImageButton : public Button {
    ENGINE_COMPONENT(ImageButton)
public:
    bool m_pixelSnap = false;

    static void Describe(TypeDescriber<ImageButton>& d) {
        Button::Describe(d);
        d.Param("pixelSnap", &ImageButton::m_pixelSnap);
    }

protected:
    void Apply() override;
};

}  // namespace engine::ui
