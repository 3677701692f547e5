/*
 * Fires an enemy's shotgun by sphere cast and deals the damage within the same call. The
 * constructor sets the weapon up at once, while the bullet pool waits for SetBulletExternal, to be
 * called when attribute holds the owner's stats. An UpdateFire that passes the reload test spends
 * a shot, casts ahead of the owner and hands each living, unshielded target its own hit record.
 */
#include "combat/WeaponShotgunNPC.h"

#include <memory>
#include <vector>

#include "battle/Character.h"
#include "battle/HitInfo.h"
#include "battle/QelObjectStub.h"
#include "combat/BattleBufferManager.h"
#include "combat/BulletTriggerScript.h"
#include "combat/WeaponBulletPool.h"
#include "combat/WeaponRayShot.h"
#include "engine/physics/Physics.h"

namespace VornQel {

// Inside a constructor the virtual call runs this class's Initialize, not an override in a class
// derived from it.
WeaponShotgunNPC::WeaponShotgunNPC(int) : Weapon(WeaponType::ShotGun_01) { Initialize(1); }

void WeaponShotgunNPC::Initialize(int weaponLevel) {
    Weapon::Initialize(weaponLevel);
    DetachFirstMuzzleEffect();
}

// Speed, hit effect and pool size are read from attribute at this moment; a later change to
// attribute does not update them.
void WeaponShotgunNPC::SetBulletExternal() {
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    WeaponBulletPool::Fill(
        *this, BulletPoolSize(attribute.fireFrequency, attribute.rapid),
        [] { return std::make_unique<Bullet>(); },
        [](Bullet& bullet) { WeaponBulletPool::Ensure<BulletTriggerScript>(*bullet.GetSceneObject()); });
    MakeAimingObject();
}

void WeaponShotgunNPC::EffectFireStart(bool playAudio) { StartDetachedMuzzleEffect(playAudio); }

void WeaponShotgunNPC::UpdateFire(float) {
    // The round, the flash, the timers.
    if (NeedReload()) return;
    Character* holder = owner();
    if (holder) holder->m_fire = true;
    BeginShot();
    // The sphere cast ahead of the owner.
    const WeaponRayShot::Masks masks = WeaponRayShot::For(holder);
    engine::Transform* body = holder ? holder->GetTransform() : nullptr;
    const engine::Vector3 ownerAt = body ? body->Position() : engine::Vector3{};
    const engine::Vector3 forward = body ? body->Forward() : engine::Vector3::Forward();
    engine::SceneObject* bone = m_weaponBonePoint.Get();
    // Without a bone the cast starts at the owner, and without a fire point the shield ray starts
    // where the cast does.
    const engine::Vector3 origin = bone ? bone->GetTransform().Position() : ownerAt;
    engine::SceneObject* muzzle = m_firePoint.Get();
    const engine::Vector3 muzzleAt = muzzle ? muzzle->GetTransform().Position() : origin;
    const float range = attribute.attackRange;
    std::vector<engine::RaycastHit> hits =
        engine::Physics::SphereCastAll(origin, attribute.deviationMaxAngle, forward, range, masks.ray);
    if (hits.empty()) return;
    BattleBufferManager* pools =
        BattleBufferManager::HasInstance() ? BattleBufferManager::Instance() : nullptr;
    const auto effect = static_cast<Defined::EFFECT_TYPE>(attribute.effectHit);
    // Every living target on a damageable layer.
    bool anyDamageable = false;
    for (const engine::RaycastHit& h : hits) {
        engine::SceneObject* object = h.Object();
        if (!object || !((1 << object->Layer()) & masks.damageable)) continue;
        // Set before the life and shield tests, so a blast that meets only dead or shielded
        // targets plays no wall effect.
        anyDamageable = true;
        auto* target = dynamic_cast<QelActiveObject*>(QelObjectStub::GetObject<QelObject>(object));
        if (!target || !target->Alive()) continue;
        std::shared_ptr<HitInfo> base = holder ? holder->GetHitInfo() : nullptr;
        // Each target gets its own copy, since the changes made below for its distance must not
        // carry over to the next one.
        auto hit = base ? std::make_shared<HitInfo>(*base) : std::make_shared<HitInfo>();
        hit->hitPoint = h.point;
        hit->repelDirection = object->GetTransform().Position() - ownerAt;
        const float d = hit->repelDirection.Magnitude();
        // With a range of 10, a target at exactly 5 is near and one at 6 is far. One ray hit is
        // allowed for the target's own collider; a second one shields it.
        if (d > range / 2.0f) {
            // Beyond half the range: shielded by anything else on the straight line, else a fifth.
            if (engine::Physics::RaycastAll(muzzleAt, forward, d, masks.ray).size() >= 2) continue;
            // The copied record may still share its range with the holder's, so a new range
            // replaces it: 50 to 60 becomes 10 to 12.
            const NumberSection<float> dmg = hit->damage ? *hit->damage : NumberSection<float>();
            hit->damage = MakeSection(dmg.left * kFarDamageFactor, dmg.right * kFarDamageFactor);
        }
        hit->repelDistance = WeaponRayShot::FadedRepel(hit->repelDistance, d, range);
        target->OnHit(hit);
        if (pools && attribute.effectHit >= 0)
            pools->GenerateEffectFromBuffer(effect, h.point, 1.0f, nullptr, true);
    }
    // Only walls: a silent effect where the cast first met one.
    if (!anyDamageable && pools && attribute.effectHit >= 0)
        pools->GenerateEffectFromBuffer(effect, hits.front().point, 1.02f, nullptr, false);
}

}  // namespace VornQel
