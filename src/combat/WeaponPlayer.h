#pragma once
// A weapon with the base behaviour throughout; no kind makes one.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponPlayer : public Weapon {
public:
    WeaponPlayer() = default;
};

}  // namespace VornQel
