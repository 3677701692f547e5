#pragma once
// Fire at the nearest living object of the other side while it is within m_range (System controller
// only); otherwise back to the default state. Registered by no one.
#include "combat/AIState.h"

namespace VornQel {

class AIStateFire : public AIState {
public:
    using AIState::AIState;

    void OnEnter() override {}
    void OnUpdate(float deltaTime) override;
    void OnExit() override {}
    void SetFire(float range) { m_range = range; }

    float m_range = 1.0f;
};

}  // namespace VornQel
