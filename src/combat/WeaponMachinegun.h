#pragma once
// The machine gun: one ray per shot from the hero's effect point, its spread alternating left and right
// of the hero's facing; a tracer shows each shot.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponMachinegun : public Weapon {
public:
    explicit WeaponMachinegun(WeaponType weaponType) : Weapon(weaponType) {}

    // A single-shot gun also ends its looping muzzle flash.
    void StopFire() override;
    void ShootBullet() override;
};

}  // namespace VornQel
