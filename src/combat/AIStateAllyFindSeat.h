#pragma once
// A companion walking to its seat on the ring around the controlled hero. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateAllyFindSeat : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
