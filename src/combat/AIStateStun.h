#pragma once
// The stun reaction. So far it holds the stun time that the hit handling writes.
#include "combat/AIState.h"

namespace VornQel {

class AIStateStun : public AIState {
public:
    using AIState::AIState;

    float m_stunTime = 0.0f;  // seconds
};

}  // namespace VornQel
