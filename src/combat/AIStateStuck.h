#pragma once
// Held by another unit's grab: the owner stands stuck in its idle clip until another state is switched
// in.
#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateStuck : public AIState {
public:
    AIStateStuck(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float) override {}

    engine::Ref<engine::CharacterController> m_characterController;
    Character* m_character;
};

}  // namespace VornQel
