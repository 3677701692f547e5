#pragma once
// The hero's short wait before it fires. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateFireReady : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
