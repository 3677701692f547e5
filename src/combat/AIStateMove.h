#pragma once
// The hero's walk without shooting: the legs follow the lower-body run clip, fire turns it into
// "MoveShoot", letting go of the stick into the default state; the controlled hero walks by the sticks.
#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {

class Character;

class AIStateMove : public AIState {
public:
    AIStateMove(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    // Keeps the direction; the speed is the character's current move speed, not the argument.
    void SetMove(const engine::Vector3& moveDirection, float moveSpeed);

    engine::Ref<engine::CharacterController> m_characterController;
    Character* m_character;
    engine::Vector3 direction;  // not read
    float speed = 0.0f;         // the hero's move speed when registered; not read
};

}  // namespace VornQel
