/*
 * Wraps the AIState behaviour of enemy attacks. The melee state adds a rage flag on entry, a check
 * of the locked target after each base update, and a clean-up on exit; the other two add nothing
 * beyond their constructors.
 */
#include "combat/AIStateMelee.h"

#include "battle/Character.h"

namespace VornQel {

AIStateMelee::AIStateMelee(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

void AIStateMelee::OnEnter() {
    AIState::OnEnter();
    // Hits that are not skill hits cause no hurt or repel reaction while the blow runs.
    m_character->m_bRage = true;
}

void AIStateMelee::OnUpdate(float deltaTime) {
    AIState::OnUpdate(deltaTime);
    // Read after the base update, so a target lost or replaced during it is judged in the same
    // frame.
    QelActiveObject* target = m_character->lockedTarget;
    if (!target || !target->Alive()) m_character->ChangeToDefaultAIState();
}

void AIStateMelee::OnExit() {
    AIState::OnExit();
    // Switched off on every exit, so a blow cut short does not leave the attack collider active.
    m_character->SetAttackCollider(false, AttackCollider::AttackColliderType::Normal, -1);
    m_character->m_bRage = false;
}

AIStateEnemySpecialAttack::AIStateEnemySpecialAttack(Character* character, std::string stateName,
                                                     Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

AIStateTimerSkill::AIStateTimerSkill(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

}  // namespace VornQel
