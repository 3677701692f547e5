/*
 * Picks an idle clip by the kind of owner, stops navigation for units and fades the clip in, then
 * waits for input. Only a state with the Player controller reacts in OnUpdate, and only while both
 * automatic modes of the hero are off.
 */
#include "combat/AIStateIdle.h"

#include "battle/Player.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateIdle::AIStateIdle(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {}

void AIStateIdle::OnEnter() {
    // The owner is used rather than m_character because an object that is not a Character also
    // gets its clip faded in.
    QelActiveObject* owner = Owner();
    if (!owner) return;
    if (Character* c = m_character) {
        if (Reaction::IsHeroOrAlly(*c)) {
            // With an empty lower-body clip name, animName keeps the value it had before this
            // entry.
            if (!c->animLowerBody.empty()) {
                if (c->m_weapon) {
                    animName = c->GetAnimationNameByWeapon("Idle", 1);
                    // Written back to the character because the moving states take their leg clip
                    // from animLowerBody.
                    c->animLowerBody = animName;
                } else {
                    animName = c->animLowerBody;
                }
            }
            Reaction::StopNavigation(*c);
        } else if (Reaction::IsEnemy(*c)) {
            animName = c->GetAnimationName("Idle", 1);
            Reaction::StopNavigation(*c);
        }
    }
    animName2 = animName;
    owner->AnimationCrossFade(animName, true, false, 0.2f);
}

void AIStateIdle::OnUpdate(float) {
    if (controller != Controller::Player) return;
    auto* hero = PlayerOf(m_character);
    if (!hero || hero->m_bAutoControl || hero->m_bHalfAutoControl) return;
    // The later request wins: moving beats firing.
    if (hero->m_fire) hero->ChangeAIState("Shoot", false);
    if (hero->m_move) hero->ChangeAIState("Move", false);
}

}  // namespace VornQel
