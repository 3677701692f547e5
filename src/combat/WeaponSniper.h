#pragma once
// The sniper rifle: a piercing ray that passes through characters, each one further losing a tenth of
// the damage, and stops at the first wall; a tracer shows the shot.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponSniper : public Weapon {
public:
    explicit WeaponSniper(WeaponType weaponType) : Weapon(weaponType) {}

    // In a battle the muzzle flash leaves the gun, and the muzzle light flashes ten times as fast.
    void Initialize(int weaponLevel) override;
    void EffectFireStart(bool playAudio) override;
    using Weapon::EffectFireStart;
    void ShootBullet() override;

protected:
    // How often one shot hits each target it pierces.
    virtual int HitsPerTarget() const { return 1; }
};

}  // namespace VornQel
