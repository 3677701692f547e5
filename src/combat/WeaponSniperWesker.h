#pragma once
// The multi-bullet sniper rifle: its piercing ray hits each target several times, and every shot sends
// a fan of tracers, each after its own random delay. extra: [0] bullets per shot, [1] largest delay in
// seconds, [2] degrees between the bullets of the fan.
#include "combat/WeaponSniper.h"

namespace VornQel {

class WeaponSniperWesker : public WeaponSniper {
public:
    explicit WeaponSniperWesker(WeaponType weaponType) : WeaponSniper(weaponType) {}

    // The base pool times the bullets per shot, each bullet able to wait before it leaves.
    void SetBullet() override;
    // The fan of bullets of one shot; it stops early when the pool runs out.
    void EmitBullet(float distanceLife) override;

    // At least one: a table without a count still fires.
    int BulletsPerShot() const;

protected:
    int HitsPerTarget() const override { return BulletsPerShot(); }
};

}  // namespace VornQel
