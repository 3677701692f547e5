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
        int hitStrength = 1;
    };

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
    // Destroys the model; the weapon no longer has an owner.
    virtual void Dispose();

    WeaponType type;
    int level = 1;
    WeaponAttribute attribute;
    bool rapidFiring = false;  // a burst is running
    engine::Ref<engine::SceneObject> m_sceneObject;

private:
    Character* m_owner = nullptr;
};

}  // namespace VornQel
