#pragma once
// The stun: the owner stands stuck (no moving, navigation halted) with the "Stun" effect for the stun
// time, then returns to its default state. It is entered as the automatic next state the hit leaves.
#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateStun : public AIState {
public:
    AIStateStun(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    void SetStun(float time) { m_stunTime = time; }

    float m_stunTime = 0.0f;  // seconds
    float m_timer = 0.0f;
    Character* m_character;
    engine::Ref<engine::CharacterController> m_characterController;
};

}  // namespace VornQel
