#include "combat/Weapon.h"

#include "data/EnumName.h"

namespace VornQel {

std::string Weapon::Name(WeaponType type) {
    return SequentialName(type, {"ShotGun_01", "Machinegun2", "Pistol_Lili", "Sniper_03", "Grenade_Claire",
                                 "Ninjia_Fire_03", "Ninjia_Ice_02", "Grenade_01", "Laser_02", "Magnum",
                                 "Virus_Eva", "ShotGun_02", "Machinegun_Tanya", "Pistol_04", "Machinegun4",
                                 "Sniper_Wesker", "ShotGun_04", "Grenade_Shepard"});
}

}  // namespace VornQel
