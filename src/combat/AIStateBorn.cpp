/*
 * Plays the entrance clip from the start on entry, times it with its own counter and then asks for
 * the default state.
 */
#include "combat/AIStateBorn.h"

#include "battle/Character.h"
#include "combat/AIStateReactionSupport.h"

namespace VornQel {

AIStateBorn::AIStateBorn(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController) {
    TakeClip();
}

void AIStateBorn::TakeClip() {
    auto* c = dynamic_cast<Character*>(Owner());
    // Other owners keep the animName they already had.
    if (c && Reaction::IsEnemy(*c)) animName = c->GetAnimationName("Appear", 1);
}

void AIStateBorn::OnEnter() {
    TakeClip();
    m_timer = 0.0f;
    if (QelActiveObject* owner = Owner()) owner->AnimationPlay(animName, false, false);
}

void AIStateBorn::OnUpdate(float deltaTime) {
    QelActiveObject* owner = Owner();
    if (!owner) return;
    m_timer += deltaTime;
    // The end comes from the clip's length, not from a playing check, so a length of 0 ends the
    // state on the first update.
    if (m_timer >= owner->AnimationLength(animName)) owner->ChangeToDefaultAIState();
}

void AIStateBorn::OnExit() {
    if (QelActiveObject* owner = Owner()) owner->AnimationStop(animName);
}

}  // namespace VornQel
