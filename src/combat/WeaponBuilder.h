#pragma once
// Makes the heroes' and enemies' weapons by kind. So far it makes the weapon of a kind at a level with
// its kind and level; the stats and the kind classes come with the weapons.
#include <memory>

#include "combat/Weapon.h"

namespace VornQel {

class WeaponBuilder {
public:
    WeaponBuilder() = delete;

    static std::unique_ptr<Weapon> CreateWeaponPlayer(Weapon::WeaponType type, int level) {
        auto weapon = std::make_unique<Weapon>(type);
        weapon->level = level;
        return weapon;
    }
};

}  // namespace VornQel
