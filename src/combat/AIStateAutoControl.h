#pragma once
// The controlled hero playing itself while the automatic-control switch is on: the legs as in
// "LowerMove", and the upper body fires under an "UpperFire" child once a target comes within the
// shooting range squared minus 10, until it leaves the shooting range squared.
#include "combat/AIState.h"
#include "combat/HeroControl.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace VornQel {

class Character;

class AIStateAutoControl : public AIState {
public:
    enum class State { Idle = 0, Fire = 1 };

    AIStateAutoControl(Character* character, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override {}
    // Back to Idle with the fire input released and the upper-body clip left to end.
    void stateToIdle();

    engine::Ref<engine::CharacterController> m_characterController;
    Character* m_character;
    State m_state = State::Idle;

private:
    void UpdateLegs(float deltaTime);

    IdleClip m_idleClip;
};

}  // namespace VornQel
