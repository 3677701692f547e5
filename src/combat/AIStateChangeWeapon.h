#pragma once
// The weapon change. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateChangeWeapon : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
