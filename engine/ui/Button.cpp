/*
 * Turns hover, press and click notifications into a state, and each state change into a sprite
 * name on the target. Clicks run the handlers while a static pointer names the running button.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

Button* Button::s_current = nullptr;

void Button::Awake() {
    if (Sprite* s = Target(); s && m_normalSprite.empty()) m_normalSprite = s->SpriteName();
}

void Button::OnEnable() {
    m_state = IsEnabled() ? State::Normal : State::Disabled;
    Apply();
}

Sprite* Button::Target() const {
    if (m_target) return m_target.Get();
    return GetObject().GetComponentInChildren<Sprite>(true);
}

void Button::IsEnabled(bool enabled) {
    m_isEnabled = enabled;
    // IsEnabled() also needs the component itself enabled, so passing true to a disabled component
    // still gives Disabled.
    SetState(IsEnabled() ? State::Normal : State::Disabled);
}

void Button::SetState(State state) {
    m_state = state;
    Apply();
}

const std::string& Button::SpriteFor(State state) const {
    const std::string* name = &m_normalSprite;
    if (state == State::Hover) name = &m_hoverSprite;
    if (state == State::Pressed) name = &m_pressedSprite;
    if (state == State::Disabled) name = &m_disabledSprite;
    return name->empty() ? m_normalSprite : *name;
}

void Button::Apply() {
    Sprite* s = Target();
    const std::string& name = SpriteFor(m_state);
    if (s && !name.empty()) s->SpriteName(name);
}

void ImageButton::Apply() {
    // The sprite is assigned first, so that the size is taken from the new one.
    Button::Apply();
    if (Sprite* s = Target(); s && m_pixelSnap) s->MakePixelPerfect();
}

void Button::OnHover(bool over) {
    // While pressed, hover changes are ignored; release always returns to Normal.
    if (!IsEnabled() || m_state == State::Pressed) return;
    SetState(over ? State::Hover : State::Normal);
}

void Button::OnPress(bool down) {
    if (!IsEnabled()) return;
    SetState(down ? State::Pressed : State::Normal);
}

void Button::OnClick() {
    if (!IsActiveAndEnabled() || !IsEnabled()) return;
    // Restoring the previous button keeps Current right when a handler clicks another button;
    // being static, it can be written after this one is destroyed.
    Button* previous = s_current;
    s_current = this;
    const Bindings bindings = m_onClick;  // the button may be gone after its code handlers
    InvokeCopy(onClick);
    InvokeBindings(bindings);
    s_current = previous;
}

}  // namespace engine::ui
