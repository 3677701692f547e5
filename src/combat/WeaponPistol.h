#pragma once
// A pair of hand guns fired alternately. The pair has no model of its own: it counts the rounds, the fire
// and reload timers and the bursts that the owner's states see, and each hand does its own shot with its
// own model, effects and bullet pool. The left hand fires 0.35 s after the right one.
#include <cstdint>
#include <memory>

#include "combat/Weapon.h"

namespace VornQel {

class WeaponPistolSingle;

class WeaponPistol : public Weapon {
public:
    // Scatter: each hand fires a fan of pellets; Buff: each hand fires one aimed shot with spread.
    enum class PistolType { Scatter = 0, Buff = 1 };
    // Single: the right hand only; Dual: both hands.
    enum class HandType { Single = 0, Dual = 1 };

    WeaponPistol(WeaponType weaponType, PistolType type);
    ~WeaponPistol() override;

    using Weapon::owner;
    void owner(Character* character) override;
    // Stats, and each hand built as a weapon of its own; the pair's first shot waits one fire interval.
    void Initialize(int weaponLevel) override;
    // The left hand shows only while both hands fight.
    void SetActive(bool active) override;
    // Each hand on its own hand bone of the owner's model; the given weapon point is not used.
    void Mount(engine::Transform* character, engine::Transform* weaponPoint,
               engine::Transform* fireLightPoint) override;
    // The right hand's, else the left hand's.
    engine::Transform* GetTransform() const override;
    // The right hand fires; the left one follows after its interval.
    void ShootBullet() override;
    // A full clip; a pending left-hand shot is cancelled.
    void DoReload() override;
    void Update(bool fire) override;
    // The hands stop too, so that their spread falls back.
    void StopFire() override;
    void PlayAudioReload() override;

    WeaponPistolSingle* GetLeftGun() const { return m_pistolLeft.get(); }
    WeaponPistolSingle* GetRightGun() const { return m_pistolRight.get(); }

    PistolType pistolType;
    HandType handType = HandType::Dual;
    float m_otherSideFireTimer = 0.0f;  // seconds since the right hand fired
    float m_otherSideFireInterval = 0.35f;
    bool m_bOtherSideFire = false;  // a left-hand shot is pending

protected:
    std::unique_ptr<WeaponPistolSingle> m_pistolLeft;
    std::unique_ptr<WeaponPistolSingle> m_pistolRight;

private:
    void LeftHandShot(float deltaTime);
    void RestartUpperClip();
};

// One hand gun of a pair: a complete weapon whose shot is a ray (or a fan of rays) of the owner's shooting
// range. Its own magazine is never used: the pair counts the rounds.
class WeaponPistolSingle : public Weapon {
public:
    WeaponPistolSingle(WeaponType weaponType, WeaponPistol::PistolType type)
        : Weapon(weaponType), pistolType(type) {}

    // One shot of this hand.
    void UpdateFire(float deltaTime) override;
    // Pellets per Scatter shot; heroes that fire one bullet per shot set 1.
    void SetBulletEmitOnTime(std::uint16_t count) { m_bulletEmitOnTime = count; }

    WeaponPistol::PistolType pistolType;
    std::uint16_t m_bulletEmitOnTime = 2;

protected:
    // The ray origin: the hand's bone point, else its model, else the owner.
    engine::Vector3 RayOrigin() const;
    // The aiming object turned to the owner's heading plus `turn` degrees about its up axis.
    void Aim(float turn);
};

}  // namespace VornQel
