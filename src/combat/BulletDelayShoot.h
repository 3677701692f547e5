#pragma once
// Launches a prepared bullet after a delay; until then the bullet waits placed and inactive.
#include "engine/core/Component.h"

namespace VornQel {

class Bullet;

class BulletDelayShoot : public engine::Component {
    ENGINE_COMPONENT(BulletDelayShoot)
public:
    void SetBullet(Bullet* bullet) { m_bullet = bullet; }
    // Emits the bullet with that life distance after delay_time seconds of game time.
    void ShootBulletDelay(float delay_time, float bulletLife);
    void EmitBullet();

    Bullet* m_bullet = nullptr;
    float m_bulletLife = 0.0f;

    static void Describe(engine::TypeDescriber<BulletDelayShoot>&) {}
};

}  // namespace VornQel
