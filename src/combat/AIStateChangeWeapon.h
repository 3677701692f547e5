#pragma once
// The weapon change ("Shift"): the shift clip once on the upper body while the legs go on, then the
// selected weapon in hand and back to the state before.
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateChangeWeapon : public AIState {
public:
    AIStateChangeWeapon(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override {}

    Character* m_character;
};

}  // namespace VornQel
