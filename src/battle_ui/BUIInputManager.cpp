#include "battle_ui/BUIInputManager.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"

namespace VornQel {

const std::vector<BUIInput>& BUIInputManager::GetInput() {
    const int frame = static_cast<int>(engine::Clock::FrameCount());
    if (frame != m_lastFrameCount) BUIInputManageriOS::UpdateInput();
    m_lastFrameCount = frame;
    return BUIInputManageriOS::m_input;
}

void BUIInputManageriOS::UpdateInput() {
    std::vector<BUIInput> input;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        BUIInputType type;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                type = BUIInputType::Began;
                break;
            case engine::TouchPhase::Moved:
                type = BUIInputType::Moved;
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                type = BUIInputType::Ended;
                break;
            default:
                continue;
        }
        input.push_back(BUIInput{touch.fingerId, type, touch.position});
    }
    m_input = std::move(input);
}

void BUIInputManagerWindows::UpdateInput() {
    m_input.clear();
    const engine::Vector2 position = engine::Input::MousePosition();
    if (engine::Input::GetMouseButton(0)) {
        if (!m_buttonDown) {
            m_buttonDown = true;
            m_input.push_back(BUIInput{0, BUIInputType::Began, position});
        } else if (position.x != m_lastPosition.x || position.y != m_lastPosition.y) {
            m_input.push_back(BUIInput{0, BUIInputType::Moved, position});
        } else {
            return;
        }
        m_lastPosition = position;
    } else if (m_buttonDown) {
        m_buttonDown = false;
        m_input.push_back(BUIInput{0, BUIInputType::Ended, position});
        m_lastPosition = position;
    }
}

}  // namespace VornQel
