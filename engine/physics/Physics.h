#pragma once
// The collision world: queries over the colliders that take part, the layer-collision matrix, and the
// physics step (body integration, then trigger pairs and their events).
//
// Queries see every collider that takes part (enabled, object active), triggers included, whose
// object's layer is in the layer mask (bit n for layer n; -1 for all). They read the current transforms,
// so an object moved in Update is found at its new place at once. Results come in a fixed order:
// casts by distance, then by collider creation order; overlaps in creation order. A direction is
// normalised first; a zero or non-finite direction, a NaN origin or position, a negative or NaN
// distance or radius give no hits. A ray that starts inside a collider does not hit it; a sphere cast
// reports the colliders it already touches at its start at distance 0, with the point of their surface
// nearest to the origin and the outward normal there.
//
// A broadphase (Broadphase.h) narrows every query and the trigger pairs to the colliders near them; it
// keeps each collider's shape from its last move, size change or activation, and the answers and their
// order are those of a scan over every collider. The pairs of colliders near enough to meet are kept
// from step to step: only a collider whose box in the tree changed (or whose trigger flag or layer did,
// or that came or went) asks the tree again, so a step costs little more than the exact tests of the
// pairs already near.
//
// Triggers. After each fixed step's body integration, pairs are recomputed from the current shapes,
// positions and layers: two colliders of different objects form a pair when they overlap (touching
// counts), at least one is a trigger and their layers meet. A new pair gets OnTriggerEnter, a pair that
// ended while both sides still take part gets OnTriggerExit; there is no Stay. A collider that stops
// taking part (disabled, object deactivated, destroyed) drops its pairs at once without Exit, so
// enabling it again, even within the same frame, enters anew. Events of one step go out Exits first,
// then Enters; each list in the order of the pair (its earlier-created collider first, then the later
// one's creation order). Each event is a call, with the other collider, to every enabled component of
// the earlier collider's object, then of the later's, in component order. Before every call the event
// is checked again: once either collider is destroyed or stops taking part (or, for an Enter, the pair
// was dropped meanwhile), its remaining calls are skipped, so callbacks may destroy or disable freely.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Geometry.h"

namespace engine {

class Rigidbody;

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    // The nearest hit within maxDistance.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Math::kInfinity, int layerMask = kAllLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Math::kInfinity,
                        int layerMask = kAllLayers);
    // Every collider the ray enters, one hit each.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Math::kInfinity,
                                              int layerMask = kAllLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Math::kInfinity,
                                              int layerMask = kAllLayers);
    // A sphere of the radius moved from origin along direction: its first touch with each collider.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Math::kInfinity, int layerMask = kAllLayers);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction,
                                                 float maxDistance = Math::kInfinity,
                                                 int layerMask = kAllLayers);
    // Colliders that overlap or touch the sphere.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius,
                                                int layerMask = kAllLayers);
    static bool CheckSphere(const Vector3& position, float radius, int layerMask = kAllLayers);

    // The layer-collision matrix (symmetric; every pair of layers meets until the game says otherwise).
    // Layers outside 0..31 log an error and change nothing.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Every layer meets again and current pairs are forgotten (the test world's fresh start).
    static void Reset();

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    // A solid collider that may block a moving controller or body, with its shape at the time of asking.
    struct Obstacle {
        Collider* collider;
        physics::Shape shape;
    };

    static void Add(Collider* c);
    static void Remove(Collider* c);
    static void Add(Rigidbody* b);
    static void Remove(Rigidbody* b);
    static bool LayersMeet(int layer1, int layer2);
    // Solid colliders in the region on layers that meet the layer, outside the mover's own hierarchy.
    static void CollectObstacles(const physics::Aabb& region, int layer, const SceneObject& mover,
                                 std::vector<Obstacle>& out);
    // One physics step: bodies, then trigger pairs and their events.
    static void Step();
};

}  // namespace engine
