#pragma once
// The death of a unit. An optional fall slides the body first (set by the hit handling together with
// the violent flag). An enemy plays its death clip and is removed 3 s later. A controlled hero that
// falls hands control to the first living teammate, or, with none left, locks input and zooms in while
// the battle is lost at the end of its clip; a hero the team's talent saves rises again 2 s after it.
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

class AIStateDeath : public AIState, public RepelSlide {
public:
    AIStateDeath(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    // The fall and the enemy's removal both count on m_timer: a frame of a fall adds its time twice, and
    // the end of the fall starts the count again.
    engine::Ref<engine::CharacterController> m_characterController;
    bool m_bCheckWin = false;      // the end of the death clip was handled
    bool m_bToResurgence = false;  // the revival count runs
    bool m_bToDestroy = false;     // the removal count runs (enemies)
    bool bViolent = false;

    static constexpr float kDestroyTime = 3.0f;
    static constexpr float kResurgenceTime = 2.0f;

private:
    void EnterHero();
    void CheckHeroFall();

    Character* m_character;
};

}  // namespace VornQel
