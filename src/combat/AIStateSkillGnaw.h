#pragma once
// A grab and bite: the biter holds its victim stuck and bites it at the row's interval for the row's
// time, or until the victim dies; a living victim is set free into its default state.
#include "combat/AIState.h"
#include "data/DataConf.h"

namespace VornQel {

class Character;

class AIStateSkillGnaw : public AIState {
public:
    AIStateSkillGnaw(QelActiveObject* owner, std::string stateName, Controller stateController);

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    // The skill row and the victim, just before the owner switches to the state.
    void SetSkillInfo(const DataConf::SkillInfo& skillInfo, Character* target) {
        m_skillInfo = skillInfo;
        m_target = target;
    }

    float m_timer = 0.0f;        // the hold
    float m_timerAttack = 0.0f;  // to the next bite
    DataConf::SkillInfo m_skillInfo;
    Character* m_character;         // the biter
    Character* m_target = nullptr;  // the victim
};

}  // namespace VornQel
