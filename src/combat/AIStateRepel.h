#pragma once
// The knock-back: the owner slides along the hit's direction for the repel time, then waits out the hurt
// time, then returns to its last state, which after the hit's immediate switch is a pending stun or the
// default state.
#include "combat/AIState.h"
#include "combat/RepelSlide.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateRepel : public AIState, public RepelSlide {
public:
    AIStateRepel(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    float HurtTime() const { return m_hurtTime; }
    void HurtTime(float seconds) { m_hurtTime = seconds; }

    Character* m_character;
    engine::Ref<engine::CharacterController> m_characterController;
    float m_hurtTime = 0.0f;  // written by the enemy before every hit
};

}  // namespace VornQel
