/*
 * Fires grenades from a pool and shows launch flashes that are detached from the gun. Initialize
 * moves the flashes under the effect root, so each shot must first place its flash at the muzzle.
 * A shot does the bookkeeping in BeginShot, turns the bullet rotation to the owner's heading and
 * then emits a grenade. The record, pool and flash helpers take their varying parts as arguments,
 * so that subclasses can reuse them.
 */
#include "combat/WeaponGrenade.h"

#include "battle/Character.h"
#include "combat/BattleBufferManager.h"
#include "combat/BulletGrenade.h"
#include "combat/BulletTriggerScript.h"
#include "combat/WeaponBulletPool.h"

namespace VornQel {

void WeaponGrenade::Initialize(int weaponLevel) {
    Weapon::Initialize(weaponLevel);
    engine::SceneObject* root = BattleBufferManager::s_statics.effectObjectRoot.Get();
    if (!root) return;
    for (const auto& ref : m_effectFire)
        if (EffectControl* effect = ref.Get())
            effect->Root()->GetTransform().SetParent(&root->GetTransform(), true);
}

// Speed and hit effect are copied, so later changes to `attribute` don't reach this record.
void WeaponGrenade::MakeGrenadeRecord() {
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    bulletAttribute->damageType = Bullet::BULLET_DAMAGE_TYPE::MULTI;
    bulletAttribute->damageRange = 2.5f;
}

void WeaponGrenade::FillGrenadePool(bool burning) {
    // Speed 59 gets the contact script, 60 does not.
    const bool collides = attribute.bulletSpeed < 60.0f;
    // With fireFrequency 0.5 and rapid 0 the pool size is max(1, 6) x max(1, 0) = 6.
    WeaponBulletPool::Fill(
        *this, BulletPoolSize(attribute.fireFrequency, attribute.rapid),
        [burning]() -> std::unique_ptr<Bullet> {
            if (burning) return std::make_unique<BulletGrenade>();
            return std::make_unique<Bullet>();
        },
        [collides](Bullet& bullet) {
            if (collides) WeaponBulletPool::Ensure<BulletTriggerScript>(*bullet.GetSceneObject());
        });
    MakeAimingObject();
}

void WeaponGrenade::SetBullet() {
    MakeGrenadeRecord();
    FillGrenadePool(attribute.bulletType == static_cast<int>(Bullet::BULLET_TYPE::GRENADE_04));
}

void WeaponGrenade::PlayNextFireEffect(int& index, bool playAudio) {
    if (m_effectFire.empty()) return;
    // An index outside the list, negative ones included, restarts at the first effect.
    if (index < 0 || index >= static_cast<int>(m_effectFire.size())) index = 0;
    if (EffectControl* effect = m_effectFire[static_cast<size_t>(index)].Get()) {
        engine::Transform& t = effect->Root()->GetTransform();
        if (engine::SceneObject* muzzle = m_firePoint.Get()) {
            t.Position(muzzle->GetTransform().Position());
            t.Rotation(muzzle->GetTransform().Rotation());
        }
        effect->Root()->SetActive(true);
        effect->StartEmit(playAudio);
    }
    // Advances even when the slot's effect is gone, so one lost effect can't block the turn. Three
    // effects run 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(m_effectFire.size());
}

void WeaponGrenade::EffectFireStart(bool playAudio) { PlayNextFireEffect(m_effectFireIndex, playAudio); }

void WeaponGrenade::ShootBullet() {
    Character* holder = owner();
    // The round, the next flash, shell, light and timers.
    BeginShot();
    // The holder's shooting range takes precedence; the weapon's own range counts only without a
    // holder.
    const float length = holder ? holder->shootRange : attribute.attackRange;
    // The throw.
    if (holder && holder->GetTransform()) m_bulletRotation = holder->GetTransform()->Rotation();
    // Must follow the rotation above, which gives the flight direction; without a holder the last
    // rotation stays in use.
    EmitBullet(length);
}

// The clip is full as soon as the reload starts, so only the timer tells when it has finished.
void WeaponGrenade::DoReload() {
    m_reloadTimer = 0.0f;
    bulletCount = attribute.clip;
}

}  // namespace VornQel
