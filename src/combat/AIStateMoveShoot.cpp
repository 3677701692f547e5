/*
 * Combines walking with the emit cycle of the weapon. Each update first handles aim, movement and
 * requests for other states according to the kind of owner, then runs the cycle if m_fire is set.
 * OnEnter takes a share off the move speed and OnExit gives the same share back and stops the
 * weapon.
 */
#include "combat/AIStateMoveShoot.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"
#include "combat/Weapon.h"

namespace VornQel {

namespace {

// No slow-down while shooting on the move in this tuning.
constexpr float kSpeedReduction = 0.0f;

}  // namespace

AIStateMoveShoot::AIStateMoveShoot(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController),
      m_characterController(character ? character->m_characterController.Get() : nullptr),
      m_character(character) {}

void AIStateMoveShoot::OnEnter() {
    Character& c = *m_character;
    m_originalSpeed = c.MoveSpeed();
    // A share of the base speed: with a base of 6, a reduction of 0 takes off 0, while 0.2 would
    // take off 1.2.
    m_reduceSpeed = kSpeedReduction * c.baseAttribute.moveSpeed;
    c.MoveSpeed(c.MoveSpeed() - m_reduceSpeed);
    Weapon* weapon = c.m_weapon;
    if (c.IsHeroSide()) {
        animName = c.animLowerBody;
        c.animUpperBody = c.GetAnimationName("Shoting", 1);
        animName2 = c.animUpperBody;
        // The agent holds a speed of its own, so a hero it moves must be given the new value as
        // well.
        if (!HeroControl::Controlled(c)) c.SetNavSpeed(c.MoveSpeed());
        if (weapon) m_emitTime = weapon->emitTimeInAnimation;
    }
    // A shooter without a weapon has no fire cycle to start.
    if (weapon && weapon->m_bRunningFire)
        c.AnimationPlay(animName2, true, false);  // the emit timer goes on from where it was
    else
        m_emitTimer = -1.0f;
}

// A null result means that the default state has already been requested, so callers need only skip
// their own use of the target.
QelActiveObject* AIStateMoveShoot::AimAtTarget(bool asFaceDirection) {
    Character& c = *m_character;
    QelActiveObject* target = HeroControl::FindTarget(c);
    if (!(target && target->Alive())) {
        c.ChangeToDefaultAIState();
        return nullptr;
    }
    HeroControl::TurnTo(c, *target, asFaceDirection);
    return target;
}

void AIStateMoveShoot::OnUpdate(float deltaTime) {
    Character& c = *m_character;
    using Type = Defined::OBJECT_TYPE;
    // An ally turns to its target but, unlike the AI player below, does not leave when the target
    // is beyond shootRange.
    if (c.objectType == Type::OBJECT_TYPE_ALLY) {
        AimAtTarget(true);
    } else if (c.objectType == Type::OBJECT_TYPE_PLAYER && HeroControl::Controlled(c)) {
        // The later request wins: stopping while letting go of fire passes through "Shoot".
        animName = c.animLowerBody;
        if (!c.m_fire) c.ChangeAIState("FireReady", false);
        if (c.m_move) {
            HeroControl::TurnToFace(c);
            HeroControl::MoveBySticks(c, m_characterController.Get(), deltaTime);
        } else {
            c.ChangeAIState("Shoot", false);
        }
    } else if (c.objectType == Type::OBJECT_TYPE_PLAYER) {
        // The range is checked only with a living target: a shootRange of 10 ends the state once
        // the squared distance passes 100.
        if (QelActiveObject* target = AimAtTarget(false))
            if (SqrDistance(&c, target) > c.shootRange * c.shootRange) c.ChangeToDefaultAIState();
    }
    // This applies to each kind of owner. A change of state requested above does not skip the emit
    // cycle of this update.
    if (!c.m_fire) return;
    HeroControl::EmitCycle(c, animName2, m_emitTimer, m_emitTime, 0.0f);
}

void AIStateMoveShoot::OnExit() {
    Character& c = *m_character;
    // Adding the stored share back, rather than restoring m_originalSpeed, keeps speed changes
    // made by others while the state ran.
    c.MoveSpeed(c.MoveSpeed() + m_reduceSpeed);
    if (c.objectType == Defined::OBJECT_TYPE::OBJECT_TYPE_PLAYER && !HeroControl::Controlled(c))
        c.SetNavSpeed(c.MoveSpeed());
    if (Weapon* weapon = c.m_weapon) weapon->StopFire();
}

}  // namespace VornQel
