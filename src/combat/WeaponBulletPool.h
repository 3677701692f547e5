#pragma once
// Filling a weapon's bullet pool: the bullet class, the pool size and the contact component differ by
// weapon kind, the rest (template, holder, mover, hit record, parking) is shared.
#include <functional>
#include <memory>

#include "combat/Bullet.h"

namespace VornQel {

class Weapon;

class WeaponBulletPool {
public:
    WeaponBulletPool() = delete;

    // `size` bullets made by `make` from the template of the weapon's bullet record, each with a straight
    // mover, the weapon's damage, repel time 0.2 and repel range, parked under a holder below the bullet
    // root; `dress` then adds what decides a contact. A template that already carries a component gets no
    // second one. Without a bullet record or template the pool stays empty.
    static void Fill(Weapon& weapon, int size, const std::function<std::unique_ptr<Bullet>()>& make,
                     const std::function<void(Bullet&)>& dress);
    // The component of that type on the object, added when it has none.
    template <class T>
    static T* Ensure(engine::SceneObject& object) {
        if (T* existing = object.GetComponent<T>()) return existing;
        return object.AddComponent<T>();
    }
};

}  // namespace VornQel
