/*
 * Runs an enemy with a three-way bullet volley and a sweeping laser. OnSpecialAttack takes the
 * laser through stages of its own, kept in m_laserPhase: wind-up, then charge and sweep, then a
 * closing clip. During the sweep Update turns the body between two stored rotations, while
 * LaserShoot fits the beam to the stage and renews its attack volumes. Initialize must have found
 * the laser point and the beam beforehand, since LaserShoot does nothing without them. The purple
 * kind differs only in its beam, impact and bullet record.
 */
#include <algorithm>

#include "battle/EnemySkills.h"
#include "battle/GameLayer.h"
#include "characters/EnemyCharacters.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"

namespace VornQel {

void EnemyDeadLight::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                const engine::Vector3& position, const engine::Quaternion& rotation,
                                int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    // Its swing is a three-way volley.
    EnemyKind::AddMelee(*this, kMeleeRange);
    EnemyKind::AddSpecialAttack(*this);
    shootRange = kShootRange;
    shootAble = false;
    m_shootPoint = EnemyKind::Muzzle(*this, "ShootPoint");
    m_laserPoint = EnemyKind::Muzzle(*this, "LaserPoint");
    const bool purple = enemyType == EnemyType::DeadLight_Purple;
    // The beam and its impact lie anywhere below the model.
    engine::Transform* model = ModelTransform();
    engine::Transform* laser = model ? model->FindInChildren(purple ? "DeathLight_Attack_2_Z_Bullet"
                                                                    : "DeathLight_Attack_2_G_Bullet")
                                     : nullptr;
    engine::Transform* hit = model ? model->FindInChildren(purple ? "DeathLight_Attack_2_Z_Attack"
                                                                  : "DeathLight_Attack_2_G_Attack")
                                   : nullptr;
    m_laserBullet = laser ? &laser->GetObject() : nullptr;
    m_laserHitEffect = hit ? &hit->GetObject() : nullptr;
    // The gap in z between the beam and the laser point is measured once here, and LaserShoot
    // corrects its lengths with it. Both beam and impact start hidden.
    if (engine::SceneObject* beam = m_laserBullet.Get()) {
        if (engine::SceneObject* point = m_laserPoint.Get())
            m_laserReviseDistance = beam->GetTransform().Position().z - point->GetTransform().Position().z;
        beam->SetActive(false);
    }
    if (engine::SceneObject* impact = m_laserHitEffect.Get()) impact->SetActive(false);
    SetBullet();
    isBig = true;
}

void EnemyDeadLight::LoadResources() {
    Enemy::LoadResources();
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::ZOMBIE_NURSE_DAMAGE_VENOM,
                                                              3, -1);
}

void EnemyDeadLight::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    // Checked after the base update, so an enemy no longer alive by then neither changes state nor
    // goes on turning.
    if (!Alive()) return;
    if (EnemyKind::CountDown(*this)) {
        // A swing in progress is not cut off by the change to shooting; having no current state at
        // all counts as free to shoot.
        const auto& state = GetCurrentAIState();
        if (!state || state->name != "Melee") SwitchFSM(GetAIState("Shoot"));
    }
    // The share of the turn is the elapsed time over kSweepTime, held at 1. From yaw 0 to 90, half
    // of kSweepTime gives 45; once the time is up the body stays at the target until m_laserRotate
    // is cleared.
    if (!m_laserRotate) return;
    if (engine::Transform* self = GetTransform())
        self->Rotation(engine::Quaternion::Slerp(m_laserStartRotation, m_laserTargetRotation,
                                                 std::min(m_laserRotateTime / kSweepTime, 1.0f)));
    m_laserRotateTime += engine::Clock::DeltaTime();
}

void EnemyDeadLight::OnMelee(AIState::AIPhase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

bool EnemyDeadLight::InvokeMethod(const std::string& methodName) {
    if (methodName == "GunShoot") {
        GunShoot();
        return true;
    }
    return Enemy::InvokeMethod(methodName);
}

void EnemyDeadLight::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    EnemyKind::PlaceModel(*this, position, rotation);
}

void EnemyDeadLight::SetBullet() {
    const auto record = enemyType == EnemyType::DeadLight_Purple
                            ? Bullet::BULLET_TYPE::DeadLight_Attack_Purple
                            : Bullet::BULLET_TYPE::DeadLight_Attack;
    m_bulletBuffer = EnemyKind::BuildBulletPool(*this, static_cast<int>(record), 9, 6.5f, true, m_bullets);
}

Bullet* EnemyDeadLight::GetBulletFromBuffer() { return EnemyKind::NextBullet(m_bulletBuffer); }

void EnemyDeadLight::EmitBullet(float distanceLife) {
    if (effectPlayManager) effectPlayManager->PlayEffect("Fire", true);
    engine::SceneObject* muzzle = m_shootPoint.Get();
    if (!muzzle) return;
    const engine::Transform& point = muzzle->GetTransform();
    // Only the muzzle's yaw is used, so the volley flies level even if the muzzle is tilted. A yaw
    // of 90 gives bullets at 60, 90 and 120 degrees.
    const float yaw = point.EulerAngles().y;
    for (float spread : {-30.0f, 0.0f, 30.0f}) {
        Bullet* bullet = GetBulletFromBuffer();
        // A missing bullet costs one shot of the volley, not the rest of it.
        if (!bullet) continue;
        EnemyKind::Launch(*this, *bullet, nullptr, point.Position(),
                          engine::Quaternion::Euler(0.0f, yaw + spread, 0.0f), distanceLife);
    }
}

void EnemyDeadLight::OnSpecialAttack(AIState::AIPhase phase) {
    engine::Transform* self = GetTransform();
    auto face = [&] {
        if (lockedTarget && lockedTarget->GetTransform()) LookAt(*lockedTarget->GetTransform());
    };
    switch (phase) {
        case AIState::AIPhase::Enter:
            m_bRage = true;
            skillAttack = true;
            EnemyKind::PlayOnce(*this, "Attack_Special_01_A", 0.1f);
            // The laser stage is separate from the phase passed in: it is set back here and moved
            // on by the Update part below. Without this a second laser attack would begin in the
            // closing stage left by the first.
            m_laserPhase = AIState::AIPhase::Enter;
            currentSkill = 0;
            SetSkillHitInfo();
            currentSkill = -1;
            return;
        case AIState::AIPhase::Exit:
            // Cleared here too because the state may be left in mid-sweep, and Update would
            // otherwise keep turning the body.
            m_laserRotate = false;
            m_laserCharging = false;
            shootAble = false;
            skillAttack = false;
            m_bRage = false;
            return;
        case AIState::AIPhase::Update:
            break;
    }
    if (m_laserPhase == AIState::AIPhase::Enter) {
        face();
        // The wind-up follows the target until its clip ends; only then does the charge clock
        // start from zero.
        if (EnemyKind::LowerBodyPlaying(*this)) return;
        m_laserShootingTime = 0.0f;
        m_laserCharging = true;
        animLowerBody = GetAnimationName("Attack_Special_01_B", 1);
        AnimationCrossFade(animLowerBody, true, false, 0.1f);
        m_laserPhase = AIState::AIPhase::Update;
        if (effectPlayManager) {
            effectPlayManager->PlayEffect("Attack", true);
            effectPlayManager->PlayEffect("Attack_02", true);
        }
    } else if (m_laserPhase == AIState::AIPhase::Update) {
        // One clock serves the whole stage: the target is followed up to kAimTime, the beam fires
        // at kChargeTime and stops at kLaserEnd. It is not reset when the beam fires, so kLaserEnd
        // counts from the start of the charge.
        m_laserShootingTime += engine::Clock::DeltaTime();
        if (m_laserCharging) {
            if (m_laserShootingTime <= kAimTime) face();
            if (m_laserShootingTime < kChargeTime || !self) return;
            // The sweep: a quarter turn to one side from where it aims now.
            m_laserCharging = false;
            m_laserRotate = true;
            m_laserRotateTime = 0.0f;
            m_laserStartRotation = self->Rotation();
            // From a yaw of 30 the target becomes -60 or 120. Start and target are both stored
            // now, so the sweep no longer depends on where the hero goes.
            const float turn = engine::Random::Range(0, 100) < 50 ? -90.0f : 90.0f;
            m_laserTargetRotation = engine::Quaternion::Euler(0.0f, self->EulerAngles().y + turn, 0.0f);
            if (engine::SceneObject* beam = m_laserBullet.Get()) beam->SetActive(true);
            LaserShoot();
            // Set after the first LaserShoot, so the next frame renews the attack volumes at once
            // instead of waiting out the half second.
            m_laserAttackInterval = 0.0f;
            return;
        }
        LaserShoot();
        if (m_laserShootingTime < kLaserEnd) return;
        // The volumes go off together with the beam, so that they do not stay on through the
        // closing clip.
        SetAttackCollider(false, AttackCollider::AttackColliderType::Dash, -1);
        if (engine::SceneObject* beam = m_laserBullet.Get()) beam->SetActive(false);
        if (engine::SceneObject* impact = m_laserHitEffect.Get()) impact->SetActive(false);
        EnemyKind::PlayOnce(*this, "Attack_Special_01_C", 0.1f);
        m_laserPhase = AIState::AIPhase::Exit;
        if (effectPlayManager) {
            effectPlayManager->StopEffect("Attack");
            effectPlayManager->StopEffect("Attack_02");
        }
    } else {
        // The turn ends here, one update into the closing stage; the state itself lasts until the
        // closing clip has played.
        m_laserRotate = false;
        if (!EnemyKind::LowerBodyPlaying(*this)) ChangeToDefaultAIState();
    }
}

void EnemyDeadLight::LaserShoot() {
    engine::SceneObject* point = m_laserPoint.Get();
    engine::SceneObject* beam = m_laserBullet.Get();
    if (!point || !beam) return;
    const engine::Vector3 from = point->GetTransform().Position();
    // The ray starts at the laser point and the beam a little further on, so the gap is added to
    // the reach and taken off the wall distance. With a gap of 0.5 the ray reaches 50.5, and a
    // wall at 10.5 gives a beam of 10.
    const float reach = m_laserReviseDistance + 50.0f;
    float length = reach;
    engine::SceneObject* impact = m_laserHitEffect.Get();
    engine::RaycastHit wall;
    if (engine::Physics::Raycast(from, point->GetTransform().Forward(), wall, reach, GameLayer::BitStage)) {
        length = (wall.point - from).Magnitude() - m_laserReviseDistance;
        // A wall nearer than the beam's own start would give a negative length. With a gap of 0.5
        // and a wall at 0.3 the result of -0.2 is raised to 0, and no impact is shown.
        if (length <= 0.0f) {
            length = 0.0f;
            if (impact) impact->SetActive(false);
        } else if (impact) {
            // The impact takes the wall's x and z but the beam's height, which keeps the two in
            // line.
            impact->GetTransform().Position({wall.point.x, beam->GetTransform().Position().y, wall.point.z});
            impact->SetActive(true);
        }
    } else if (impact) {
        impact->SetActive(false);
    }
    // Only z is stretched: a length of twice kBeamUnit gives a scale of 2 while width and height
    // stay at 1.
    beam->GetTransform().LocalScale({1.0f, 1.0f, length / kBeamUnit});
    // The beam's volumes are switched off and on again every half second, so they can hit once more.
    m_laserAttackInterval -= engine::Clock::DeltaTime();
    if (m_laserAttackInterval > 0.0f) return;
    SetAttackCollider(false, AttackCollider::AttackColliderType::Dash, -1);
    SetAttackCollider(true, AttackCollider::AttackColliderType::Dash, -1);
    m_laserAttackInterval = 0.5f;
}

}  // namespace VornQel
