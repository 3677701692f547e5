/*
 * Runs an enemy with two gun attacks: a pistol round from a bullet pool, and a special shot that
 * traces three rays and hits heroes directly. Initialize lets the base class set up first, then
 * builds both pools and finds the muzzle that both attacks fire from. Named calls arriving through
 * InvokeMethod start GunShoot or SniperShoot, while OnSpecialAttack handles only the pose, the aim
 * and the flags around the shot. The bullet seen in the special shot is launched without a hit
 * record; damage, stun and slow come from the ray results.
 */
#include <algorithm>

#include "battle/BattleInterfaces.h"
#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "battle/QelObjectStub.h"
#include "characters/EnemyCharacters.h"
#include "combat/Buff.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayManager.h"
#include "combat/SpecialHitInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void EnemyCowboy::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                             const engine::Vector3& position, const engine::Quaternion& rotation, int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    // Its swing is a revolver shot.
    EnemyKind::BigFrame(*this, kMeleeRange, kShootRange);
    SetBullet();
    m_shootPoint = EnemyKind::Muzzle(*this, "ShootPoint");
}

void EnemyCowboy::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    EnemyKind::CountDown(*this);
}

// Names not matched here go on to the base class and its answer is returned, so a new named call
// needs its own branch before the last one.
bool EnemyCowboy::InvokeMethod(const std::string& methodName) {
    if (methodName == "GunShoot") {
        GunShoot();
    } else if (methodName == "SniperShoot") {
        SniperShoot();
    } else {
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

void EnemyCowboy::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    EnemyKind::PlaceModel(*this, position, rotation);
}

// The pools stay apart so that EmitBullet draws only pistol rounds and SniperShoot only sniper
// rounds, though both calls are given the same m_bullets.
void EnemyCowboy::SetBullet() {
    m_bulletBuffer = EnemyKind::BuildBulletPool(*this, static_cast<int>(Bullet::BULLET_TYPE::PISTOL_COLLIDE),
                                                6, 6.5f, true, m_bullets);
    m_sniperBulletBuffer = EnemyKind::BuildBulletPool(*this, static_cast<int>(Bullet::BULLET_TYPE::SNIPER), 2,
                                                      60.0f, true, m_bullets);
}

Bullet* EnemyCowboy::GetBulletFromBuffer() { return EnemyKind::NextBullet(m_bulletBuffer); }

void EnemyCowboy::EmitBullet(float distanceLife) {
    // Played before the checks, so the flash shows even when no bullet or muzzle can be had.
    if (effectPlayManager) effectPlayManager->PlayEffect("Fire", true);
    Bullet* bullet = GetBulletFromBuffer();
    engine::SceneObject* muzzle = m_shootPoint.Get();
    if (!bullet || !muzzle) return;
    EnemyKind::Launch(*this, *bullet, GetHitInfo(), muzzle->GetTransform().Position(),
                      muzzle->GetTransform().Rotation(), distanceLife);
}

void EnemyCowboy::OnSpecialAttack(AIState::AIPhase phase) {
    switch (phase) {
        case AIState::AIPhase::Enter:
            m_lockTargetTime = 0.0f;
            m_bRage = true;
            skillAttack = true;
            EnemyKind::PlayOnce(*this, "Attack_Special_01_A", 0.1f);
            // Index 0 stands only for the length of the SetSkillHitInfo call; it goes back to -1
            // so that later code does not find a skill selected.
            currentSkill = 0;
            SetSkillHitInfo();
            currentSkill = -1;
            if (effectPlayManager) effectPlayManager->PlayEffect("AttackIndicate", true);
            break;
        case AIState::AIPhase::Update:
            // The clip decides how long the state lasts. Aiming happens only while it still plays,
            // so a clip shorter than 1.5 seconds also ends the tracking early.
            if (!EnemyKind::LowerBodyPlaying(*this)) {
                ChangeToDefaultAIState();
            } else if (lockedTarget && lockedTarget->GetTransform() && m_lockTargetTime < 1.5f) {
                // After a second and a half its aim is fixed.
                m_lockTargetTime += engine::Clock::DeltaTime();
                LookAt(*lockedTarget->GetTransform());
            }
            break;
        case AIState::AIPhase::Exit:
            // Each exit takes one shot off the count, and the flags are cleared only when none is
            // left. With a count of 2, the first exit leaves 1 and keeps the rage; the second
            // reaches 0 and ends it.
            m_sniperCount -= 1;
            if (m_sniperCount > 0) break;
            shootAble = false;
            skillAttack = false;
            m_bRage = false;
            break;
    }
}

// Works in two passes: the rays first collect the struck objects, then one hit record is handed to
// each hero among them. A shot that strikes nobody returns before a record is built or a chance is
// rolled.
void EnemyCowboy::SniperShoot() {
    if (effectPlayManager) effectPlayManager->PlayEffect("Fire_02", true);
    engine::SceneObject* muzzle = m_shootPoint.Get();
    if (!muzzle) return;
    const engine::Transform& point = muzzle->GetTransform();
    const engine::Vector3 forward = point.Forward();
    std::vector<engine::SceneObject*> struck;
    for (int i = -1; i <= 1; ++i) {
        // Three parallel rays half a unit apart; the stage cuts each short.
        const engine::Vector3 origin =
            point.Position() + point.Rotation() * engine::Vector3{0.5f * i, 0.0f, 0.0f};
        // A wall 8 units ahead of the middle ray cuts its length to 8, so a hero standing behind
        // it is out of reach of the second cast.
        float length = kSniperLength;
        engine::RaycastHit wall;
        if (engine::Physics::Raycast(origin, forward, wall, kSniperLength, GameLayer::BitStage))
            length = (wall.point - point.Position()).Magnitude();
        // Only the middle ray shows a bullet. It flies as far as that ray was cut and gets null
        // for its hit record, because the hits are dealt below.
        if (i == 0)
            if (Bullet* bullet = EnemyKind::NextBullet(m_sniperBulletBuffer))
                EnemyKind::Launch(*this, *bullet, nullptr, point.Position(), point.Rotation(), length);
        for (const engine::RaycastHit& hit :
             engine::Physics::RaycastAll(origin, forward, length, GameLayer::BitPlayer))
            if (engine::SceneObject* o = hit.Object();
                o && std::find(struck.begin(), struck.end(), o) == struck.end())
                struck.push_back(o);
    }
    if (struck.empty()) return;
    // One record for every hero of this shot: the stun and the slow come to all of them or to none.
    const SkillRecord* row = skillInfos && !skillInfos->list.empty() ? &skillInfos->list.front() : nullptr;
    auto record = std::make_shared<HitInfo>();
    // Without a skill row the shot still lands, with zero damage, zero repel distance and a repel
    // time of 0.2.
    const float damage = row ? row->damage : 0.0f;
    const float repel = row ? row->repelDis : 0.0f;
    record->damage = MakeSection(damage, damage);
    record->repelTime = row ? row->repelTime : 0.2f;
    record->repelDistance = MakeSection(repel, repel);
    record->source = this;
    std::shared_ptr<Buff> slow;
    // The roll is made before the loop over the heroes; inside it, each hero would get a chance of
    // its own.
    if (engine::Random::Range(0, 100) < 30) {
        record->specialHit[Defined::SPECIAL_HIT_TYPE::STUN] =
            std::make_shared<SpecialHitInfo>(MakeSection(0.0f, 0.0f), 12.0f, false);
        slow = std::make_shared<Buff>(Buff::AffectType::MoveSpeed, -0.3f, 5.0f, 5.0f,
                                      Buff::CalcType::Percentage, 0.0f);
    }
    engine::Transform* self = GetTransform();
    std::vector<QelActiveObject*> hit;
    for (engine::SceneObject* o : struck) {
        auto* target = QelObjectStub::GetObject<QelActiveObject>(o);
        // A hero with several colliders on the rays is still hit once.
        if (!target || !target->GetTransform() || std::find(hit.begin(), hit.end(), target) != hit.end())
            continue;
        hit.push_back(target);
        // All heroes share the record, so direction and hit point must be rewritten before each
        // OnHit, or a hero would be pushed along the line of the one before. The direction points
        // from this enemy to the hero.
        const engine::Vector3 at = target->GetTransform()->Position();
        if (self) record->repelDirection = at - self->Position();
        record->hitPoint = at;
        target->OnHit(record);
        if (slow)
            if (IBuffManager* buffs = target->GetBuffManager()) buffs->AddBuff(slow, -1);
    }
}

}  // namespace VornQel
