#pragma once
// What the hand guns and the enemy shotgun share of a ray shot: the layers a shot may meet and damage by
// the side of its owner, the push that fades over the range, and one aimed ray with its hit and effect.
#include "data/NumberSection.h"
#include "engine/math/Vector3.h"

namespace VornQel {

class Character;
class Weapon;

class WeaponRayShot {
public:
    WeaponRayShot() = delete;

    class Masks {
    public:
        int ray = 0;         // what the cast meets
        int damageable = 0;  // what of that it may hurt
    };
    // The computer side meets heroes, allies, doors, stage, items and black holes and hurts heroes and
    // allies; a hero the user does not control meets enemies, doors and stage and hurts enemies; any other
    // owner meets enemies, doors, stage, items and black holes and hurts enemies and items.
    static Masks For(const Character* owner);

    // The repel range scaled by (range - distance) / range, kept within 0..1 so that a hit beyond the
    // range never pulls and a range of 0 never divides.
    static SharedSection<float> FadedRepel(const SharedSection<float>& repel, float distance, float range);

    class Result {
    public:
        float length = 0.0f;     // the shot's length: to the first target, else as given
        bool endedDead = false;  // its first target was a dead object on a damageable layer
    };
    // One ray of the weapon from `origin` along `direction` over `length`: the first target by object
    // distance; an alive one on a damageable layer gets the owner's hit with the faded push; a hit effect
    // of `effectLife` seconds sounds only when a target was hit. A dead target shows no effect.
    static Result Fire(Weapon& weapon, const engine::Vector3& origin, const engine::Vector3& direction,
                       float length, float effectLife);
};

}  // namespace VornQel
