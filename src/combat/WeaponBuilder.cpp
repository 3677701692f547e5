#include "combat/WeaponBuilder.h"

#include "combat/WeaponGrenade.h"
#include "combat/WeaponGrenadeShepard.h"
#include "combat/WeaponNinjia.h"
#include "combat/WeaponPistol.h"
#include "combat/WeaponPistolDoctor.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {
namespace {

// The hand guns and the thrown weapons; none for the other kinds.
std::unique_ptr<Weapon> HandOrThrownWeapon(Weapon::WeaponType type) {
    using Kind = Weapon::WeaponType;
    using Pistol = WeaponPistol::PistolType;
    switch (type) {
        case Kind::Pistol_Lili:
            return std::make_unique<WeaponPistolDoctor>(type, Pistol::Buff);
        case Kind::Magnum:
        case Kind::Pistol_04:
            return std::make_unique<WeaponPistol>(type, Pistol::Scatter);
        case Kind::Virus_Eva:
            return std::make_unique<WeaponPistol>(type, Pistol::Buff);
        case Kind::Grenade_Claire:
        case Kind::Grenade_01:
            return std::make_unique<WeaponGrenade>(type);
        case Kind::Grenade_Shepard:
            return std::make_unique<WeaponGrenadeShepard>(type);
        case Kind::Ninjia_Fire_03:
            return std::make_unique<WeaponNinjia>(type, WeaponNinjia::NinjiaType::Fire);
        case Kind::Ninjia_Ice_02:
            return std::make_unique<WeaponNinjia>(type, WeaponNinjia::NinjiaType::Ice);
        default:
            return nullptr;
    }
}

}  // namespace

std::unique_ptr<Weapon> WeaponBuilder::CreateWeaponPlayer(Weapon::WeaponType type, int level) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind > static_cast<int>(Weapon::WeaponType::Grenade_Shepard)) return nullptr;
    if (!DataCenter::Conf().GetWeaponDataByType(type)) return nullptr;
    std::unique_ptr<Weapon> weapon = HandOrThrownWeapon(type);
    if (!weapon) weapon = std::make_unique<Weapon>(type);
    weapon->Initialize(level);
    return weapon;
}

}  // namespace VornQel
