#pragma once
// The weapon base class. So far it carries the weapon kinds, which the weapon and hero tables key on.
#include <string>

namespace VornQel {

class Weapon {
public:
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

    // The member name; a number that is no member gives its digits.
    static std::string Name(WeaponType type);
};

}  // namespace VornQel
