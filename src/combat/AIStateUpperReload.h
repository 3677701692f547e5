#pragma once
// Reloading on the upper body. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateUpperReload : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
