/*
 * Runs a boss that leaps, dashes and shoots ice balls from a pool built once in SetUpBoss. The
 * skill steps themselves are left to Enemy: each override calls the base hook first and then,
 * going by the row's type and the release state that hook left, starts or stops the matching
 * effects. EmitBall and ThrowBall are reached by name through InvokeMethod, and both draw from the
 * same pool by way of EmitIceBall.
 */
#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyBosses.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayManager.h"
#include "combat/SpecialHitInfo.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace VornQel {

using Phase = AIState::AIPhase;

// Sets the pace, the muzzle, the stun and the ice balls. The pace is the base speed times a random
// factor around 1: a spread of 0.1 would give between 0.9 and 1.1 times the speed.
void EnemyHaoke::SetUpBoss() {
    // Each ice boss walks at a pace of its own.
    SetNavSpeed(baseAttribute.moveSpeed * (1.0f + engine::Random::Range(-kNavSpread, kNavSpread)));
    m_emitBallPosition = EnemyKind::Muzzle(*this, "EmitPosition");
    auto stun = std::make_shared<SpecialHitInfo>();
    stun->time = 1.0f;
    stun->disposable = false;
    // The stun belongs to the boss's own hit record. The ice balls have records of their own, and
    // the pool builder copies just damage numbers into them.
    if (hitInfo) hitInfo->AddSpecialHit(Defined::SPECIAL_HIT_TYPE::STUN, stun);
    CreateBulletBuffer();
}

void EnemyHaoke::CreateBulletBuffer() {
    m_iceBallBuffer = EnemyKind::BuildBulletPool(*this, 38, kIceBalls, kIceBallSpeed, true, m_bullets);
    auto data = DataCenter::Conf().GetBulletDataByIndex(38);
    for (const auto& bullet : m_bullets) {
        bullet->hitInfo->bSkill = true;
        // Replaces the damage that the pool builder copied from the boss. Both ends are the same,
        // so an ice ball has no damage spread.
        bullet->hitInfo->damage = MakeSection(kIceBallDamage, kIceBallDamage);
        if (data) bullet->hitInfo->hitEffect = static_cast<Defined::EFFECT_TYPE>(data->hitType);
    }
    // The bullets hang under one holder made by the pool builder, so the parent of the first is
    // the parent of them all. Without a bullet template the list is empty and nothing is renamed.
    if (!m_bullets.empty())
        if (engine::Transform* holder = m_bullets.front()->GetSceneObject()->GetTransform().Parent())
            holder->GetObject().Name("HaoKeSkillBullet");
}

void EnemyHaoke::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    EnemyKind::BossCountDown(*this, m_skillTimer);
}

void EnemyHaoke::OnDeath() {
    Enemy::OnDeath();
    // Death can come in the middle of a skill, before OnReleaseSkillToEnd has had a chance to stop
    // these two effects.
    EnemyKind::StopEffect(*this, "ThudIndicate");
    EnemyKind::StopEffect(*this, "Dash");
}

void EnemyHaoke::OnMelee(Phase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyHaoke::OnSpecialAttack(Phase phase) {
    switch (phase) {
        case Phase::Enter:
            // The shared helper is used for drawing the row alone. The way back, including the
            // reset of m_skillTimer, runs through ReturnWhenSkillOver below.
            EnemyKind::BossSpecialAttack(*this, phase);
            break;
        case Phase::Update:
            EnemyKind::ReturnWhenSkillOver(*this);
            break;
        case Phase::Exit:
            shootAble = false;
            break;
    }
}

void EnemyHaoke::OnReleaseSkillToBegin() {
    Enemy::OnReleaseSkillToBegin();
    // A non-null result means that the row is in Ready and m_skillTarget is set, which is why the
    // leap code below uses the target without a test.
    const SkillRecord* skill = EnemyKind::ReadyAtTarget(*this);
    // A leap readied: the thud indicator on the target and the power effect at the boss.
    if (skill && skill->type == SkillType::Jump && effectPlayManager) {
        effectPlayManager->PlayEffect("ThudIndicate", m_skillTargetPos, true);
        if (engine::SceneObject* mark = effectPlayManager->GetEffect("ThudIndicate"))
            if (engine::Transform* at = m_skillTarget->GetTransform())
                mark->GetTransform().Position(at->Position());
        const engine::Vector3 self = GetTransform() ? GetTransform()->Position() : engine::Vector3{};
        effectPlayManager->PlayEffect("Power", self, true);
        // The cool-down starts over as soon as the leap is readied.
        m_skillTimer = 0.0f;
    }
}

void EnemyHaoke::OnReleaseSkillBegin() {
    Enemy::OnReleaseSkillBegin();
    EnemyKind::PointDashIndicator(*this);
}

void EnemyHaoke::OnReleaseSkillToUpdate() {
    Enemy::OnReleaseSkillToUpdate();
    const SkillRecord* skill = CurrentSkill();
    // The state is tested after the base call, so the effect starts just for a dash that has
    // really reached Release.
    if (skill && m_releaseSkillState == ReleaseSkillState::Release && skill->type == SkillType::Dash)
        EnemyKind::Effect(*this, "Dash");
}

void EnemyHaoke::OnReleaseSkillUpdate() {
    Enemy::OnReleaseSkillUpdate();
    const SkillRecord* skill = CurrentSkill();
    if (skill && m_releaseSkillState == ReleaseSkillState::Release &&
        (skill->type == SkillType::Throw || skill->type == SkillType::Grab))
        engine::Log::Warning("WARNING!! no current skill type.");
}

void EnemyHaoke::OnReleaseSkillToEnd() {
    Enemy::OnReleaseSkillToEnd();
    // Landing comes before the checks below, because it also applies when the row is already in
    // Over, where this method would return early.
    EnemyKind::LandAfterLeap(*this);
    const SkillRecord* skill = CurrentSkill();
    if (!skill || m_releaseSkillState != ReleaseSkillState::End) return;
    if (skill->type == SkillType::Dash) EnemyKind::StopEffect(*this, "Dash");
    if (skill->type == SkillType::Jump) EnemyKind::StopEffect(*this, "ThudIndicate");
}

// Fires a full ring with equal angles: 12 balls would stand 30 degrees apart. The pool is built
// with this same number, so one ring asks for as many balls as the pool was sized for.
void EnemyHaoke::EmitBall() {
    engine::SceneObject* point = m_emitBallPosition.Get();
    if (!point) return;
    // The ring is fixed in the world, whichever way the boss faces.
    for (int i = 0; i < kIceBalls; ++i)
        EmitIceBall(kIceBallLife, point->GetTransform().Position(),
                    EnemyKind::Yaw(static_cast<float>(i) * 360.0f / static_cast<float>(kIceBalls)));
}

void EnemyHaoke::ThrowBall() {
    engine::SceneObject* point = m_emitBallPosition.Get();
    engine::Transform* self = GetTransform();
    // A single ball flies where the boss faces, unlike the ring.
    if (point && self) EmitIceBall(kIceBallLife, point->GetTransform().Position(), self->Rotation());
}

void EnemyHaoke::EmitIceBall(float distanceLife, const engine::Vector3& firePoint,
                             const engine::Quaternion& rotation) {
    Bullet* ball = EnemyKind::NextBullet(m_iceBallBuffer);
    // With no ball to be had the shot is dropped.
    if (!ball) return;
    // The layer follows the boss's side at the moment of firing, so the pooled ball gets it anew
    // for each shot.
    ball->Layer(clique == Clique::Computer ? GameLayer::BulletCollideEnemy : GameLayer::BulletCollideAlly);
    ball->SetBullet(this, firePoint, rotation);
    ball->Emit(distanceLife);
}

bool EnemyHaoke::InvokeMethod(const std::string& methodName) {
    if (methodName == "EmitBall") {
        EmitBall();
    } else if (methodName == "ThrowBall") {
        ThrowBall();
    } else {
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

}  // namespace VornQel
