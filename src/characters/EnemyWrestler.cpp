/*
 * Adds a leap and a grab that turns into a bite to the skill flow of the base enemy. Each handler
 * calls the base version first and then reads m_releaseSkillState, because the base call may
 * already have moved the skill on. The leap shows a landing mark until it ends; the grab waits for
 * somebody in m_grabList and then hands over to the SkillGnaw state.
 */
#include "battle/EnemySkills.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "combat/AIStateSkillGnaw.h"
#include "combat/EffectPlayManager.h"
#include "engine/core/Log.h"

namespace VornQel {

using Phase = AIState::AIPhase;
using ColliderType = AttackCollider::AttackColliderType;

// StateToGnaw looks the state up by this same name and type, and without a match the bite does not
// start.
void EnemyWrestler::SetUpBoss() {
    AddAIState("SkillGnaw",
               std::make_shared<AIStateSkillGnaw>(this, "SkillGnaw", AIState::Controller::System));
}

void EnemyWrestler::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    // The countdown runs only while shootAble is off.
    if (!shootAble) EnemyKind::BossCountDown(*this, m_shootAbleTimer);
}

void EnemyWrestler::OnDeath() {
    Enemy::OnDeath();
    // Death can come in the middle of a skill, before the step that would have stopped these
    // effects.
    EnemyKind::StopEffect(*this, "ThudIndicate");
    EnemyKind::StopEffect(*this, "Dash");
}

void EnemyWrestler::OnMelee(Phase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyWrestler::OnSpecialAttack(Phase phase) {
    // The last row is the gnaw after a grab: it is drawn only when it is the only one.
    const int rows = skillInfos ? static_cast<int>(skillInfos->list.size()) : 0;
    // With four rows the draw covers the first three; with one row it covers that one, and with
    // none the count stays 0.
    EnemyKind::BossSpecialAttack(*this, phase, rows > 1 ? rows - 1 : rows);
}

void EnemyWrestler::OnReleaseSkillToBegin() {
    Enemy::OnReleaseSkillToBegin();
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    if (skill->type == SkillType::Throw) return EnemyKind::EndUnhandledSkill(*this);
    if (m_releaseSkillState != ReleaseSkillState::Ready || !m_skillTarget) return;
    if (skill->type == SkillType::Grab) {
        EnemyKind::Effect(*this, "AttackIndicate");
    } else if (skill->type == SkillType::Jump && effectPlayManager) {
        const engine::Vector3 self = GetTransform() ? GetTransform()->Position() : engine::Vector3{};
        effectPlayManager->PlayEffect("Power", self, true);
        effectPlayManager->PlayEffect("ThudIndicate", self, true);
        // The mark is started at the boss and then moved under the target, where it stays until
        // the leap ends.
        if (engine::SceneObject* mark = effectPlayManager->GetEffect("ThudIndicate"))
            if (engine::Transform* at = m_skillTarget->GetTransform())
                mark->GetTransform().Position(at->Position());
        m_skillTimer = 0.0f;
    }
}

void EnemyWrestler::OnReleaseSkillBegin() {
    Enemy::OnReleaseSkillBegin();
    const SkillRecord* skill = CurrentSkill();
    if (!skill || m_releaseSkillState != ReleaseSkillState::Ready || skill->type != SkillType::Grab ||
        !m_skillTarget)
        return;
    EnemyKind::PointEffectAt(*this, "AttackIndicate", m_skillTarget);
    if (engine::SceneObject* mark =
            effectPlayManager ? effectPlayManager->GetEffect("AttackIndicate") : nullptr)
        if (engine::Transform* self = GetTransform()) {
            engine::Vector3 f = mark->GetTransform().Forward();
            // Flattened so that the body turns without tilting. A direction that points straight
            // up or down has no ground part left, and the length test skips it.
            f.y = 0.0f;
            if (f.x * f.x + f.z * f.z > 1e-8f) self->Forward(f);
        }
}

void EnemyWrestler::OnReleaseSkillUpdate() {
    Enemy::OnReleaseSkillUpdate();
    const SkillRecord* skill = CurrentSkill();
    if (!skill || m_releaseSkillState != ReleaseSkillState::Release) return;
    if (skill->type == SkillType::Jump) return;
    if (skill->type == SkillType::Grab) {
        // The grab stays in its release step until it has caught somebody.
        if (m_grabList.empty()) return;
        if (HasNavigation()) StopNav(true);
        StateToGnaw();
        return;
    }
    engine::Log::Warning("WARNING!! no current skill type.");
}

void EnemyWrestler::OnReleaseSkillToEnd() {
    Enemy::OnReleaseSkillToEnd();
    EnemyKind::LandAfterLeap(*this);
    const SkillRecord* skill = CurrentSkill();
    if (skill && m_releaseSkillState == ReleaseSkillState::End && skill->type == SkillType::Jump) {
        EnemyKind::StopEffect(*this, "ThudIndicate");
        EnemyKind::Effect(*this, "Thud");
    }
}

void EnemyWrestler::StateToGnaw() {
    if (!skillInfos || skillInfos->list.empty() || m_grabList.empty()) return;
    const SkillRecord& last = skillInfos->list.back();
    // The bite no longer counts as a drawn skill. The row is therefore taken from the list itself
    // and not from CurrentSkill.
    currentSkill = -1;
    SetAttackCollider(false, ColliderType::Grab, -1);
    Character* victim = m_grabList.front();
    // The bite hurts with the last row's own damage, not the level-scaled skill damage.
    if (skillHitInfo) {
        // Both ends of the section are equal, so the damage has no spread.
        skillHitInfo->damage = MakeSection(last.damage, last.damage);
        skillHitInfo->percentDamage = last.percentDamage;
    }
    auto gnaw = std::dynamic_pointer_cast<AIStateSkillGnaw>(GetAIState("SkillGnaw"));
    if (!gnaw) return;
    // Row and victim are handed over before the switch, so the state has them when it is entered.
    gnaw->SetSkillInfo(last, victim);
    SwitchFSM(gnaw);
    // A raging victim is bitten but not held still. Any other is stopped, through its navigation
    // if it has one and through m_move if not, and is put into Idle.
    if (!victim || victim->isRage()) return;
    if (victim->HasNavigation()) {
        victim->StopNav(true);
    } else {
        victim->m_move = false;
    }
    victim->animLowerBody = victim->GetAnimationName("Idle", 1);
    victim->AnimationCrossFade(victim->animLowerBody, true, false, 0.2f);
}

}  // namespace VornQel
