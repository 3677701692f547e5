#pragma once
// The policeman's shotgun: a sphere cast like the hero shotgun, but a target beyond half the range takes
// a fifth of the damage, and one with something else on the straight line to it is shielded.
#include "combat/Weapon.h"

namespace VornQel {

class WeaponShotgunNPC : public Weapon {
public:
    // Built at once at level 1 as the ShotGun_01 kind; the rank is not used.
    explicit WeaponShotgunNPC(int rank = 0);

    // In a battle the muzzle flash leaves the gun for the effect root: it stays where it was shown.
    void Initialize(int weaponLevel) override;
    // The pool waits for the enemy's own stats.
    void SetBullet() override {}
    // Shots send no bullets; the pool is kept for the owner's pool counts.
    void SetBulletExternal();
    // The flash placed at the muzzle with its heading and started.
    void EffectFireStart(bool playAudio) override;
    using Weapon::EffectFireStart;
    void UpdateFire(float deltaTime) override;

    static constexpr float kFarDamageFactor = 0.2f;
};

}  // namespace VornQel
