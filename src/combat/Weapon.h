#pragma once
// The weapon base class: the gun a character carries. So far it carries the weapon kinds, which the
// weapon and hero tables key on, the stats the character copies, and the mounting and fire calls the
// character makes; shots, bullets and reloads come with the weapons themselves.
#include <string>

#include "battle/NumberSection.h"
#include "engine/core/SceneObject.h"

namespace VornQel {

class Character;

class Weapon {
public:
    // Documents write the number; log lines show the member name.
    enum class WeaponType {
        ShotGun_01 = 0,
        Machinegun2,
        Pistol_Lili,
        Sniper_03,
        Grenade_Claire,
        Ninjia_Fire_03,
        Ninjia_Ice_02,
        Grenade_01,
        Laser_02,
        Magnum,
        Virus_Eva,
        ShotGun_02,
        Machinegun_Tanya,
        Pistol_04,
        Machinegun4,
        Sniper_Wesker,
        ShotGun_04,
        Grenade_Shepard,  // 17
    };

    // The member name; a number that is no member gives its digits.
    static std::string Name(WeaponType type);

    // The stats at the weapon's level. The damage range is shared with the hit records that take it up.
    class WeaponAttribute {
    public:
        SharedSection<float> repelDis = MakeSection(0.0f, 0.0f);
        SharedSection<float> damage = MakeSection(0.0f, 0.0f);
        float attackRange = 0.0f;
        float fireFrequency = 0.0f;
        int clip = 0;
        float reloadTime = 0.0f;
        int hitStrength = 1;
    };

    // The fire frequency, clip and reload time before any holder's bonus, kept the first time a holder
    // asks, so that bonuses are always worked out from them and never pile up.
    class BaseValues {
    public:
        float fireFrequency = 0.0f;
        int clip = 0;
        float reloadTime = 0.0f;
    };
    static constexpr int kUnlimitedBullets = -999;

    explicit Weapon(WeaponType weaponType = WeaponType::ShotGun_01) : type(weaponType) {}
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;
    virtual ~Weapon() = default;

    virtual Character* owner() const { return m_owner; }
    virtual void owner(Character* character) { m_owner = character; }
    // Shows or hides the gun model.
    virtual void SetActive(bool active);
    virtual bool Active() const;
    // Parents the model to the weapon point at its origin.
    virtual void Mount(engine::Transform* character, engine::Transform* weaponPoint,
                       engine::Transform* fireLightPoint);
    virtual void Unmount();
    virtual void StopFire() {}
    virtual void Update(bool fire) { (void)fire; }
    // No bullet left; an unlimited count and an enemy's weapon never need one.
    virtual bool NeedReload() const;
    // The reload timer from 0, a full clip.
    virtual void DoReload();
    // Timers and the hit combo back to 0, a full clip.
    virtual void Reset();
    virtual void PlayAudioReload() {}
    bool ReloadFinished() const { return m_reloadTimer >= attribute.reloadTime; }
    // The values of the attribute record as they were before any bonus.
    const BaseValues& GetBaseValues();
    // Destroys the model; the weapon no longer has an owner.
    virtual void Dispose();

    WeaponType type;
    int level = 1;
    WeaponAttribute attribute;
    bool rapidFiring = false;  // a burst is running
    int bulletCount = 0;
    float m_reloadTimer = 0.0f;
    float m_fireTimer = 0.0f;
    int m_iBulletCombo = 0;  // consecutive hits
    engine::Ref<engine::SceneObject> m_sceneObject;

private:
    Character* m_owner = nullptr;
    BaseValues m_base;
    bool m_baseKept = false;
};

}  // namespace VornQel
