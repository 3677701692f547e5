#pragma once
// Cycles a sprite through named frames in game time (it stops while the game is paused): each frame
// shows for duration / number of frames seconds. With one frame or none its object is hidden.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Widget.h"

namespace VornQel {

class UITweenImageAnimation : public engine::Component {
    ENGINE_COMPONENT(UITweenImageAnimation)
public:
    std::vector<std::string> frames;  // sprite names
    float duration = 1.0f;
    engine::Ref<engine::ui::Sprite> m_sprite;
    float speedPerFrame = 0.0f;
    float m_timer = 0.0f;
    int m_frameIndex = 0;

    static void Describe(engine::TypeDescriber<UITweenImageAnimation>& d) {
        d.Param("frames", &UITweenImageAnimation::frames);
        d.Param("duration", &UITweenImageAnimation::duration);
    }

protected:
    void Start() override;
    void Update() override;
};

}  // namespace VornQel
