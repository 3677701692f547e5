#pragma once
// A ninja's blades: every swing throws a projectile over the owner's shooting range, and the blade model
// carries a melee hit volume that the owner switches with its other volumes of the same kind. Blades never
// reload; the swing effects follow the ninja, not the blade.
#include "combat/AttackCollider.h"
#include "combat/Weapon.h"

namespace VornQel {

class WeaponNinjia : public Weapon {
public:
    // The element of the ninja hero who carries the blades.
    enum class NinjiaType { Fire = 0, Ice = 1 };

    WeaponNinjia(WeaponType weaponType, NinjiaType ninjiaType)
        : Weapon(weaponType), m_ninjiaType(ninjiaType) {}

    using Weapon::owner;
    // The swing effects move under the owner's root.
    void owner(Character* character) override;
    // In a battle the blade's hit volume is found in its model.
    void Initialize(int weaponLevel) override;
    // The hit volume belongs to the owner, starts off and is registered with it.
    void Mount(engine::Transform* character, engine::Transform* weaponPoint,
               engine::Transform* fireLightPoint) override;
    void Unmount() override;
    // A swing effect by index; an index outside them is logged.
    void EffectFireStart(int effectIndex, bool playAudio) override;
    using Weapon::EffectFireStart;
    // One swing's projectile; no ammunition, combo or fire input is touched.
    void UpdateFire(float deltaTime) override;
    bool NeedReload() const override { return false; }

    NinjiaType m_ninjiaType;
    engine::Ref<AttackCollider> m_attackCollider;
};

}  // namespace VornQel
