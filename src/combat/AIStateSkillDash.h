#pragma once
// A hero's charge: it runs along its facing direction at a fixed speed for the dash time with its dash
// hit volumes on and no damage taken, then stands a short fatigue. The controlled hero's charge locks
// the input, zooms the camera in and ends in a brief slow motion.
#include <string>

#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateSkillDash : public AIState {
public:
    enum class DashPhase { Dash = 0, Fatigue = 1 };

    AIStateSkillDash(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    // Only the time moves the body: the dash runs at m_dashSpeed for that long.
    void SetDash(float distance, float time) {
        m_dashDis = distance;
        m_dashTime = time;
    }
    void SetSkillInfo() {}

    DashPhase m_phase = DashPhase::Dash;
    float m_dashDis = 12.0f;
    float m_dashTime = 0.5f;
    engine::Vector3 m_direction;
    float m_timer = 0.0f;  // reset on entry and at the end of the fatigue
    float m_dashSpeed = 24.0f;
    float m_fatigueTime = 0.5f;
    float m_timerFatigue = 0.0f;
    float m_cameraZoomOffes = 3.5f;
    int m_cameraZoomWaitFrame = 5;  // not read
    int m_cameraZoomWaitFrameCounter = 0;
    Character* m_character;
    engine::Ref<engine::CharacterController> m_characterController;
    std::string m_animChargeLower;

private:
    bool ControlledHero() const;
    void StartFatigue();

    // What this entry changed, so that its exit undoes exactly that.
    bool m_lockedInput = false;
    bool m_slowedTime = false;
};

}  // namespace VornQel
