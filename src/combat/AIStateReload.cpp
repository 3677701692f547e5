/*
 * Plays the reload clip on the upper body while a pushed state may drive the legs, and waits for
 * the weapon to report the end of the reload. The weapon keeps the time; this state fits the clip
 * to it. DoReload is called from the update alone, so a reload cut short by another state does not
 * reach it.
 */
#include "combat/AIStateReload.h"

#include "battle/Character.h"
#include "battle/GameBattle.h"
#include "battle/Player.h"
#include "combat/HeroControl.h"
#include "combat/Weapon.h"
#include "data/Util.h"
#include "engine/core/Random.h"

namespace VornQel {

AIStateReload::AIStateReload(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

void AIStateReload::OnEnter() {
    Character& c = *m_character;
    Weapon* weapon = c.m_weapon;
    if (c.IsHeroSide()) {
        if (HeroControl::Controlled(c)) {
            Push(c.GetAIState("LowerMove"));
        } else if (c.m_move) {
            Push(c.GetAIState("AllyFollow"));
            animName = c.animLowerBody;
        }
        if (weapon) c.animUpperBody = c.GetAnimationName("Reload", 1);
        animName2 = c.animUpperBody;
    }
    // With an animSpeed of 2 and a reload time of 4 s the clip runs at speed 0.5, which stretches
    // 2 s of clip over the 4 s.
    c.AnimationCrossFade(animName2, false, false, 0.2f);
    // A reload time of 0 would make the clip speed unbounded: the clip keeps its speed and the reload
    // completes at the first update.
    if (weapon && weapon->attribute.reloadTime > 0.0f)
        c.SetAnimationSpeed(animName2, animSpeed / weapon->attribute.reloadTime);
    c.m_bInReload = true;
}

void AIStateReload::KeepUpWithController() {
    Character& c = *m_character;
    // In the arena a hero follows nobody; at an update it has about an even chance of dodging
    // instead.
    if (HeroControl::InArenaBattle()) {
        if (engine::Random::Range(0, 100) < 50) Push(c.GetAIState("Avoid"));
        return;
    }
    GameBattle* battle = GameBattle::Instance();
    Player* controlled = battle ? battle->GetPlayer() : nullptr;
    // The controlled hero can only come from a battle, so past this line the battle pointer is not
    // null either.
    if (!controlled || controlled == &c) return;
    const float follow = Util::s_statics.allyMoveAttack && battle->IsInBattle()
                             ? Player::ALLY_TOFOLLOW_INBATTLE_DIS
                             : Player::s_statics.ALLY_TOFOLLOW_DIS;
    if (SqrDistance(&c, controlled) > follow * follow) Push(c.GetAIState("AllyFollow"));
}

void AIStateReload::OnUpdate(float) {
    Character& c = *m_character;
    if (c.objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER && !HeroControl::Controlled(c) && !c.m_move)
        KeepUpWithController();
    Weapon* weapon = c.m_weapon;
    if (weapon && weapon->ReloadFinished()) {
        // The weapon is reloaded before the state is left, so that the next state does not find it
        // empty. If the change to "FireReady" is refused, the hero returns to its last state and
        // does not linger here.
        weapon->DoReload();
        if (!c.ChangeAIState("FireReady", false)) c.ChangeToLastAIState();
    }
}

// Clears the flag however the state ends, by a finished reload or by an interruption.
void AIStateReload::OnExit() { m_character->m_bInReload = false; }

}  // namespace VornQel
