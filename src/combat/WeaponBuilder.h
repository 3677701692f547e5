#pragma once
// Makes the heroes' and enemies' weapons by kind, built at a level.
#include <memory>
#include <string>

#include "combat/Weapon.h"

namespace VornQel {

class WeaponBuilder {
public:
    WeaponBuilder() = delete;

    // None for a kind outside the weapon kinds or without a weapon record.
    static std::unique_ptr<Weapon> CreateWeaponPlayer(Weapon::WeaponType type, int level);
    static std::unique_ptr<Weapon> CreateWeaponNPC(const std::string& name) {
        (void)name;
        return nullptr;
    }
};

}  // namespace VornQel
