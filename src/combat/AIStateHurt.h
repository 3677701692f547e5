#pragma once
// The hurt reaction. The owner enters it only while its hurt time is above 0 and more than
// m_hurtFrequency seconds of real time have passed since the last entry (enemies get a hurt time per
// hit, heroes keep 0). A hero keeps its legs moving under the hurt clip; an enemy stands. The state ends
// once both the clip and the hurt time have passed: an enemy goes back to its chase.
#include "combat/AIState.h"
#include "engine/core/Clock.h"

namespace engine {
class SceneObject;
}

namespace VornQel {

class Character;

class AIStateHurt : public AIState {
public:
    AIStateHurt(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    float HurtTime() const { return m_hurtTime; }
    void HurtTime(float seconds) { m_hurtTime = seconds; }
    // More than m_hurtFrequency seconds of real time since the last hurt.
    bool ShouldHurt() const {
        return static_cast<float>(engine::Clock::RealtimeSinceStartup()) - m_lastHurtTime > m_hurtFrequency;
    }

    engine::SceneObject* target = nullptr;  // kept for the kinds; nothing reads it
    Character* m_character;
    float m_hurtTime = 0.0f;       // seconds of the hurt reaction; 0 = none
    float m_timer = 0.0f;          // engine frame time since entry
    float m_hurtFrequency = 2.0f;  // seconds of real time
    float m_lastHurtTime = 0.0f;   // real time of the last entry
};

}  // namespace VornQel
