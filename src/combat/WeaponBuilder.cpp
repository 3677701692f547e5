#include "combat/WeaponBuilder.h"

#include "combat/WeaponLaser.h"
#include "combat/WeaponMachinegun.h"
#include "combat/WeaponShotgun.h"
#include "combat/WeaponSniper.h"
#include "combat/WeaponSniperWesker.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {
namespace {

// The ray-cast guns by kind; nullptr for the other kinds.
std::unique_ptr<Weapon> RayGunOfKind(Weapon::WeaponType type) {
    using Kind = Weapon::WeaponType;
    switch (type) {
        case Kind::ShotGun_01:
        case Kind::ShotGun_02:
        case Kind::ShotGun_04:
            return std::make_unique<WeaponShotgun>(type);
        case Kind::Machinegun2:
        case Kind::Machinegun_Tanya:
        case Kind::Machinegun4:
            return std::make_unique<WeaponMachinegun>(type);
        case Kind::Sniper_03:
            return std::make_unique<WeaponSniper>(type);
        case Kind::Sniper_Wesker:
            return std::make_unique<WeaponSniperWesker>(type);
        case Kind::Laser_02:
            return std::make_unique<WeaponLaser>(type);
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<Weapon> WeaponBuilder::CreateWeaponPlayer(Weapon::WeaponType type, int level) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind > static_cast<int>(Weapon::WeaponType::Grenade_Shepard)) return nullptr;
    if (!DataCenter::Conf().GetWeaponDataByType(type)) return nullptr;
    std::unique_ptr<Weapon> weapon = RayGunOfKind(type);
    if (!weapon) weapon = std::make_unique<Weapon>(type);
    weapon->Initialize(level);
    return weapon;
}

}  // namespace VornQel
