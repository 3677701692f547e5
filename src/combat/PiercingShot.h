#pragma once
// What the piercing rays (sniper rifles and the laser) share: the colliders on the ray nearest first,
// the damage lost per target already passed, and the walls that stop them.
#include <vector>

#include "engine/physics/Collider.h"

namespace VornQel {

class HitInfo;

class PiercingShot {
public:
    PiercingShot() = delete;

    // Every collider on the ray, ordered by the distance of its object from the origin.
    static std::vector<engine::RaycastHit> HitsNearToFar(const engine::Vector3& origin,
                                                         const engine::Vector3& direction, float length,
                                                         int mask);
    // The damage range times 1 - 0.1 x the targets already passed, never below 0; false when nothing is
    // left to deal, so that the target is not hit at all.
    static bool Weaken(HitInfo& hit, int passed);
    // Doors and stage walls stop a piercing ray.
    static bool IsWall(const engine::RaycastHit& hit);
};

}  // namespace VornQel
