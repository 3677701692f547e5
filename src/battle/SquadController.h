#pragma once
// The invisible squad leader that the sticks steer in squad mode. So far it holds what the battle
// controller sets; the formation and the squad's steering come with the squad leader.
#include "battle/Character.h"

namespace VornQel {

class SquadController : public Character {
public:
    SquadController() { objectType = Defined::OBJECT_TYPE::OBJECT_TYPE_SQUADCONTROLLER; }

    // Re-places the formation points around the leader.
    void UpdatePointsPosition() {}

    float m_originalSpeed = 0.0f;  // the slowest hero's speed
};

}  // namespace VornQel
