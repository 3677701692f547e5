#pragma once
// A hero walking to the nearest opponent before its skill: it uses the skill once it stands within the
// stopping distance, or at once when there is no opponent. For other owners the callback is the whole
// state.
#include <string>

#include "combat/AIState.h"
#include "engine/core/Object.h"
#include "engine/physics/CharacterController.h"

namespace engine {
class CharacterController;
}

namespace VornQel {

class Character;

class AIStateSkillFindTarget : public AIState {
public:
    AIStateSkillFindTarget(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnUpdate(float deltaTime) override;

    void SetSkillFindTarget(QelActiveObject* target) { m_target = target; }
    void SetStoppingDistance(float dis) { m_stoppingDistance = dis; }

    float m_timer = 0.0f;  // not used
    Character* m_character;
    engine::Ref<engine::CharacterController> m_characterController;
    float m_stoppingDistance = 1.0f;
    QelActiveObject* m_target = nullptr;
    std::string m_animChargeLower;  // not used
};

}  // namespace VornQel
