#pragma once
// The entrance of a freshly spawned enemy; its clip and hand-over come with the reaction states.
#include "combat/AIState.h"

namespace VornQel {

class AIStateBorn : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
