/*
 * Runs an enemy that fights at close range and also spits venom from a pool of bullets. The
 * special attack plays three clips in turn, tracked by m_spitPhase: a wind-up that follows the
 * target, the shot itself and a recovery. Each StateTo method starts a step, and the matching
 * Update method waits for its clip to end before starting the next.
 */
#include <algorithm>
#include <cmath>

#include "battle/DeadSpawnInfo.h"
#include "battle/GameBattle.h"
#include "battle/HitInfo.h"
#include "characters/EnemyCharacters.h"
#include "combat/BattleBufferManager.h"
#include "combat/Bullet.h"
#include "combat/EffectPlayManager.h"

namespace VornQel {

void EnemyZombieNurse::Initialize(const engine::SceneObject& templ, const std::string& objectName,
                                  const engine::Vector3& position, const engine::Quaternion& rotation,
                                  int layer) {
    // Has to come first: the lines below use hitInfo and skillHitInfo without a null test.
    Enemy::Initialize(templ, objectName, position, rotation, layer);
    EnemyKind::AddMelee(*this, kMeleeRange);
    EnemyKind::AddSpecialAttack(*this);
    shootRange = kShootRange;
    shootAble = true;
    // A hero the spit hits gets a venom pool where it stands.
    skillHitInfo->damage = hitInfo->damage;
    skillHitInfo->hitSpawnInfo =
        std::make_shared<DeadSpawnInfo>(DeadSpawnInfo::DeadSpawnType::Zombie_Nurse_Venom, 1);
    SetBullet();
    m_spitPoint = EnemyKind::Muzzle(*this, "SpitPoint");
}

void EnemyZombieNurse::LoadResources() {
    Enemy::LoadResources();
    BattleBufferManager* pools = BattleBufferManager::Instance();
    pools->CreateEffectBufferByType(Defined::EFFECT_TYPE::ZOMBIE_NURSE_DAMAGE_VENOM, -1, -1);
    pools->CreateEffectBufferByType(Defined::EFFECT_TYPE::ZOMBIE_NURSE_VENOM_ATTACK, -1, -1);
}

void EnemyZombieNurse::SetEnemy(const engine::Vector3& position, const engine::Quaternion& rotation) {
    EnemyKind::PlaceModel(*this, position, rotation);
}

void EnemyZombieNurse::SetBullet() {
    // About three seconds of spitting.
    const int size =
        m_attFrequency > 0.0f ? std::max(1, static_cast<int>(std::floor(3.0f / m_attFrequency))) : 1;
    m_bulletBuffer = EnemyKind::BuildBulletPool(
        *this, static_cast<int>(Bullet::BULLET_TYPE::ZOMBIE_NURSE_VENOM), size, 6.5f, true, m_bullets);
}

Bullet* EnemyZombieNurse::GetBulletFromBuffer() { return EnemyKind::NextBullet(m_bulletBuffer); }

void EnemyZombieNurse::EmitBullet(float distanceLife) {
    Bullet* bullet = GetBulletFromBuffer();
    engine::SceneObject* muzzle = m_spitPoint.Get();
    // With no bullet or no muzzle the shot is dropped, but the clips run on as usual.
    if (!bullet || !muzzle) return;
    EnemyKind::Launch(*this, *bullet, GetHitInfo(), muzzle->GetTransform().Position(),
                      muzzle->GetTransform().Rotation(), distanceLife);
}

void EnemyZombieNurse::OnSpecialAttack(AIState::AIPhase phase) {
    switch (phase) {
        case AIState::AIPhase::Enter:
            // Both flags hold for the whole attack and are cleared in Exit, so they also end when
            // the state is left early.
            m_bRage = true;
            skillAttack = true;
            StateToSpitEnter();
            break;
        case AIState::AIPhase::Update:
            if (m_spitPhase == AIState::AIPhase::Enter)
                UpdateStateSpitEnter();
            else if (m_spitPhase == AIState::AIPhase::Update)
                UpdateStateSpitUpdate();
            else
                UpdateStateSpitEnd();
            break;
        case AIState::AIPhase::Exit:
            skillAttack = false;
            m_bRage = false;
            break;
    }
}

void EnemyZombieNurse::StateToSpitEnter() {
    m_spitPhase = AIState::AIPhase::Enter;
    EnemyKind::PlayOnce(*this, "Attack_Special_01_A", 0.1f);
    GameBattle* battle = GameBattle::Instance();
    // Without a battle the earlier target is kept.
    lockedTarget = battle ? battle->GetNearestObjFromTargetList(this) : lockedTarget;
    if (lockedTarget && lockedTarget->GetTransform()) LookAt(*lockedTarget->GetTransform());
}

void EnemyZombieNurse::UpdateStateSpitEnter() {
    // The aim follows the target only during the wind-up. Once that clip ends the direction is
    // settled, so a target that moves late can avoid the shot.
    if (EnemyKind::LowerBodyPlaying(*this)) {
        if (lockedTarget && lockedTarget->GetTransform()) LookAt(*lockedTarget->GetTransform());
        return;
    }
    StateToSpitUpdate();
}

void EnemyZombieNurse::StateToSpitUpdate() {
    m_spitPhase = AIState::AIPhase::Update;
    EnemyKind::PlayOnce(*this, "Attack_Special_01_B", 0.1f);
    if (effectPlayManager) effectPlayManager->PlayEffect("Fire", true);
    // Fired once on entering the step, so each attack spends one bullet however long the clip
    // lasts.
    EmitBullet(m_fBulletLife);
}

void EnemyZombieNurse::UpdateStateSpitUpdate() {
    if (!EnemyKind::LowerBodyPlaying(*this)) StateToSpitEnd();
}

void EnemyZombieNurse::StateToSpitEnd() {
    m_spitPhase = AIState::AIPhase::Exit;
    EnemyKind::PlayOnce(*this, "Attack_Special_01_C", 0.1f);
}

void EnemyZombieNurse::UpdateStateSpitEnd() {
    // Going back to the default state is what ends the attack after the recovery clip.
    if (!EnemyKind::LowerBodyPlaying(*this)) ChangeToDefaultAIState();
}

}  // namespace VornQel
