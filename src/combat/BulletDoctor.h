#pragma once
// The healer's bullet: a landed hit on an enemy heals the player's side by a share of the damage.
#include "combat/Bullet.h"

namespace VornQel {

class BulletDoctor : public Bullet {
public:
    using Bullet::Bullet;
    // As the plain single hit, but the record keeps the healer as its source.
    void TriggerEnter(QelObject* obj) override;

    float changeHpPercent = 0.0f;
};

}  // namespace VornQel
