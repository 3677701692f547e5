#pragma once
// The exploding zombie's fuse: it flashes (and swells) for the fuse time, then blasts every battle object
// on the target layers within the radius and dies with the blast. A fuse cut short (the bomber killed
// meanwhile, or back in its pool) gives back the body's size, and every entry lights a whole fuse.
#include "combat/AIState.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class AIStateSmashSelf : public AIState {
public:
    using AIState::AIState;

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    void SetSmash(float time, float radius, int targetLayerMask, bool scale) {
        m_timeToSmash = time;
        m_radius = radius;
        m_targetLayerMask = targetLayerMask;
        m_scale = scale;
    }

    float m_timeToSmash = 2.0f;
    float m_timer = 0.0f;
    float m_radius = 0.0f;
    engine::Vector3 m_originalScale;
    int m_targetLayerMask = 0;
    bool m_scale = false;  // swells during the fuse

private:
    void Blast();
};

}  // namespace VornQel
