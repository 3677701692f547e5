#pragma once
// The weapon kinds, apart from the weapon class so that the data folder can name one without it.
// Weapon::WeaponType is this.

namespace VornQel {

// Documents write the number; log lines show the member name.
enum class WeaponType {
    ShotGun_01 = 0,
    Machinegun2,
    Pistol_Lili,
    Sniper_03,
    Grenade_Claire,
    Ninjia_Fire_03,
    Ninjia_Ice_02,
    Grenade_01,
    Laser_02,
    Magnum,
    Virus_Eva,
    ShotGun_02,
    Machinegun_Tanya,
    Pistol_04,
    Machinegun4,
    Sniper_Wesker,
    ShotGun_04,
    Grenade_Shepard,  // 17
};

}  // namespace VornQel
