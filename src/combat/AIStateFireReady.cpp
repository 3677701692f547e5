/*
 * Plays the ready clip on the upper body and chooses the next state from the move and fire inputs,
 * with movement tested first. Walking and standing wait for the clip to finish, while fire cuts it
 * short.
 */
#include "combat/AIStateFireReady.h"

#include "battle/Character.h"
#include "battle/Player.h"
#include "combat/HeroControl.h"

namespace VornQel {

AIStateFireReady::AIStateFireReady(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

void AIStateFireReady::OnEnter() {
    Character& c = *m_character;
    if (!c.IsHeroSide()) return;
    c.animUpperBody = c.GetAnimationName("ReadyFire", 1);
    animName2 = c.animUpperBody;
    c.AnimationCrossFade(animName2, false, false, 0.2f);
}

void AIStateFireReady::OnUpdate(float) {
    Character& c = *m_character;
    auto* hero = PlayerOf(&c);
    // Under automatic control the hero goes to its default state, not to the manual Move and Shoot
    // states.
    const bool manual = hero && !hero->m_bAutoControl;
    // The child's name is checked so that LowerMove is pushed once, not on every frame of walking.
    if (c.m_move) {
        // The legs walk while the ready clip plays out.
        if (!ChildState() || ChildState()->name != "LowerMove") Push(c.GetAIState("LowerMove"));
        if (c.AnimationPlaying(animName2)) return;
        if (manual && HeroControl::Controlled(c))
            c.ChangeAIState("Move", false);
        else
            c.ChangeToDefaultAIState();
    } else if (c.m_fire) {
        // An ally waits.
        if (c.objectType != Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER) return;
        if (manual)
            c.ChangeAIState("Shoot", false);
        else
            c.ChangeToDefaultAIState();
    } else if (!c.AnimationPlaying(animName2)) {
        c.ChangeToDefaultAIState();
    }
}

void AIStateFireReady::OnExit() {
    // Runs on every way out, so the controlled hero faces its walking direction again whichever
    // state follows.
    if (Player* hero = HeroControl::Controlled(*m_character)) hero->m_bFaceToMoveDirection = true;
}

}  // namespace VornQel
