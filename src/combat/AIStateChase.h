#pragma once
// An enemy walking to its nearest target. The speed is the owner's move speed when the chase is set up.
#include "combat/AIState.h"

namespace VornQel {

class AIStateChase : public AIState {
public:
    using AIState::AIState;

    // The speed argument is not used: the owner's speed at this moment is.
    void SetChase(float distance, float speed, float ownerSpeed) {
        (void)speed;
        m_distance = distance;
        m_speed = ownerSpeed;
    }

    float m_distance = 0.0f;
    float m_speed = 0.0f;
};

}  // namespace VornQel
