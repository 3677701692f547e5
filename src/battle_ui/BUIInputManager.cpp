/*
 * Turns the engine's raw touches into one list of entries that the callers of a frame share.
 * GetInput compares the engine's frame number with the stored one, has the device form rebuild its
 * static list only when they differ, and hands out a reference to that list, which the next
 * frame's first call refills. The mouse form fills a separate list by comparing the button and
 * pointer with what its previous run stored, so it depends on being run every frame.
 */
#include "battle_ui/BUIInputManager.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"

namespace VornQel {

const std::vector<BUIInput>& BUIInputManager::GetInput() {
    const int frame = static_cast<int>(engine::Clock::FrameCount());
    if (frame != s_statics.lastFrameCount) BUIInputManageriOS::UpdateInput();
    s_statics.lastFrameCount = frame;
    return BUIInputManageriOS::s_statics.input;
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
                // This continues the loop over the touches, so a phase without an entry type is
                // skipped and type is not read unset.
                continue;
        }
        input.push_back(BUIInput{touch.fingerId, type, touch.position});
    }
    s_statics.input = std::move(input);
}

void BUIInputManagerWindows::UpdateInput() {
    s_statics.input.clear();
    const engine::Vector2 position = engine::Input::MousePosition();
    if (engine::Input::GetMouseButton(0)) {
        if (!s_statics.buttonDown) {
            s_statics.buttonDown = true;
            s_statics.input.push_back(BUIInput{0, BUIInputType::Began, position});
        } else if (position.x != s_statics.lastPosition.x || position.y != s_statics.lastPosition.y) {
            s_statics.input.push_back(BUIInput{0, BUIInputType::Moved, position});
        } else {
            return;
        }
        s_statics.lastPosition = position;
    } else if (s_statics.buttonDown) {
        s_statics.buttonDown = false;
        s_statics.input.push_back(BUIInput{0, BUIInputType::Ended, position});
        s_statics.lastPosition = position;
    }
}

}  // namespace VornQel
