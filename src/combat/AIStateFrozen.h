#pragma once
// The freeze: the owner stands frozen for the frozen time with the frost effects (an appearing one, then
// a lasting one). A frozen hero keeps its upper body working: it reloads when the weapon is empty, the
// controlled hero under manual control keeps firing in place while the fire input is held, and an AI
// hero fires at a target within its shooting range.
#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateFrozen : public AIState {
public:
    enum class FrozenState { Appear = 0, Continue = 1 };

    AIStateFrozen(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    void SetFrozen(float time) { m_frozenTime = time; }

    float m_frozenTime = 0.0f;  // seconds
    float m_timer = 0.0f;
    engine::Ref<engine::CharacterController> m_characterController;
    Character* m_character;
    FrozenState m_frozenState = FrozenState::Appear;
    float m_emitTime = 0.0f;   // when in the shooting clip the shot leaves
    float m_emitTimer = 0.0f;  // -1: the shot of this clip has left
    bool m_bControlFire = false;

private:
    bool AppearFinished() const;
    bool ChildIs(const char* stateName) const;
    void ManualFire(float deltaTime);
    void AutoFire();
};

}  // namespace VornQel
