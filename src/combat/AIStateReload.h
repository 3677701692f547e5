#pragma once
// The hero's reload. Its animation speed is the length of the hero's reload clip.
#include "combat/AIState.h"

namespace VornQel {

class AIStateReload : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
