#pragma once
// The freeze reaction. So far it holds the freeze time that the hit handling writes.
#include "combat/AIState.h"

namespace VornQel {

class AIStateFrozen : public AIState {
public:
    using AIState::AIState;

    float m_frozenTime = 0.0f;  // seconds
};

}  // namespace VornQel
