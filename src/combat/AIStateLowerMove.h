#pragma once
// The legs alone, as a child state under an upper-body action: standing in the weapon's idle clip, or
// the controlled hero walking by the sticks. It never asks for a change.
#include "combat/AIState.h"
#include "combat/HeroControl.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {

class Character;

class AIStateLowerMove : public AIState {
public:
    AIStateLowerMove(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    // Keeps the direction; the speed is the character's current move speed, not the argument.
    void SetMove(const engine::Vector3& moveDirection, float moveSpeed);

    engine::Ref<engine::CharacterController> m_characterController;
    Character* m_character;
    engine::Vector3 direction;  // not read
    float speed = 0.0f;         // the hero's move speed when registered; not read

private:
    IdleClip m_idleClip;
};

}  // namespace VornQel
