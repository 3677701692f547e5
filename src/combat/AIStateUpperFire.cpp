/*
 * Lets a character shoot with its upper body while another state moves it. Entering picks the clip
 * and the emit time, updates turn a player-controlled hero and hand the timer to
 * HeroControl::EmitCycle, and leaving stops the weapon.
 */
#include "combat/AIStateUpperFire.h"

#include "battle/Character.h"
#include "combat/HeroControl.h"
#include "combat/Weapon.h"
#include "engine/core/Transform.h"

namespace VornQel {

namespace {

constexpr float kSpeedReduction = 0.0f;  // as on the move: no slow-down in this tuning
// A target at least this much higher than the hero is not aimed at; any lower one is.
constexpr float kMaxTargetRise = 0.2f;

}  // namespace

AIStateUpperFire::AIStateUpperFire(Character* character, std::string stateName, Controller stateController)
    : AIState(character, std::move(stateName), stateController), m_character(character) {}

void AIStateUpperFire::OnEnter() {
    Character& c = *m_character;
    m_originalSpeed = c.MoveSpeed();
    m_reduceSpeed = kSpeedReduction * c.baseAttribute.moveSpeed;
    c.MoveSpeed(c.MoveSpeed() - m_reduceSpeed);
    Weapon* weapon = c.m_weapon;
    if (c.IsHeroSide() && weapon) {
        m_emitTime = weapon->emitTimeInAnimation;
        c.animUpperBody = c.GetAnimationName("Shoting", 1);
    }
    animName2 = c.animUpperBody;
    if (weapon && weapon->m_bRunningFire) {
        c.AnimationPlay(animName2, true, false);
        // A running-fire weapon starts its cycle with a full emit time; the others start at -1 and
        // leave the clip to the cycle.
        m_emitTimer = m_emitTime;
    } else {
        m_emitTimer = -1.0f;
    }
}

void AIStateUpperFire::OnUpdate(float) {
    Character& c = *m_character;
    if (controller == Controller::Player) {
        QelActiveObject* target = HeroControl::FindTarget(c);
        const engine::Transform* own = c.GetTransform();
        const engine::Transform* at = target ? target->GetTransform() : nullptr;
        // Own height 1.0 and target height 1.1 give a rise of 0.1, so the hero turns; at 1.3 it
        // does not.
        if ((target && target->Alive()) && own && at && at->Position().y - own->Position().y < kMaxTargetRise)
            HeroControl::TurnTo(c, *target, true);
    }
    HeroControl::EmitCycle(c, animName2, m_emitTimer, m_emitTime, 0.0f);
}

void AIStateUpperFire::OnExit() {
    Character& c = *m_character;
    // Adds the stored amount back rather than restoring m_originalSpeed, so a speed change made
    // elsewhere in the meantime survives.
    c.MoveSpeed(c.MoveSpeed() + m_reduceSpeed);
    if (c.HasNavigation()) c.SetNavSpeed(c.MoveSpeed());
    if (Weapon* weapon = c.m_weapon) weapon->StopFire();
}

}  // namespace VornQel
