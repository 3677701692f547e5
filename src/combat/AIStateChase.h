#pragma once
// The enemy's default state: it picks its target, walks to it and hands over to "Melee" or "Shoot" once
// the target is within reach; with no living target it stops and asks for its default state.
#include <string>

#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateChase : public AIState {
public:
    AIStateChase(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    // The give-up distance; the step speed is the owner's move speed at this moment (the second
    // argument is not used).
    void SetChase(float distance, float speed);
    // The same with the speed given by the caller.
    void SetChase(float distance, float speed, float ownerSpeed) {
        (void)speed;
        m_distance = distance;
        m_speed = ownerSpeed;
    }

    Character* m_character;
    engine::Ref<engine::CharacterController> m_characterController;
    float m_distance = 0.0f;        // give-up distance
    float m_speed = 0.0f;           // step speed without navigation
    std::string animStartMoveName;  // optional clip when the chase starts
    std::string animStopMoveName;   // optional clip when the chase hands over or gives up
    QelActiveObject* target = nullptr;

private:
    void PlayStopClip();
    void StopNavigation();
};

}  // namespace VornQel
