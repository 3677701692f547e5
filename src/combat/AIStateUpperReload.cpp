/*
 * Plays the reload clip and keeps m_bInReload raised from entry to exit; the clip name is
 * refreshed only for a hero-side character with a weapon, otherwise whatever animName2 already
 * held is cross-faded.
 */
#include "combat/AIStateUpperReload.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"

namespace VornQel {

AIStateUpperReload::AIStateUpperReload(Character* character, std::string stateName,
                                       Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

void AIStateUpperReload::OnEnter() {
    Character& c = *m_character;
    if (c.IsHeroSide() && c.m_weapon) {
        c.animUpperBody = c.GetAnimationName("Reload", 1);
        animName2 = c.animUpperBody;
    }
    c.AnimationCrossFade(animName2, false, false, 0.2f);
    c.m_bInReload = true;
}

void AIStateUpperReload::OnExit() { m_character->m_bInReload = false; }

}  // namespace VornQel
