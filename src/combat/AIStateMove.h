#pragma once
// The hero's walk. So far it holds the move speed the hero gives it.
#include "combat/AIState.h"

namespace VornQel {

class AIStateMove : public AIState {
public:
    using AIState::AIState;
    float speed = 0.0f;
};

}  // namespace VornQel
