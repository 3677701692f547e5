/*
 * Runs a grab in which one character holds another and hits it at intervals. OnEnter puts the
 * victim in its "Stuck" state and zeroes two timers, OnUpdate counts them up to the row's time and
 * speed, and OnExit undoes the hold. SetSkillInfo must come before entry, since OnEnter reads the
 * row and the victim.
 */
#include "combat/AIStateSkillGnaw.h"

#include "battle/Character.h"
#include "engine/core/Clock.h"

namespace VornQel {

AIStateSkillGnaw::AIStateSkillGnaw(QelActiveObject* owner, std::string stateName, Controller stateController)
    : AIState(owner, std::move(stateName), stateController), m_character(dynamic_cast<Character*>(owner)) {}

void AIStateSkillGnaw::OnEnter() {
    Character* c = m_character;
    if (!c) return;
    c->AnimationStop(c->animUpperBody);
    animName = m_skillInfo.animProcess;
    c->animLowerBody = animName;
    c->AnimationPlay(animName, true, false);
    if (m_target && m_target->GetTransform()) c->LookAt(*m_target->GetTransform());
    c->m_bRage = true;
    if (m_target) {
        m_target->m_bStuck = true;
        m_target->SwitchFSM(m_target->GetAIState("Stuck"));
    }
    c->SkillStart();
    m_timer = 0.0f;
    m_timerAttack = 0.0f;
}

void AIStateSkillGnaw::OnUpdate(float) {
    Character* c = m_character;
    if (!c) return;
    // A missing victim ends the state on its first update.
    if (!m_target || !m_target->Alive()) {
        c->ChangeToDefaultAIState();
        return;
    }
    // The engine's frame time, whatever the caller passed.
    const float dt = engine::Clock::DeltaTime();
    m_timer += dt;
    // Tested before the bite: with time 2, speed 0.5 and frames of 0.25 s, bites fall at 0.5, 1.0
    // and 1.5, and at 2.0 the hold ends instead.
    if (m_timer >= m_skillInfo.time) {
        c->ChangeToDefaultAIState();
        return;
    }
    m_timerAttack += dt;
    if (m_timerAttack < m_skillInfo.speed) return;
    m_timerAttack = 0.0f;
    // Each bite is an attack of its own: a copy of the skill record.
    if (c->skillHitInfo) m_target->OnHit(std::make_shared<HitInfo>(*c->skillHitInfo));
}

void AIStateSkillGnaw::OnExit() {
    Character* c = m_character;
    if (!c) return;
    c->ClearGrabList();
    c->m_bRage = false;
    if (m_target) {
        m_target->m_bStuck = false;
        // A dead victim loses only the stuck flag; its state is left alone.
        if (m_target->Alive()) m_target->SwitchFSM(m_target->GetDefaultAIState());
    }
    c->SkillEnd();
}

}  // namespace VornQel
