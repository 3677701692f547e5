#pragma once
// The charged grenade launcher: its grenades do no blast of their own; where one touches anything but a
// black hole it vanishes and the weapon's single charge bolt bursts there, hitting every target within
// 3 units each burst interval for the bolt's life.
#include <memory>

#include "combat/ChargeBolt.h"
#include "combat/WeaponGrenade.h"

namespace VornQel {

class WeaponGrenadeShepard : public WeaponGrenade {
public:
    explicit WeaponGrenadeShepard(WeaponType weaponType);
    // The bolt leaves the battle's update lists before it is freed.
    ~WeaponGrenadeShepard() override;

    using WeaponGrenade::owner;
    // The bolt's hits come from whoever carries the launcher.
    void owner(Character* character) override;
    // The grenades, each pointing at the bolt; the bolt itself and its record are made only once.
    void SetBullet() override;

    // The share of the bullets' damage that each burst deals.
    static constexpr float kBoltDamageFactor = 0.4f;

    std::unique_ptr<ChargeBolt> chargeBolt;

private:
    void BuildBolt();
};

}  // namespace VornQel
