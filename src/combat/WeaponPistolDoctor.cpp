/*
 * Gives the pistol pair hands that emit healing bullets instead of casting rays. Timing, bursts
 * and round counting stay with WeaponPistol, which calls UpdateFire on each hand in turn.
 */
#include "combat/WeaponPistolDoctor.h"

#include "battle/Character.h"
#include "combat/BulletDoctor.h"
#include "combat/BulletTriggerScript.h"
#include "combat/WeaponBulletPool.h"

namespace VornQel {

WeaponPistolDoctor::WeaponPistolDoctor(WeaponType weaponType, PistolType type)
    : WeaponPistol(weaponType, type) {
    // The base constructor has already made two plain hands, and these assignments destroy them.
    // This has to happen before owner, Initialize or Mount, which forward to the hands held at
    // that moment.
    m_pistolLeft = std::make_unique<WeaponPistolDoctorSingle>(weaponType, type);
    m_pistolRight = std::make_unique<WeaponPistolDoctorSingle>(weaponType, type);
}

void WeaponPistolDoctorSingle::SetBullet() {
    // The shared projectile record.
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    bulletAttribute->damageRange = 2.5f;
    // Healing bullets for about three seconds of fire.
    const float share = attribute.extra[0];
    WeaponBulletPool::Fill(
        *this, BulletPoolSize(attribute.fireFrequency, attribute.rapid),
        [] { return std::make_unique<BulletDoctor>(); },
        [share](Bullet& bullet) {
            WeaponBulletPool::Ensure<BulletTriggerScript>(*bullet.GetSceneObject());
            // The cast holds because the factory above makes nothing but BulletDoctor. The share
            // is captured by value, so a later change to the stats does not reach bullets already
            // filled.
            static_cast<BulletDoctor&>(bullet).changeHpPercent = share;
        });
    MakeAimingObject();
}

void WeaponPistolDoctorSingle::UpdateFire(float) {
    Character* holder = owner();
    m_iBulletCombo += 1;
    EffectFireStart(true);
    EffectCartridgeEmit();
    PlayEffectLight();
    m_fireTimer = 0.0f;
    m_time = 0.0f;
    if (holder && holder->GetTransform()) m_bulletRotation = holder->GetTransform()->Rotation();
    EmitBullet(holder ? holder->shootRange : attribute.attackRange);
}

}  // namespace VornQel
