#pragma once
// The death of a unit. It holds the death fall and the violent flag that the hit handling sets; an
// enemy plays its death clip on entry and is ended (OnDeathOver) 3 s later. The fall and the hero's
// death come with the reaction states.
#include "combat/AIState.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class AIStateDeath : public AIState {
public:
    using AIState::AIState;

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    // Marks that a fall is to be played; a time of 0 gives no slide.
    void SetRepel(float distance, float time, const engine::Vector3& direction) {
        m_distance = distance;
        m_time = time;
        m_direction = direction;
        m_speed = time > 0.0f ? distance / time : 0.0f;
        m_bRepel = true;
    }

    bool bViolent = false;
    bool m_bRepel = false;
    float m_distance = 0.0f;
    float m_time = 0.0f;
    float m_speed = 0.0f;
    engine::Vector3 m_direction;
    float m_deathTimer = 0.0f;  // seconds since entry
    bool m_deathOver = false;   // OnDeathOver ran for this entry

    static constexpr float kDeathOverTime = 3.0f;
};

}  // namespace VornQel
