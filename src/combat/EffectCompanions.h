#pragma once
// Small helpers of the effect templates: a texture-scroll animation driven from clip events and template
// wiring, and a billboard that faces the battle camera.
#include <string>

#include "engine/core/SceneObject.h"

namespace VornQel {

class Crazy_UVAnimation : public engine::Component {
    ENGINE_COMPONENT(Crazy_UVAnimation)
public:
    void OnUVAnimation();
    // Keeps the clip's speed and holds it.
    void Pause();
    void Continue();
    void SetTimeFactor(float factor);

    std::string animationname;
    float speed = 1.0f;

    static void Describe(engine::TypeDescriber<Crazy_UVAnimation>& d);
};

class AutoLookAtCamera : public engine::Component {
    ENGINE_COMPONENT(AutoLookAtCamera)
protected:
    void Update() override;
};

}  // namespace VornQel
