#include "combat/WeaponBuilder.h"

#include "data/DataCenter.h"
#include "data/DataConf.h"

namespace VornQel {

std::unique_ptr<Weapon> WeaponBuilder::CreateWeaponPlayer(Weapon::WeaponType type, int level) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind > static_cast<int>(Weapon::WeaponType::Grenade_Shepard)) return nullptr;
    if (!DataCenter::Conf().GetWeaponDataByType(type)) return nullptr;
    auto weapon = std::make_unique<Weapon>(type);
    weapon->Initialize(level);
    return weapon;
}

}  // namespace VornQel
