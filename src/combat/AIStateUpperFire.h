#pragma once
// Firing with the upper body alone, as a child state (automatic control, the frozen state, the
// companion states). A hero aims at a target that is not above it and shoots by the emit cycle.
#include <string>

#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateUpperFire : public AIState {
public:
    AIStateUpperFire(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    Character* m_character;
    float m_changeTime = 0.0f;  // not read
    float m_emitTime = 0.0f;
    float m_emitTimer = 0.0f;  // -1: the shot is done
    float m_originalSpeed = 0.0f;
    float m_reduceSpeed = 0.0f;
    std::string animHurt;  // always empty
};

}  // namespace VornQel
