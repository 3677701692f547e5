#include "ui/ColorAnimationScript.h"

#include "engine/core/Clock.h"

namespace VornQel {

void ColorAnimationScript::PlayColorAnimation(float) {
    if (m_bChange) return;
    m_bSplash = true;
    m_timer = m_splashTime;
}

void ColorAnimationScript::ResetColorAnimation() {
    m_bSplash = false;
    m_timer = 0.0f;
}

void ColorAnimationScript::ChangeColor(const engine::Color& color) {
    m_changeColor = color;
    m_bChange = true;
}

void ColorAnimationScript::ResetColor() { m_bChange = false; }

void ColorAnimationScript::Update() {
    if (!m_bSplash) return;
    m_timer -= engine::Clock::DeltaTime();
    if (m_timer <= 0.0f) {
        m_timer = 0.0f;
        ResetColorAnimation();
    }
}

}  // namespace VornQel
