#pragma once
// The short comic of the scene "UICaricature", which a new player reaches after winning the first
// battle: three pictures, each faded in over 3 s and out over 2 s (the last one stays), then the home
// scene "UIBase", 13 s after the start. No skip, no input.
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Texture.h"

namespace VornQel {

class UtilUICaricature : public engine::Component {
    ENGINE_COMPONENT(UtilUICaricature)
public:
    static constexpr float kFadeOutSeconds = 3.0f;  // alpha 0 to 1
    static constexpr float kFadeInSeconds = 2.0f;   // alpha 1 to 0

    std::vector<engine::Ref<engine::ui::Texture>> textures;

    // Raises the alpha of go from 0 to 1 over 3 s, then calls the step named onFinishEvent.
    void TargetFadeOut(engine::SceneObject* go, const std::string& onFinishEvent);
    // Lowers it from 1 to 0 over 2 s, then calls the step.
    void TargetFadeIn(engine::SceneObject* go, const std::string& onFinishEvent);

    void Texture1FadeOutFinished();
    void Texture1FadeInFinished();
    void Texture2FadeOutFinished();
    void Texture3FadeInFinished();
    void Texture3FadeOutFinished();

    static void Describe(engine::TypeDescriber<UtilUICaricature>& d);

protected:
    void Start() override;

private:
    engine::SceneObject* Picture(std::size_t i) const;
    void Fade(engine::SceneObject* go, float from, float to, float duration,
              const std::string& onFinishEvent);
};

}  // namespace VornQel
