/*
 * Holds a character for m_stunTime seconds: entering zeroes the timer, raises m_bStuck and starts
 * the effect, updates add up frame time until they ask for the default state, and leaving lowers
 * the flag and stops the effect, so a switch before the time is up cleans up in the same way.
 */
#include "combat/AIStateStun.h"

#include "battle/Character.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateStun::AIStateStun(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateStun::OnEnter() {
    m_timer = 0.0f;
    Character* c = m_character;
    if (!c) return;
    m_characterController = c->m_characterController.Get();
    c->AnimationStop(c->animUpperBody);
    if (Reaction::IsHeroOrAlly(*c)) {
        animName = c->GetAnimationNameByWeapon("SeriousInjury", 1);
        c->animLowerBody = animName;
    } else if (Reaction::IsEnemy(*c)) {
        animName = c->GetAnimationName("Idle", 1);
        c->animLowerBody = animName;
    }
    c->AnimationCrossFade(animName, true, false, 0.2f);
    c->m_bStuck = true;
    c->SetMove(false, c->MoveDirection());
    Reaction::StopNavigation(*c);
    if (c->effectPlayManager) c->effectPlayManager->PlayEffect("Stun", true);
}

void AIStateStun::OnUpdate(float deltaTime) {
    if (!m_character) return;
    m_timer += deltaTime;
    // With m_stunTime still at 0 the first update already gets past this test, so SetStun has to
    // be called before the stun runs.
    if (m_timer < m_stunTime) return;
    m_timer = 0.0f;
    m_character->ChangeToDefaultAIState();
}

void AIStateStun::OnExit() {
    if (!m_character) return;
    m_character->m_bStuck = false;
    if (m_character->effectPlayManager) m_character->effectPlayManager->StopEffect("Stun");
}

}  // namespace VornQel
