#pragma once
// The hero's walk on the lower body while the upper body acts. So far it holds the move speed the
// hero gives it.
#include "combat/AIState.h"

namespace VornQel {

class AIStateLowerMove : public AIState {
public:
    using AIState::AIState;
    float speed = 0.0f;
};

}  // namespace VornQel
