#include "battle/EnemySkills.h"
#include "characters/EnemyBosses.h"
#include "engine/core/Random.h"

namespace VornQel {

using Phase = AIState::AIPhase;

void EnemyHook::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    EnemyKind::BossCountDown(*this, m_skillTimer);
}

void EnemyHook::OnMelee(Phase phase) {
    // A ready skill is taken between swings with 30 % odds; otherwise it waits a whole new cool-down.
    // The draw comes before the swing so that a lost draw cannot still hand over through the swing.
    bool take = false;
    if (phase == Phase::Update && shootAble &&
        (m_attackAnimName.empty() || !AnimationPlaying(m_attackAnimName))) {
        take = engine::Random::Range(0, 100) < kShootOdds;
        if (!take) shootAble = false;
    }
    Enemy::OnMelee(phase);
    if (take) ChangeAIState("Shoot", false);
}

void EnemyHook::OnSpecialAttack(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            if (HasNavigation()) StopNav(true);
            m_bRage = true;
            UseSkill(0);
            break;
        case Phase::Update:
            EnemyKind::ReturnWhenSkillOver(*this);
            break;
        case Phase::Exit:
            shootAble = false;
            skillAttack = false;
            m_bRage = false;
            m_skillTimer = 0.0f;
            break;
    }
}

void EnemyHook::OnReleaseSkillToBegin() {
    Enemy::OnReleaseSkillToBegin();
    EnemyKind::ReadyAtTarget(*this);
}

void EnemyHook::OnReleaseSkillBegin() {
    Enemy::OnReleaseSkillBegin();
    EnemyKind::PointDashIndicator(*this);
}

void EnemyHook::OnReleaseSkillToEnd() {
    Enemy::OnReleaseSkillToEnd();
    // A row without a process clip has already ended.
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    AnimationPlay(skill->animEnd, false, false);
    SetAttackCollider(false, AttackCollider::AttackColliderType::Dash, -1);
}

}  // namespace VornQel
