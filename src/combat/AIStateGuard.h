#pragma once
// A watch state: the owner stands, turning round now and then, until a target comes within its range;
// then it asks for its chase (or, without one, its shoot state).
#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateGuard : public AIState {
public:
    enum class GuardState { Idle = 0, TurnRound = 1 };

    AIStateGuard(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;

    void SetGuard(float range) { m_range = range; }

    GuardState m_guardState = GuardState::Idle;
    engine::Ref<engine::CharacterController> m_characterController;  // never set
    float m_range = 0.0f;
    float m_time = 0.0f;  // in the current phase; kept across entries
    float m_changeStateTime = 5.0f;
    int m_turnRoundAnimId = 1;  // not read
    // animName2 is the turn-round clip.
    Character* m_character;
};

}  // namespace VornQel
