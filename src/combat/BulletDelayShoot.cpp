/*
 * Holds a raw pointer to the bullet, which must therefore outlive the delay; without one nothing
 * is launched.
 */
#include "combat/BulletDelayShoot.h"

#include "combat/Bullet.h"

namespace VornQel {

void BulletDelayShoot::ShootBulletDelay(float delay_time, float bulletLife) {
    m_bulletLife = bulletLife;
    Invoke([this] { EmitBullet(); }, delay_time, "EmitBullet");
}

void BulletDelayShoot::EmitBullet() {
    if (m_bullet) m_bullet->Emit(m_bulletLife);
}

}  // namespace VornQel
