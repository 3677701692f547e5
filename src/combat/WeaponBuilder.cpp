/*
 * Picks a weapon's class from its kind and returns it already built at the requested level. Two
 * lookup functions are tried in turn, each giving nullptr for kinds it doesn't list, and a plain
 * Weapon catches what both leave over. Refusals come first, so no object is made for a kind that
 * is out of range or has no weapon record. The caller owns the result and still has to give it an
 * owner.
 */
#include "combat/WeaponBuilder.h"

#include "combat/WeaponGrenade.h"
#include "combat/WeaponGrenadeShepard.h"
#include "combat/WeaponLaser.h"
#include "combat/WeaponMachinegun.h"
#include "combat/WeaponNinjia.h"
#include "combat/WeaponPistol.h"
#include "combat/WeaponPistolDoctor.h"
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

// The hand guns and the thrown weapons; none for the other kinds.
std::unique_ptr<Weapon> HandOrThrownWeapon(Weapon::WeaponType type) {
    using Kind = Weapon::WeaponType;
    using Pistol = WeaponPistol::PistolType;
    switch (type) {
        case Kind::Pistol_Lili:
            return std::make_unique<WeaponPistolDoctor>(type, Pistol::Buff);
        // These kinds and Virus_Eva share one class; only the pistol type handed to the
        // constructor sets them apart.
        case Kind::Magnum:
        case Kind::Pistol_04:
            return std::make_unique<WeaponPistol>(type, Pistol::Scatter);
        case Kind::Virus_Eva:
            return std::make_unique<WeaponPistol>(type, Pistol::Buff);
        // Grenade_Claire gets the plain launcher here, so its grenades burn by bullet type and not
        // by rank.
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
    // The kind may be a number cast from data, hence both bounds. A kind numbered above
    // Grenade_Shepard is refused here even if it has a case and a record.
    if (kind < 0 || kind > static_cast<int>(Weapon::WeaponType::Grenade_Shepard)) return nullptr;
    if (!DataCenter::Conf().GetWeaponDataByType(type)) return nullptr;
    std::unique_ptr<Weapon> weapon = RayGunOfKind(type);
    if (!weapon) weapon = HandOrThrownWeapon(type);
    // A kind with a record but no case in either switch still becomes a usable weapon with the
    // base behaviour.
    if (!weapon) weapon = std::make_unique<Weapon>(type);
    // Initialize is virtual and has to wait until the object is complete: called from the base
    // constructor it would not reach the subclass overrides. No owner is set yet while it runs.
    weapon->Initialize(level);
    return weapon;
}

}  // namespace VornQel
