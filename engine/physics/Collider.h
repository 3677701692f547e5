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
class Collider;

namespace physics {
void ShapeChanged(Collider& collider);
}  // namespace physics

// A size or offset of a collider's shape, or its trigger flag. It reads as its value; assigning one tells
// the collision world that the collider changed, so the world's copy of it stays current.
template <class T>
class ShapeValue {
public:
    ShapeValue(Collider* owner, const T& value) : m_owner(owner), m_value(value) {}
    ShapeValue(const ShapeValue&) = delete;
    ShapeValue& operator=(const ShapeValue& other) { return *this = other.m_value; }
    ShapeValue& operator=(const T& value) {
        m_value = value;
        physics::ShapeChanged(*m_owner);
        return *this;
    }
    operator const T&() const { return m_value; }
    const T& Get() const { return m_value; }

private:
    Collider* m_owner;
    T m_value;
};

// The base of every collider. A plain Collider has no shape and meets nothing; it only names its object.
class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    ShapeValue<bool> m_isTrigger{this, false};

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

    template <class D>
    static void Describe(TypeDescriber<D>& d) {
        ShapeParam(d, "isTrigger", &Collider::m_isTrigger);
    }

protected:
    // A shape parameter that documents set and instantiation copies, by the rules of Param.
    template <class D, class C, class V>
    static void ShapeParam(TypeDescriber<D>& d, const char* name, ShapeValue<V> C::*member) {
        d.Custom(
            name,
            [member](D& c, std::string_view text, ValueContext&) -> std::string {
                V value{};
                if (!ParseValue(text, value)) return "malformed value \"" + std::string(text) + "\"";
                static_cast<C&>(c).*member = value;
                return {};
            },
            [member](const D& src, D& dst, const CloneMap&) {
                static_cast<C&>(dst).*member = static_cast<const C&>(src).*member;
            });
    }

    // Registration with the world follows OnEnable/OnDisable; derived colliders cannot bypass it.
    void OnEnable() final;
    void OnDisable() final;

    // One walk up the hierarchy: the world point of a local offset, the world rotation, the lossy scale.
    void WorldFrame(const Vector3& local, Vector3& point, Quaternion& rotation, Vector3& scale) const;
    // The same without the rotation, for the shapes that do not turn with their object.
    void WorldPoint(const Vector3& local, Vector3& point, Vector3& scale) const;

    bool m_controller = false;

private:
    friend class Physics;
    friend void physics::ShapeChanged(Collider&);
    bool m_registered = false;
    // The collision world's record of this collider while it takes part.
    int m_proxy = -1;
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
    ShapeValue<Vector3> m_center{this, Vector3::Zero()};
    ShapeValue<float> m_radius{this, 0.5f};

    bool WorldShape(physics::Shape& out) const override;

    static void Describe(TypeDescriber<SphereCollider>& d) {
        Collider::Describe(d);
        ShapeParam(d, "center", &SphereCollider::m_center);
        ShapeParam(d, "radius", &SphereCollider::m_radius);
    }
};

// Upright in the object's frame: the height (ends included) runs along the object's up axis and never
// falls below the diameter.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    ShapeValue<Vector3> m_center{this, Vector3::Zero()};
    ShapeValue<float> m_radius{this, 0.5f};
    ShapeValue<float> m_height{this, 2.0f};

    bool WorldShape(physics::Shape& out) const override;

    static void Describe(TypeDescriber<CapsuleCollider>& d) {
        Collider::Describe(d);
        ShapeParam(d, "center", &CapsuleCollider::m_center);
        ShapeParam(d, "radius", &CapsuleCollider::m_radius);
        ShapeParam(d, "height", &CapsuleCollider::m_height);
    }
};

class BoxCollider : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    ShapeValue<Vector3> m_center{this, Vector3::Zero()};
    ShapeValue<Vector3> m_size{this, Vector3::One()};

    bool WorldShape(physics::Shape& out) const override;

    static void Describe(TypeDescriber<BoxCollider>& d) {
        Collider::Describe(d);
        ShapeParam(d, "center", &BoxCollider::m_center);
        ShapeParam(d, "size", &BoxCollider::m_size);
    }
};

}  // namespace engine
