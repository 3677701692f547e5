/*
 * Runs a boss enemy's two row-driven skills, a dash made in two legs and a jump, as a small phase
 * machine on top of the common enemy. The release callbacks choose and prepare the skill, then the
 * per-frame update moves it through Enter, Update and Exit, mostly waiting on the lower-body clip.
 * Both skills share one timer, one target and one phase, so each start has to reset them. The
 * skill row is looked up again in each callback and can be null.
 */
#include "battle/EnemySkills.h"
#include "characters/EnemyBosses.h"
#include "engine/core/Clock.h"

namespace VornQel {

using Phase = AIState::AIPhase;
using ColliderType = AttackCollider::AttackColliderType;

void EnemyButcher::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    EnemyKind::BossCountDown(*this, m_skillTimer);
}

void EnemyButcher::OnMelee(Phase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyButcher::OnSpecialAttack(Phase phase) { EnemyKind::BossSpecialAttack(*this, phase); }

void EnemyButcher::OnReleaseSkillToBegin() {
    const SkillRecord* skill = EnemyKind::ReadyOwnRow(*this);
    if (!skill) return;
    if (skill->type == SkillType::Dash) {
        // Counts dash legs: Exit takes one off after each leg, so 2 gives a leg, a second leg,
        // then the end.
        m_useSkillCount = 2;
    } else if (skill->type != SkillType::Jump) {
        // Begin and Update act on Dash and Jump alone, so another type would never reach its end
        // through them.
        EnemyKind::EndUnhandledSkill(*this);
    }
}

void EnemyButcher::OnReleaseSkillBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill || (skill->type != SkillType::Dash && skill->type != SkillType::Jump)) return;
    m_skillPhase = Phase::Enter;
    m_useSkillTimer = 0.0f;
    m_skillTarget = EnemyKind::Nearest(*this);
    EnemyKind::PlayRowClip(*this, skill->animReady, false, 0.1f);
    if (skill->type == SkillType::Dash) EnemyKind::Effect(*this, "AttackIndicate");
    OnReleaseSkillToUpdate();
}

void EnemyButcher::OnReleaseSkillToUpdate() {
    m_releaseSkillState = ReleaseSkillState::Release;
    SetSkillHitInfo();
}

// Zeroes the timer because it held seconds during Enter and holds distance covered during the leg.
void EnemyButcher::StartDashLeg() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    m_useSkillTimer = 0.0f;
    EnemyKind::PlayRowClip(*this, skill->animProcess, true, 0.1f);
    EnemyKind::Effect(*this, "Dash");
    m_skillPhase = Phase::Update;
}

void EnemyButcher::OnReleaseSkillUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    const float dt = engine::Clock::DeltaTime();
    if (skill->type == SkillType::Dash) {
        switch (m_skillPhase) {
            case Phase::Enter:
                m_useSkillTimer += dt;
                // The heading is fixed after one second, even if the ready clip runs longer.
                if (m_useSkillTimer < 1.0f) EnemyKind::Face(*this, m_skillTarget);
                if (!EnemyKind::LowerBodyPlaying(*this)) StartDashLeg();
                break;
            case Phase::Update: {
                SetAttackCollider(true, ColliderType::Dash, -1);
                // The row's time is the leg's length in units.
                const float step = skill->speed * dt;
                m_useSkillTimer += step;
                EnemyKind::MoveForward(*this, step);
                // With speed 12 and time 6 the leg ends after about half a second. The last step
                // is not clipped, so a leg may overrun by part of a frame's movement.
                if (m_useSkillTimer >= skill->time) {
                    SetAttackCollider(false, ColliderType::Dash, -1);
                    EnemyKind::StopEffect(*this, "Dash");
                    EnemyKind::Effect(*this, "Fire");
                    EnemyKind::PlayRowClip(*this, skill->animEnd, false, 0.1f);
                    m_skillPhase = Phase::Exit;
                }
                break;
            }
            case Phase::Exit:
                if (EnemyKind::LowerBodyPlaying(*this)) break;
                m_useSkillCount -= 1;
                if (m_useSkillCount <= 0) {
                    OnReleaseSkillToEnd();
                    break;
                }
                // The second leg keeps the first target unless it is gone, and skips Enter, so
                // there is no new ready clip or indicator.
                if (!m_skillTarget) m_skillTarget = EnemyKind::Nearest(*this);
                EnemyKind::Face(*this, m_skillTarget);
                StartDashLeg();
                break;
        }
    } else if (skill->type == SkillType::Jump) {
        switch (m_skillPhase) {
            case Phase::Enter:
                if (EnemyKind::LowerBodyPlaying(*this)) break;
                EnemyKind::PlayRowClip(*this, skill->animProcess, true, 0.1f);
                m_skillPhase = Phase::Update;
                EnemyKind::Effect(*this, "Attack_02");
                SetAttackCollider(true, ColliderType::Thud, -1);
                break;
            case Phase::Update:
                // Here the row's time is in seconds, unlike the dash, and the jump keeps turning
                // to its target while it moves.
                m_useSkillTimer += dt;
                EnemyKind::MoveForward(*this, skill->speed * dt);
                EnemyKind::Face(*this, m_skillTarget);
                if (m_useSkillTimer > skill->time) {
                    SetAttackCollider(false, ColliderType::Thud, -1);
                    EnemyKind::StopEffect(*this, "Attack_02");
                    EnemyKind::PlayRowClip(*this, skill->animEnd, false, 0.1f);
                    m_skillPhase = Phase::Exit;
                }
                break;
            case Phase::Exit:
                if (!EnemyKind::LowerBodyPlaying(*this)) OnReleaseSkillToEnd();
                break;
        }
    }
}

void EnemyButcher::OnReleaseSkillToEnd() { m_releaseSkillState = ReleaseSkillState::End; }

void EnemyButcher::OnReleaseSkillEnd() { EnemyKind::FinishSkill(*this); }

// Restarts the skill from Enter while uses remain: a count of 2 drops to 1 and restarts, the next
// call reaches 0 and does nothing more. Begin leaves the count alone, so it carries over.
void EnemyButcher::DrillOut() {
    m_useSkillCount -= 1;
    if (m_useSkillCount <= 0 || !CurrentSkill()) return;
    m_releaseSkillState = ReleaseSkillState::Ready;
    OnReleaseSkillBegin();
}

bool EnemyButcher::InvokeMethod(const std::string& methodName) {
    if (methodName != "DrillOut") return Enemy::InvokeMethod(methodName);
    DrillOut();
    return true;
}

}  // namespace VornQel
