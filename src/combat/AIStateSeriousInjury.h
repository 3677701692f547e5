#pragma once
// A fallen hero lying down while the battle goes on (the hero was not, or no longer, the controlled
// one). At the end of its clip it gives up its squad site, or, when no hero of the player's side lives,
// loses the battle; a hero the team's talent saves rises again 2 s later.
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

class AIStateSeriousInjury : public AIState, public RepelSlide {
public:
    AIStateSeriousInjury(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnUpdate(float deltaTime) override;
    void OnExit() override;

    engine::Ref<engine::CharacterController> m_characterController;
    bool m_bCheckWin = false;
    bool m_bToResurgence = false;

    static constexpr float kResurgenceTime = 2.0f;

private:
    // False while the battle is lost (the check is then not marked done).
    bool CheckHeroFall();

    Character* m_character;
    // Set when this fall lost the battle and locked the sticks; a revival from here releases them.
    bool m_lockedInput = false;
};

}  // namespace VornQel
