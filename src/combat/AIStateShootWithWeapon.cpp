/*
 * Keeps a standing shooter aimed and firing. An update first lets the branch for an enemy, an AI
 * hero or a manually controlled hero choose the target or leave the state, then runs EmitCycle,
 * which works on animName2, m_emitTimer and m_emitTime as OnEnter prepared them. A branch that
 * returns false ends the update before a shot can leave.
 */
#include "combat/AIStateShootWithWeapon.h"

#include "battle/Character.h"
#include "battle/Player.h"
#include "combat/HeroControl.h"
#include "combat/Weapon.h"

namespace VornQel {

namespace {

bool IsEnemy(const Character& c) { return c.objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_ENEMY; }

}  // namespace

AIStateShootWithWeapon::AIStateShootWithWeapon(Character* character, std::string stateName,
                                               Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {
    if (character && character->IsHeroSide() && character->m_weapon)
        animName = character->GetAnimationName("Shoting", 1);
}

void AIStateShootWithWeapon::OnEnter() {
    Character& c = *m_character;
    Weapon* weapon = c.m_weapon;
    // An enemy shoots with one clip for its whole body, a hero with an idle clip below and the
    // shoot clip above. In both cases animName2 names the clip whose cycle times the shots.
    if (IsEnemy(c)) {
        if (weapon) m_emitTime = weapon->emitTimeInAnimation;
        c.animLowerBody = c.GetAnimationName("Shoting", 1);
        animName2 = c.animLowerBody;
    } else if (c.IsHeroSide() && weapon) {
        m_emitTime = weapon->emitTimeInAnimation;
        c.animLowerBody = c.GetAnimationName("Idle", 1);
        c.animUpperBody = c.GetAnimationName("Shoting", 1);
        animName = c.animLowerBody;
        animName2 = c.animUpperBody;
        c.AnimationCrossFade(c.animLowerBody, true, false, 0.2f);
    }
    // A shooter without a weapon has no fire cycle to start.
    if (weapon && weapon->m_bRunningFire) {
        // The first shot leaves as soon as the clip plays.
        c.AnimationPlay(animName2, true, false);
        m_emitTimer = m_emitTime;
    } else {
        m_emitTimer = -1.0f;
    }
}

void AIStateShootWithWeapon::UpdateEnemy() {
    Character& c = *m_character;
    // A locked target wins even when it is dead; the enemy then falls back to its default state
    // and does not look for the nearest one.
    QelActiveObject* target = c.lockedTarget ? c.lockedTarget : HeroControl::NearestTarget(c);
    if (!(target && target->Alive())) {
        c.ChangeToDefaultAIState();
        return;
    }
    if (engine::Transform* t = target->GetTransform()) c.LookAt(*t);
    // The 4 is added to the square, so the slack shrinks as the range grows: a range of 6 holds to
    // about 6.3, a range of 10 to about 10.2.
    if (SqrDistance(&c, target) > c.shootRange * c.shootRange + 4.0f) c.ChangeAIState("Chase", false);
}

bool AIStateShootWithWeapon::UpdateAIHero() {
    Character& c = *m_character;
    if (HeroControl::InArenaBattle()) {
        const std::shared_ptr<AIState>& top = c.GetCurrentAIState();
        // "GuardPVP" pushes this state on top of itself and remains the current one, so firing
        // goes on under it. An arena hero that shoots under another state is sent to "GuardPVP"
        // first and does not fire in this frame.
        if (!top || top->name != "GuardPVP") {
            c.ChangeAIState("GuardPVP", false);
            return false;
        }
    }
    QelActiveObject* target = HeroControl::FindTarget(c);
    if (!(target && target->Alive())) {
        c.ChangeToDefaultAIState();
        return true;
    }
    if (engine::Transform* t = target->GetTransform()) c.LookAt(*t);
    // Returns true even after giving up, so the emit cycle still runs for this frame.
    if (SqrDistance(&c, target) > c.shootRange * c.shootRange) c.ChangeToDefaultAIState();
    return true;
}

bool AIStateShootWithWeapon::UpdateControlled() {
    Character& c = *m_character;
    if (!c.m_fire) {
        c.ChangeAIState("FireReady", false);
        return false;
    }
    // Walking off does not end the update: the hero still turns and may fire in the frame of the
    // change.
    if (c.m_move) c.ChangeAIState("MoveShoot", false);
    HeroControl::TurnToFace(c);
    return true;
}

void AIStateShootWithWeapon::OnUpdate(float) {
    Character& c = *m_character;
    if (IsEnemy(c)) {
        UpdateEnemy();
    } else if (c.IsHeroSide()) {
        // ManualControlled picks the branch, Controlled the blend time below; a controlled hero
        // that is not steered by hand aims like an AI hero but replays its clip without a blend.
        if (!HeroControl::ManualControlled(c)) {
            if (!UpdateAIHero()) return;
        } else if (!UpdateControlled()) {
            return;
        }
    }
    // The controlled hero's replay starts at once; others blend into it.
    HeroControl::EmitCycle(c, animName2, m_emitTimer, m_emitTime, HeroControl::Controlled(c) ? 0.0f : 0.2f);
}

void AIStateShootWithWeapon::OnExit() {
    // Stops the weapon on any way out, including changes made by other states.
    if (Weapon* weapon = m_character->m_weapon) weapon->StopFire();
}

}  // namespace VornQel
