#pragma once
// An enemy that waits where it stands until a target comes within its guard range.
#include "combat/AIState.h"

namespace VornQel {

class AIStateGuard : public AIState {
public:
    using AIState::AIState;

    float m_range = 0.0f;  // set by the owner after construction
};

}  // namespace VornQel
