/*
 * Emits one bullet per UpdateFire call along the owner's heading. SetBulletExternal copies speed
 * and hit effect out of the stats and sizes the pool by the fire interval, so the final stats must
 * be in place before it runs.
 */
#include "combat/WeaponPistolCollide.h"

#include "battle/Character.h"
#include "combat/BulletTriggerScript.h"
#include "combat/WeaponBulletPool.h"

namespace VornQel {

// Virtual calls made during construction resolve to this class, so its empty SetBullet applies
// here.
WeaponPistolCollide::WeaponPistolCollide() : Weapon(WeaponType::Pistol_04) { Initialize(1); }

void WeaponPistolCollide::SetBulletExternal() {
    // The projectile record: no blast radius.
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    // The bullets.
    WeaponBulletPool::Fill(
        *this, BulletPoolSize(attribute.fireFrequency, 1), [] { return std::make_unique<Bullet>(); },
        [](Bullet& bullet) { WeaponBulletPool::Ensure<BulletTriggerScript>(*bullet.GetSceneObject()); });
    MakeAimingObject();
}

void WeaponPistolCollide::UpdateFire(float) {
    // An empty magazine returns before the owner's fire flag is set.
    if (NeedReload()) return;
    Character* holder = owner();
    if (holder) holder->m_fire = true;
    BeginShot();
    if (holder && holder->GetTransform()) m_bulletRotation = holder->GetTransform()->Rotation();
    EmitBullet(holder ? holder->shootRange : attribute.attackRange);
}

}  // namespace VornQel
