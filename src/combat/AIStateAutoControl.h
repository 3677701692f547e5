#pragma once
// The hero playing itself (auto-play). So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateAutoControl : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
