#pragma once
// A grenade launcher: each throw sends a pooled grenade that blasts everything within 2.5 units where it
// meets a character or a wall; the launch flashes take turns and stay where they were shown.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponGrenade : public Weapon {
public:
    explicit WeaponGrenade(WeaponType weaponType) : Weapon(weaponType) {}

    // The muzzle effects move under the effect root, so a flash does not follow the gun.
    void Initialize(int weaponLevel) override;
    // Area grenades; burning ones for the GRENADE_04 bullet kind.
    void SetBullet() override;
    // The next muzzle effect in turn, at the muzzle with its heading.
    void EffectFireStart(bool playAudio) override;
    using Weapon::EffectFireStart;
    // One throw along the owner's heading over its shooting range.
    void ShootBullet() override;
    void DoReload() override;

    int m_effectFireIndex = 0;  // next muzzle effect to use

protected:
    // Plays the muzzle effect at `index` and moves `index` on to the next, wrapping at the end.
    void PlayNextFireEffect(int& index, bool playAudio);
    // The projectile record of a grenade: area damage of radius 2.5.
    void MakeGrenadeRecord();
    // A pool of grenades (burning ones when `burning`), with a contact script below speed 60.
    void FillGrenadePool(bool burning);
};

}  // namespace VornQel
