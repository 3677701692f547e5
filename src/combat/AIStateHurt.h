#pragma once
// The hurt reaction of heroes and enemies. So far it holds what the hit handling reads and writes (the
// hurt time and the minimum interval between two hurts); the reaction itself comes with the reaction
// states.
#include "combat/AIState.h"
#include "engine/core/Clock.h"

namespace VornQel {

class AIStateHurt : public AIState {
public:
    AIStateHurt(QelActiveObject* owner, std::string stateName, Controller stateController)
        : AIState(owner, std::move(stateName), stateController) {}

    float HurtTime() const { return m_hurtTime; }
    void HurtTime(float seconds) { m_hurtTime = seconds; }
    // More than m_hurtFrequency seconds of real time since the last hurt.
    bool ShouldHurt() const {
        return static_cast<float>(engine::Clock::RealtimeSinceStartup()) - m_lastHurtTime > m_hurtFrequency;
    }

    float m_hurtTime = 0.0f;       // seconds of the hurt reaction; 0 = none
    float m_hurtFrequency = 2.0f;  // seconds of real time
    float m_lastHurtTime = 0.0f;   // real time of the last entry
};

}  // namespace VornQel
