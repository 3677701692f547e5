#pragma once
// Standing still. Every battle object registers one as "Idle"; what it plays comes with the reaction
// states.
#include "combat/AIState.h"

namespace VornQel {

class AIStateIdle : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
