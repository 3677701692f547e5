#pragma once
// The knock-back: the owner slides along the hit's direction for the repel time, then waits out the hurt
// time, then returns to its last state, which after the hit's immediate switch is a pending stun or the
// default state.
#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateRepel : public AIState {
public:
    AIStateRepel(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    // Speed = distance over time; a time of 0 gives no slide rather than a division by zero.
    void SetRepel(float distance, float time, const engine::Vector3& direction) {
        m_distance = distance;
        m_time = time;
        m_direction = direction;
        m_speed = time > 0.0f ? distance / time : 0.0f;
        m_timer = 0.0f;
    }
    float HurtTime() const { return m_hurtTime; }
    void HurtTime(float seconds) { m_hurtTime = seconds; }

    float m_distance = 0.0f;
    float m_time = 0.0f;
    float m_speed = 0.0f;
    engine::Vector3 m_direction;
    float m_timer = 0.0f;
    Character* m_character;
    engine::Ref<engine::CharacterController> m_characterController;
    float m_hurtTime = 0.0f;  // written by the enemy before every hit
};

}  // namespace VornQel
