#pragma once
// The frame's animation step: Animation, Animator and ParticleSystem components advance there in
// creation order, on scaled time, after the Updates, delayed calls and routines.
#include "engine/core/Component.h"

namespace engine::detail {

class AnimationPhase {
public:
    using Advance = void (*)(Component& component, float deltaTime);

    // Called from the component's constructor and destructor.
    static void Add(Component* component, Advance advance);
    static void Remove(Component* component);
};

}  // namespace engine::detail
