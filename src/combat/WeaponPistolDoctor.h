#pragma once
// The healer's pair of pistols: each hand fires a healing bullet that hits on contact, and a landed hit
// on an enemy heals the player's side by a share of the damage dealt.
#include "combat/WeaponPistol.h"

namespace VornQel {

class WeaponPistolDoctor : public WeaponPistol {
public:
    WeaponPistolDoctor(WeaponType weaponType, PistolType type);
};

class WeaponPistolDoctorSingle : public WeaponPistolSingle {
public:
    using WeaponPistolSingle::WeaponPistolSingle;

    // Healing bullets, always with a contact script; the share is the weapon's first extra.
    void SetBullet() override;
    // No ray: the bullet flies the owner's shooting range along its heading.
    void UpdateFire(float deltaTime) override;
};

}  // namespace VornQel
