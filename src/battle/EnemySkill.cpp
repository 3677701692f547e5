// The enemy's skill check and the four-step release cycle (ready, release, end, over) that the kinds
// extend.
#include <cmath>

#include "battle/Enemy.h"
#include "battle/EnemySkills.h"
#include "battle/GameBattle.h"
#include "data/DataCenter.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace VornQel {

// Decides when an enemy may use a skill and then drives that skill from wind-up to finish. A due
// check resets the caller's timer and answers yes or no, and UseSkill starts the chosen skill.
// From there updateSkills must be called repeatedly, since each call runs only the handler for the
// current state. The OnReleaseSkillTo... methods enter a state and set up its animation, target or
// collider, while the matching Begin, Update and End handlers poll for the moment to move on.
// FinishSkill closes the cycle, whichever path led there.
bool Enemy::CheckUseSkill(float& time) {
    if (time < m_useSkillCD) return false;
    // Every (interval + 2)-th due check is a sure use.
    time = 0.0f;
    // The timer is already reset here, so a failed roll also costs a full cooldown. With an
    // interval of 3 the counter runs 0, 1, 2, 3, 4 and back to 0; the check that finds 0 succeeds
    // without a roll, and the other four depend on the odds.
    const int c = m_usedSkillCount;
    m_usedSkillCount = c > DataConf::s_statics.enemyRandomSkillInterval ? 0 : c + 1;
    if (c == 0) return true;
    return static_cast<float>(engine::Random::Range(0, 100)) < DataConf::s_statics.enemyRandomSkillOdds;
}

void Enemy::UseSkill(int skillId) {
    // A missing skill list or an index outside it is ignored before any state changes, so a bad id
    // leaves a running skill untouched.
    if (!skillInfos || skillId < 0 || skillId >= static_cast<int>(skillInfos->list.size())) return;
    SkillStart();
    currentSkill = skillId;
    OnReleaseSkillToBegin();
}

void Enemy::updateSkills() {
    if (!CurrentSkill()) return;
    switch (m_releaseSkillState) {
        case ReleaseSkillState::Ready:
            OnReleaseSkillBegin();
            break;
        case ReleaseSkillState::Release:
            OnReleaseSkillUpdate();
            break;
        case ReleaseSkillState::End:
            OnReleaseSkillEnd();
            break;
        case ReleaseSkillState::Over:
            break;
    }
}

void Enemy::OnReleaseSkillToBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    m_releaseSkillState = ReleaseSkillState::Ready;
    // Without a ready animation there is nothing to wait for, so the release step is entered
    // within the same call.
    if (skill->animReady.empty()) {
        OnReleaseSkillToUpdate();
        return;
    }
    m_bRage = true;
    AnimationCrossFade(skill->animReady, false, false, 0.2f);
    m_skillTimer = 0.0f;
    GameBattle* battle = GameBattle::Instance();
    // A locked target wins over the nearest one, and the result is null when there is neither a
    // lock nor a battle.
    auto nearest = [&]() -> QelActiveObject* {
        if (lockedTarget) return lockedTarget;
        return battle ? battle->GetNearestObjFromTargetList(this) : nullptr;
    };
    switch (skill->type) {
        case SkillType::Dash:
        case SkillType::Grab:
            m_skillTarget = nearest();
            m_bRage = true;
            break;
        case SkillType::Jump:
            m_skillTarget = nearest();
            if (m_skillTarget && m_skillTarget->GetTransform()) {
                // The position is stored during the wind-up, so the leap goes to where the target
                // stood then, even if it walks away before the release.
                m_skillTargetPos = m_skillTarget->GetTransform()->Position();
                LookAt(*m_skillTarget->GetTransform());
            }
            break;
        // A throw takes only the locked target and never falls back to the nearest, so the target
        // may be null.
        case SkillType::Throw:
            m_skillTarget = lockedTarget;
            break;
        default:
            break;
    }
}

void Enemy::OnReleaseSkillBegin() {
    const SkillRecord* skill = CurrentSkill();
    if (skill && !AnimationPlaying(skill->animReady)) OnReleaseSkillToUpdate();
}

void Enemy::OnReleaseSkillToUpdate() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    m_releaseSkillState = ReleaseSkillState::Release;
    // OnReleaseSkillToEnd tests the same field and finishes at once, so a skill without a process
    // animation never switches on a collider or fills in hit info.
    if (skill->animProcess.empty()) {
        OnReleaseSkillToEnd();
        return;
    }
    AnimationCrossFade(skill->animProcess, true, false, 0.1f);
    switch (skill->type) {
        case SkillType::Grab:
            SetAttackCollider(true, AttackCollider::AttackColliderType::Grab, -1);
            UpdateAnimationSpeed(skill->animProcess, skill->speed);
            break;
        case SkillType::Jump:
            if (m_skillTarget)
                if (engine::Transform* self = GetTransform()) {
                    const engine::Vector3 p = self->Position();
                    // The offset is kept at full length, because its horizontal size is weighed
                    // against the vertical speed when OnReleaseSkillUpdate works out the slope of
                    // the leap.
                    m_skillMoveDir = {m_skillTargetPos.x - p.x, m_skillTargetPos.y - p.y,
                                      m_skillTargetPos.z - p.z};
                    m_skillTargetHorizDis =
                        std::sqrt(m_skillMoveDir.x * m_skillMoveDir.x + m_skillMoveDir.z * m_skillMoveDir.z);
                    SpeedY(16.0f);
                    // Height is dropped from the facing so that the enemy stays upright when the
                    // target is higher or lower.
                    self->Forward({m_skillMoveDir.x, 0.0f, m_skillMoveDir.z});
                }
            break;
        case SkillType::Dash:
            SetAttackCollider(true, AttackCollider::AttackColliderType::Dash, -1);
            UpdateAnimationSpeed(skill->animProcess, skill->speed);
            break;
        default:
            break;
    }
    SetSkillHitInfo();
}

void Enemy::OnReleaseSkillUpdate() {
    const SkillRecord* skill = CurrentSkill();
    engine::Transform* self = GetTransform();
    if (!skill || !self) return;
    const float dt = engine::Clock::DeltaTime();
    switch (skill->type) {
        case SkillType::Dash:
        case SkillType::Grab:
            // Only time spent in the release step counts. With a speed of 8 and a time of 1.5 the
            // enemy covers about 12 units; the frame that reaches the limit ends the skill without
            // moving.
            m_skillTimer += dt;
            if (m_skillTimer >= skill->time) {
                OnReleaseSkillToEnd();
            } else if (m_characterController) {
                const engine::Vector3 f = self->Forward();
                self->Position(self->Position() + f * (skill->speed * dt));
            }
            break;
        case SkillType::Jump: {
            if (!m_characterController) break;
            engine::Vector3 v{m_skillMoveDir.x, SpeedY(), m_skillMoveDir.z};
            const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            // Dividing by the length fixes the pace at 25 units a second along the slope. For a
            // target 12 units away and a vertical speed of 16 the length is 20, giving 15 units a
            // second across and 20 up.
            if (len > 0.0f) self->Position(self->Position() + v * (25.0f * dt / len));
            // The prefix keeps the underscore, so "jump_b" leads to "jump_c" and "jump_d". A name
            // without an underscore is used whole.
            const std::size_t cut = skill->animProcess.find('_');
            const std::string prefix =
                cut == std::string::npos ? skill->animProcess : skill->animProcess.substr(0, cut + 1);
            const engine::Vector3 p = self->Position();
            if (SpeedY() > 0.0f) {
                const float dx = m_skillTargetPos.x - p.x;
                const float dz = m_skillTargetPos.z - p.z;
                // Halfway across, the vertical speed changes sign, which makes the descent as
                // steep as the climb. A 12 unit leap turns once 6 units or fewer remain.
                if (std::sqrt(dx * dx + dz * dz) <= m_skillTargetHorizDis * 0.5f) {
                    m_speedY = -m_speedY;
                    if (HasAnimation(prefix + "c")) AnimationPlay(prefix + "c", false, false);
                }
            } else {
                // The "d" clip waits until the "c" clip has stopped, and the last test keeps it
                // from being restarted every frame.
                if (HasAnimation(prefix + "c") && !AnimationPlaying(prefix + "c") &&
                    !AnimationPlaying(prefix + "d"))
                    AnimationCrossFade(prefix + "d", true, false, 0.1f);
                // Landing is tested only on the way down; otherwise a leap starting below height 2
                // would end on its first frame.
                if (p.y < 2.0f) {
                    m_speedY = 0.0f;
                    OnReleaseSkillToEnd();
                }
            }
            break;
        }
        default:
            break;
    }
}

void Enemy::FinishSkill() {
    // The skill index and state are cleared before SkillEnd runs, so that call already sees the
    // enemy with no skill in progress.
    currentSkill = -1;
    m_bRage = false;
    m_releaseSkillState = ReleaseSkillState::Over;
    SkillEnd();
}

void Enemy::OnReleaseSkillToEnd() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill) return;
    m_releaseSkillState = ReleaseSkillState::End;
    if (skill->animProcess.empty()) {
        FinishSkill();
        return;
    }
    AnimationCrossFade(skill->animEnd, false, false, 0.2f);
    switch (skill->type) {
        case SkillType::Dash:
            // This undoes the switch-on made in OnReleaseSkillToUpdate, so the hit area is off
            // while the end animation plays.
            SetAttackCollider(false, AttackCollider::AttackColliderType::Dash, -1);
            break;
        case SkillType::Grab:
            SetAttackCollider(false, AttackCollider::AttackColliderType::Grab, -1);
            break;
        case SkillType::Jump:
            if (engine::NavAgent* agent = m_navMeshAgent.Get()) {
                // The agent is enabled before navigation resumes, and both steps are skipped if it
                // no longer exists.
                agent->Enabled(true);
                ResumeNav();
            }
            if (engine::CharacterController* cc = m_characterController.Get()) cc->Enabled(true);
            break;
        default:
            break;
    }
}

void Enemy::OnReleaseSkillEnd() {
    const SkillRecord* skill = CurrentSkill();
    // The skill counts as in use until the end animation stops playing.
    if (skill && !AnimationPlaying(skill->animEnd)) FinishSkill();
}

void Enemy::SetSkillHitInfo() {
    const SkillRecord* skill = CurrentSkill();
    if (!skill || !skillHitInfo) return;
    const float d = skill->damage;
    const float l = static_cast<float>(SelectedLevel() - 1);
    skillHitInfo->repelDistance = MakeSection(skill->repelDis, skill->repelDis);
    skillHitInfo->repelTime = skill->repelTime;
    // Each level above the first adds 1 to the low end and 3 to the high end. Damage 20 at level 5
    // gives 24 to 32; at level 1 both ends are 20.
    skillHitInfo->damage = MakeSection(d + l, d + 3.0f * l);
    // Elite scaling must come before the critical value, which is built from the scaled low end.
    // Rank1 turns 24 to 32 into 60 to 80, and a critDamage of 0.5 then gives 90.
    SetEliteSkillAttribute();
    skillHitInfo->critDamage = skillHitInfo->damage->left + skillHitInfo->damage->left * critDamage;
    skillHitInfo->percentDamage = skill->percentDamage;
}

// Multiplies whatever range is stored, so a second call without a rebuild would scale it twice.
// SetSkillHitInfo checks the hit info and sets a fresh range just before calling; this method
// checks neither. Other elite types keep the range unchanged.
void Enemy::SetEliteSkillAttribute() {
    float f = 1.0f;
    switch (eliteType) {
        case EnemyEliteType::Rank1:
            f = 2.5f;
            break;
        case EnemyEliteType::Rank2:
            f = 5.0f;
            break;
        case EnemyEliteType::Rank3:
            f = 10.0f;
            break;
        default:
            return;
    }
    const NumberSection<float> d = *skillHitInfo->damage;
    skillHitInfo->damage = MakeSection(d.left * f, d.right * f);
}

}  // namespace VornQel
