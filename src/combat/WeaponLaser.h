#pragma once
// The laser: a piercing ray like the sniper's, drawn as a beam model stretched to the shot's length; the
// beam stops a unit short of the wall it meets.
#include <memory>
#include <vector>

#include "battle/QelHalfStaticObject.h"
#include "combat/Weapon.h"

namespace VornQel {

class WeaponLaser : public Weapon {
public:
    explicit WeaponLaser(WeaponType weaponType) : Weapon(weaponType) {}

    // The pool holds beams made now; the beam template ends itself after its display time.
    void SetBullet() override;
    // A free beam, or nullptr.
    QelHalfStaticObject* GetBulletEffectFromBuffer();
    // A beam from the muzzle along the owner's facing, that long.
    void EmitBullet(float range) override;
    void StopFire() override;
    void ShootBullet() override;

    std::vector<std::unique_ptr<QelHalfStaticObject>> m_beams;
};

}  // namespace VornQel
