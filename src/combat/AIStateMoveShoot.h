#pragma once
// The hero's shooting on the move. So far a named shell.
#include "combat/AIState.h"

namespace VornQel {

class AIStateMoveShoot : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
