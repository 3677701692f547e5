#pragma once
// The shotgun: one sphere cast hits every target in a tube ahead of the hero; a target in the far half
// of the range is shielded by anything on the straight line to it. No tracer.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponShotgun : public Weapon {
public:
    explicit WeaponShotgun(WeaponType weaponType) : Weapon(weaponType) {}

    // In a battle the muzzle flash leaves the gun: once fired it stays where it was.
    void Initialize(int weaponLevel) override;
    void EffectFireStart(bool playAudio) override;
    using Weapon::EffectFireStart;
    void ShootBullet() override;
};

}  // namespace VornQel
