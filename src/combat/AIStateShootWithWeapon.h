#pragma once
// The hero's shooting with its weapon. So far a named shell; the aiming comes with the combat states.
#include "combat/AIState.h"

namespace VornQel {

class AIStateShootWithWeapon : public AIState {
public:
    using AIState::AIState;
};

}  // namespace VornQel
