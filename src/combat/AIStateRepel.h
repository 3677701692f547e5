#pragma once
// The knock-back reaction. So far it holds what the hit handling sets; the movement comes with the
// reaction states.
#include "combat/AIState.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class AIStateRepel : public AIState {
public:
    using AIState::AIState;

    // Speed = distance over time; a time of 0 gives no slide rather than a division by zero.
    void SetRepel(float distance, float time, const engine::Vector3& direction) {
        m_distance = distance;
        m_time = time;
        m_direction = direction;
        m_speed = time > 0.0f ? distance / time : 0.0f;
        m_timer = 0.0f;
    }

    float m_distance = 0.0f;
    float m_time = 0.0f;
    float m_speed = 0.0f;
    float m_timer = 0.0f;
    float m_hurtTime = 0.0f;  // written by the enemy before every hit
    engine::Vector3 m_direction;
};

}  // namespace VornQel
