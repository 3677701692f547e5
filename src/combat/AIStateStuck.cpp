/*
 * Pins a character in place for as long as the state is active: entering stops the upper-body
 * clip, halts movement and navigation and raises m_bStuck, while leaving only lowers that flag,
 * since the empty update never ends the state by itself.
 */
#include "combat/AIStateStuck.h"

#include "battle/Character.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateStuck::AIStateStuck(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {
    if (m_character) m_characterController = m_character->m_characterController.Get();
}

void AIStateStuck::OnEnter() {
    Character* c = m_character;
    if (!c) return;
    m_characterController = c->m_characterController.Get();
    c->AnimationStop(c->animUpperBody);
    if (Reaction::IsHeroOrAlly(*c) || Reaction::IsEnemy(*c)) {
        animName = c->GetAnimationName("Idle", 1);
        c->animLowerBody = animName;
        c->AnimationPlay(animName, false, false);
    }
    c->m_bStuck = true;
    c->SetMove(false, c->MoveDirection());
    Reaction::StopNavigation(*c);
}

void AIStateStuck::OnExit() {
    if (m_character) m_character->m_bStuck = false;
}

}  // namespace VornQel
