#pragma once
// The policeman's pistol: slow physical bullets that hit on contact. The enemy restates its stats after
// construction and then builds the pool with SetBulletExternal.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponPistolCollide : public Weapon {
public:
    // Built at once at level 1 as the Pistol_04 kind.
    WeaponPistolCollide();

    // The pool waits for the enemy's own stats.
    void SetBullet() override {}
    // A pool for about three seconds of fire (no burst factor), always with a contact script.
    void SetBulletExternal();
    // One bullet along the owner's heading over its shooting range.
    void UpdateFire(float deltaTime) override;
};

}  // namespace VornQel
