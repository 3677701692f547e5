#pragma once
// A grenade launcher whose fire step only counts the round; the throw itself is FireBullet. Its grenades
// burn where they land at rank 3. Nothing builds one.
#include "combat/WeaponGrenade.h"

namespace VornQel {

class WeaponGrenadeClaire : public WeaponGrenade {
public:
    explicit WeaponGrenadeClaire(WeaponType weaponType) : WeaponGrenade(weaponType) {}

    void SetBullet() override;
    void EffectFireStart(bool playAudio) override;
    using WeaponGrenade::EffectFireStart;
    // The round and the timers; no throw.
    void UpdateFire(float deltaTime) override;
    // The throw along the owner's heading over its shooting range.
    void FireBullet();

    int m_effectFireIndex = 0;  // its own turn of the muzzle effects
};

}  // namespace VornQel
