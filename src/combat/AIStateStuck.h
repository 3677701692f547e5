#pragma once
// A hero held by a grab. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateStuck : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
