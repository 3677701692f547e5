#pragma once
// A grenade: where it ends it leaves a burning area instead of the weapon's hit effect.
#include "combat/Bullet.h"

namespace VornQel {

class BulletGrenade : public Bullet {
public:
    using Bullet::Bullet;
    // A pooled burning area at the hit point, on the hit-volume layer of the creator's side; then back to
    // the pool. No area is left when none is free.
    void HitEffect() override;
};

}  // namespace VornQel
