/*
 * Turns one sniper shot into several bullets: BulletsPerShot sizes the pool, sets the hits per
 * target of the inherited piercing ray, and counts the tracers that EmitBullet sends once that ray
 * has given the distance.
 */
#include "combat/WeaponSniperWesker.h"

#include <algorithm>

#include "battle/Character.h"
#include "combat/BulletDelayShoot.h"
#include "engine/core/Random.h"

namespace VornQel {

// The cast drops the fraction, so 3.9 gives 3, while 0 or a negative number gives 1.
int WeaponSniperWesker::BulletsPerShot() const { return std::max(1, static_cast<int>(attribute.extra[0])); }

void WeaponSniperWesker::SetBullet() {
    bulletAttribute = std::make_shared<Bullet::BulletAttribute>();
    bulletAttribute->speed = attribute.bulletSpeed;
    bulletAttribute->life = 2.0f;
    bulletAttribute->effectHit = attribute.effectHit;
    bulletAttribute->damageRange = 2.5f;
    BuildBulletPool(BulletPoolSize(attribute.fireFrequency, attribute.rapid) * BulletsPerShot());
    for (const std::unique_ptr<Bullet>& bullet : m_bullets) {
        engine::SceneObject* obj = bullet->GetSceneObject();
        BulletDelayShoot* delay = obj->GetComponent<BulletDelayShoot>();
        if (!delay) delay = obj->AddComponent<BulletDelayShoot>();
        // The component is handed a plain pointer; m_bullets keeps the ownership.
        delay->SetBullet(bullet.get());
    }
    MakeAimingObject();
}

void WeaponSniperWesker::EmitBullet(float distanceLife) {
    Character* holder = owner();
    if (!holder) return;
    const int n = BulletsPerShot();
    const float maxDelay = attribute.extra[1];
    const float step = attribute.extra[2];
    // Only the shot's heading counts: the fan lies flat.
    const float yaw = m_bulletRotation.EulerAngles().y;
    for (int i = 0; i < n; ++i) {
        Bullet* bullet = GetBulletFromBuffer();
        if (!bullet) return;
        bullet->Layer(BulletLayer());
        bullet->hitInfo = NewHitInfo();
        // Centres the fan on the yaw: at yaw 90 and step 10, three bullets head 80, 90 and 100,
        // and two head 85 and 95.
        const float heading = yaw + step * static_cast<float>(i) - step * static_cast<float>(n - 1) / 2.0f;
        bullet->SetBullet(holder, bulletAttribute, FirePointPosition(),
                          engine::Quaternion::Euler(0.0f, heading, 0.0f));
        // A negative largest delay counts as 0, which keeps the bounds of the random range in
        // order.
        if (auto* delay = bullet->GetSceneObject()->GetComponent<BulletDelayShoot>())
            delay->ShootBulletDelay(engine::Random::Range(0.0f, std::max(0.0f, maxDelay)), distanceLife);
    }
}

}  // namespace VornQel
