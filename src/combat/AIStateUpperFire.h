#pragma once
// Firing on the upper body. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateUpperFire : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
