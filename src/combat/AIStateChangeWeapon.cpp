/*
 * Plays the shift clip on the upper body over a child state that drives the legs, and swaps the
 * weapon when the clip has stopped.
 */
#include "combat/AIStateChangeWeapon.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"

namespace VornQel {

AIStateChangeWeapon::AIStateChangeWeapon(Character* character, std::string stateName,
                                         Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

void AIStateChangeWeapon::OnEnter() {
    Character& c = *m_character;
    if (!c.IsHeroSide()) return;
    // The controlled hero gets its leg child even when standing, so it can start walking during
    // the change; an ally gets one only if already moving.
    if (HeroControl::Controlled(c)) {
        Push(c.GetAIState("LowerMove"));
    } else if (c.m_move) {
        Push(c.GetAIState("AllyFollow"));
        animName = c.animLowerBody;
    }
    c.animUpperBody = c.GetAnimationName("Shift", 1);
    animName2 = c.animUpperBody;
    c.AnimationCrossFade(animName2, false, false, 0.1f);
}

void AIStateChangeWeapon::OnUpdate(float) {
    Character& c = *m_character;
    if (!c.IsHeroSide() || c.AnimationPlaying(animName2)) return;
    // Entered by an immediate switch there is no last state: a pending next state or the default.
    c.ChangeToLastAIState();
    // Runs only after the clip, so leaving this state early skips this swap.
    c.DoChangeWeapon();
}

}  // namespace VornQel
