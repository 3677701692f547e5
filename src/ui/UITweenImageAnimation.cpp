/*
 * Start works out the time each frame gets, and Update shows the current frame's sprite and steps
 * on, wrapping to the first frame after the last.
 */
#include "ui/UITweenImageAnimation.h"

#include "engine/core/Clock.h"

namespace VornQel {

void UITweenImageAnimation::Start() {
    if (frames.size() <= 1) {
        GetObject().SetActive(false);
        return;
    }
    m_sprite = GetComponent<engine::ui::Sprite>();
    speedPerFrame = duration / static_cast<float>(frames.size());
    m_timer = 0.0f;
    m_frameIndex = 0;
}

void UITweenImageAnimation::Update() {
    engine::ui::Sprite* sprite = m_sprite.Get();
    if (!sprite || frames.size() <= 1) return;
    sprite->SpriteName(frames[static_cast<std::size_t>(m_frameIndex)]);
    m_timer += engine::Clock::DeltaTime();
    // Restarting at zero drops any overshoot, so a long update moves on by one frame.
    if (m_timer + engine::Clock::kDueTolerance >= speedPerFrame) {
        m_timer = 0.0f;
        m_frameIndex = (m_frameIndex + 1) % static_cast<int>(frames.size());
    }
}

}  // namespace VornQel
