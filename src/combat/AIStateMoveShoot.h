#pragma once
// Firing while walking. The controlled hero walks by the sticks, stops into "Shoot" and lets go of
// fire into "FireReady"; an AI hero aims at its target while its agent moves it. Shots follow the
// emit cycle while the fire input is held.
#include <string>

#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {

class Character;

class AIStateMoveShoot : public AIState {
public:
    AIStateMoveShoot(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    engine::Ref<engine::CharacterController> m_characterController;
    Character* m_character;
    float m_changeTime = 0.0f;  // not read
    float m_emitTime = 0.0f;
    float m_emitTimer = 0.0f;  // -1: the shot is done
    float m_reduceSpeed = 0.0f;
    std::string animHurt;       // always empty
    engine::Vector3 direction;  // not read
    float m_originalSpeed = 0.0f;

private:
    // Turns to the AI hero's target; none when it has none (the default state is then requested).
    QelActiveObject* AimAtTarget(bool asFaceDirection);
};

}  // namespace VornQel
