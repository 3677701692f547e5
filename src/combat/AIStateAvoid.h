#pragma once
// Side-stepping in arena battles. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateAvoid : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
