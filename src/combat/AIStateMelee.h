#pragma once
// The forwarding states of the enemy kinds: their behaviour lives in the owner's callback. The melee
// state also marks the character as raging while it runs and ends by asking for the default state once
// the locked target is gone or dead.
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateMelee : public AIState {
public:
    AIStateMelee(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    Character* m_character;
    int m_animAttackId = 0;  // not read
};

// The enemy's special attack ("Shoot"): the callback only.
class AIStateEnemySpecialAttack : public AIState {
public:
    AIStateEnemySpecialAttack(Character* character, std::string stateName, Controller stateController);

    Character* m_character;
};

// A timed skill ("TimerSkill"): the callback only.
class AIStateTimerSkill : public AIState {
public:
    AIStateTimerSkill(Character* character, std::string stateName, Controller stateController);

    Character* m_character;
};

}  // namespace VornQel
