#pragma once
// Collision shapes on scene objects: spheres, vertical capsules and oriented boxes, each a trigger or
// solid, on its object's layer. Queries and trigger pairs of the collision world (Physics.h) report
// colliders; game code finds its battle object through the collider's scene object.
//
// A collider takes part in the world while it is enabled and its object is active in the hierarchy.
// Shapes follow the object's transform: the centre is a local point, the shape turns with the object's
// world rotation (a capsule along the object's up axis), and sizes scale with the lossy scale as
// follows: a sphere's radius by the largest of |x|, |y|, |z|; a capsule's radius by the larger of |x|
// and |z|, its height by |y|; a box's size per axis. Negative sizes and scales count by their magnitude;
// a zero size leaves a point, a segment or a flat box that still takes part; a shape whose position or
// size is not finite (NaN) takes part in nothing until it is finite again.
#include "engine/core/SceneObject.h"
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Geometry.h"

namespace engine {

struct RaycastHit;

// The base of every collider. A plain Collider has no shape and meets nothing; it only names its object.
class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    bool m_isTrigger = false;

    Collider() = default;
    ~Collider() override;

    // Part of the collision world now: enabled on an active object.
    bool TakesPart() const { return m_registered; }
    // Triggers report pairs and block nothing; a character controller is always solid.
    bool IsTrigger() const { return m_isTrigger && !m_controller; }
    bool IsController() const { return m_controller; }
    // The world box around the shape (an empty box at the object's position when there is no shape).
    Bounds WorldBounds() const;
    // This collider alone, with the rules of Physics::Raycast; direction need not be unit length.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    // The shape in world space from the current transform; false without a shape or when not finite.
    virtual bool WorldShape(physics::Shape& out) const;
    // How far the shape reaches from the object's position at unit scale (negative without a shape):
    // queries skip far colliders of parentless objects before building their shapes.
    virtual float LocalReach() const { return -1.0f; }

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        d.Param("isTrigger", &Collider::m_isTrigger);
    }

protected:
    // Registration with the world follows OnEnable/OnDisable; derived colliders cannot bypass it.
    void OnEnable() final;
    void OnDisable() final;

    // One walk up the hierarchy: the world point of a local offset, the world rotation, the lossy scale.
    void WorldFrame(const Vector3& local, Vector3& point, Quaternion& rotation, Vector3& scale) const;

    bool m_controller = false;

private:
    friend class Physics;
    bool m_registered = false;
};

// One hit of a ray or sphere cast.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    SceneObject* Object() const { return collider ? &collider->GetObject() : nullptr; }
};

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    Vector3 m_center;
    float m_radius = 0.5f;

    bool WorldShape(physics::Shape& out) const override;
    float LocalReach() const override;

    static void Describe(TypeDescriber<SphereCollider>& d) {
        Collider::Describe(d);
        d.Param("center", &SphereCollider::m_center);
        d.Param("radius", &SphereCollider::m_radius);
    }
};

// Upright in the object's frame: the height (ends included) runs along the object's up axis and never
// falls below the diameter.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    Vector3 m_center;
    float m_radius = 0.5f;
    float m_height = 2.0f;

    bool WorldShape(physics::Shape& out) const override;
    float LocalReach() const override;

    static void Describe(TypeDescriber<CapsuleCollider>& d) {
        Collider::Describe(d);
        d.Param("center", &CapsuleCollider::m_center);
        d.Param("radius", &CapsuleCollider::m_radius);
        d.Param("height", &CapsuleCollider::m_height);
    }
};

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 m_center;
    Vector3 m_size = Vector3::One();

    bool WorldShape(physics::Shape& out) const override;
    float LocalReach() const override;

    static void Describe(TypeDescriber<BoxCollider>& d) {
        Collider::Describe(d);
        d.Param("center", &BoxCollider::m_center);
        d.Param("size", &BoxCollider::m_size);
    }
};

}  // namespace engine
