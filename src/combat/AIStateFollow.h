#pragma once
// "AllyFollow": a hero runs after an object (the controlled hero, or an arena opponent it closes in on),
// shooting on the way with its upper body, and hands over to a seat search (or, in an arena battle, to
// its default state) once close enough.
#include "combat/AIState.h"

namespace VornQel {

class Character;

class AIStateFollow : public AIState {
public:
    AIStateFollow(QelActiveObject* owner, std::string stateName, Controller stateController);

    void SetFollow(QelActiveObject* target, float targetRange) {
        m_target = target;
        m_fTargetRange = targetRange;
    }

    void OnEnter() override;
    void OnExit() override;
    void OnUpdate(float deltaTime) override;

    QelActiveObject* m_target = nullptr;  // whom to follow
    float m_fTargetRange = 0.0f;
    Character* m_character = nullptr;
    bool m_attack = false;
    float m_originalSpeed = 0.0f;  // the speed bonus added while following; 0 when none was given

private:
    void UpdateAttack();
};

}  // namespace VornQel
