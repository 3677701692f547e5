#pragma once
// The aiming pose between bursts: the ready clip once on the upper body. Moving goes on to "Move" (or
// the default state) once the clip has played, fire back to "Shoot", and standing still ends in the
// default state when the clip has stopped.
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateFireReady : public AIState {
public:
    AIStateFireReady(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    QelActiveObject* target = nullptr;  // not read
    Character* m_character;
};

}  // namespace VornQel
