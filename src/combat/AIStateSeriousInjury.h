#pragma once
// The downed state of a hero that was not under control. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateSeriousInjury : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
