/*
 * Runs a zombie that throws gas bombs, flying either straight or homing on its locked target.
 * Update decides when a throw is due and switches to "Shoot", while InvokeMethod turns method
 * names into launches. A random throw picks its flight and hands over to EmitBullet, which takes a
 * bullet from the pool, fits it with the matching mover and sends it off. Initialize has to run
 * first, as it fills the pool and finds the muzzle that EmitBullet reads.
 */
#include "battle/GameLayer.h"
#include "battle/HitInfo.h"
#include "characters/EnemyCharacters.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayManager.h"
#include "combat/HomingMoveToDestroy.h"
#include "combat/LinearMove.h"
#include "combat/SpecialHitInfo.h"
#include "engine/core/Random.h"

namespace VornQel {

void EnemyPestilence::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                 const engine::Vector3& position, const engine::Quaternion& rotation,
                                 int layer) {
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    EnemyKind::BigFrame(*this, kMeleeRange, kShootRange);
    SetBullet();
    m_shootPoint = EnemyKind::Muzzle(*this, "ShootPoint");
}

void EnemyPestilence::LoadResources() {
    Enemy::LoadResources();
    BattleBufferManager::Instance()->CreateEffectBufferByType(Defined::EFFECT_TYPE::Zombie_Pestilence_L_hit,
                                                              -1, -1);
}

void EnemyPestilence::Update(float deltaTime) {
    Enemy::Update(deltaTime);
    // Ready, it throws at once from whatever it is doing (stunned or frozen too), but lets a swing end.
    if (!EnemyKind::CountDown(*this)) return;
    const auto& state = GetCurrentAIState();
    if (!state || state->name != "Melee") SwitchFSM(GetAIState("Shoot"));
}

void EnemyPestilence::OnMelee(AIState::AIPhase phase) {
    Enemy::OnMelee(phase);
    EnemyKind::ShootBetweenSwings(*this, phase);
}

void EnemyPestilence::OnSpecialAttack(AIState::AIPhase phase) {
    switch (phase) {
        case AIState::AIPhase::Enter:
            m_bRage = true;
            skillAttack = true;
            EnemyKind::PlayOnce(*this, "Attack_Special_01_A", 0.1f);
            break;
        case AIState::AIPhase::Update:
            // The length of the clip sets the length of the attack: once it stops, the default
            // state takes over. Until then the zombie keeps turning to its target, if it has one.
            if (!EnemyKind::LowerBodyPlaying(*this)) {
                ChangeToDefaultAIState();
            } else if (lockedTarget && lockedTarget->GetTransform()) {
                LookAt(*lockedTarget->GetTransform());
            }
            break;
        case AIState::AIPhase::Exit:
            // Clearing the flags on Exit rather than at the end of the clip covers an attack that
            // is cut short. shootAble is dropped as well, although Enter does not set it.
            shootAble = false;
            skillAttack = false;
            m_bRage = false;
            break;
    }
}

bool EnemyPestilence::InvokeMethod(const std::string& methodName) {
    if (methodName == "EmitGasBomb") {
        EmitGasBomb();
    } else if (methodName == "EmitHomingGasBomb") {
        EmitHomingGasBomb();
    } else if (methodName == "EmitRandomGasBomb") {
        EmitRandomGasBomb();
    } else {
        return Enemy::InvokeMethod(methodName);
    }
    return true;
}

void EnemyPestilence::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    EnemyKind::PlaceModel(*this, position, rotation);
}

void EnemyPestilence::SetBullet() {
    // The movers are chosen at each launch.
    m_bulletBuffer = EnemyKind::BuildBulletPool(
        *this, static_cast<int>(Bullet::BULLET_TYPE::Putridifer_Attack), 6, 6.5f, false, m_bullets);
    // Each bullet gets a SpecialHitInfo object of its own. The loop relies on the pool having
    // given every bullet a hitInfo.
    for (const auto& bullet : m_bullets)
        bullet->hitInfo->specialHit[Defined::SPECIAL_HIT_TYPE::CAMERA_QUAKE] =
            std::make_shared<SpecialHitInfo>();
}

Bullet* EnemyPestilence::GetBulletFromBuffer() { return EnemyKind::NextBullet(m_bulletBuffer); }

void EnemyPestilence::EmitBullet(bool homing, float distanceLife) {
    if (effectPlayManager) effectPlayManager->PlayEffect("Fire", true);
    Bullet* bullet = GetBulletFromBuffer();
    engine::SceneObject* muzzle = m_shootPoint.Get();
    engine::SceneObject* obj = bullet ? bullet->GetSceneObject() : nullptr;
    if (!obj || !muzzle) return;
    // Without a target to follow a homing bomb flies straight.
    engine::SceneObject* target = lockedTarget ? lockedTarget->GetSceneObject() : nullptr;
    homing = homing && target;
    bullet->Layer(GameLayer::BulletCollideEnemy);
    bullet->SetBullet(this, muzzle->GetTransform().Position(), muzzle->GetTransform().Rotation());
    // A pooled bullet may still carry the mover of its last flight, so the opposite one is removed
    // before the wanted one is added. Otherwise a bomb that flew straight and now homes would have
    // both. A mover of the right kind is kept and reused.
    if (homing) {
        if (auto* straight = obj->GetComponent<LinearMoveToDestroy>()) engine::DestroyImmediate(straight);
        if (!obj->GetComponent<HomingMoveToDestroy>()) obj->AddComponent<HomingMoveToDestroy>();
        bullet->EmitHoming(target, 0.3f, 2.0f, distanceLife);
    } else {
        if (auto* follow = obj->GetComponent<HomingMoveToDestroy>()) engine::DestroyImmediate(follow);
        if (!obj->GetComponent<LinearMoveToDestroy>()) obj->AddComponent<LinearMoveToDestroy>();
        bullet->Emit(distanceLife);
    }
}

void EnemyPestilence::EmitRandomGasBomb() {
    // A draw of 50 or more asks for homing, 49 or less flies straight. Without a locked target the
    // result is straight whatever the draw.
    const bool homing = engine::Random::Range(0, 100) >= 50 && lockedTarget;
    EmitBullet(homing, m_fBulletLife);
}

}  // namespace VornQel
