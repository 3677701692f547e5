#pragma once
// Standing still: the idle clip of the weapon (heroes) or of the kind (enemies), navigation stopped. A
// hero's "Idle" under the user's control leaves for "Shoot" or "Move" as soon as the sticks ask for it.
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateIdle : public AIState {
public:
    AIStateIdle(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

private:
    Character* m_character;  // the owner when it is a unit, else nullptr
};

}  // namespace VornQel
