/*
 * Turns a collider's local centre and sizes into a world-space physics::Shape by walking the
 * transform's parent chain. Each sized collider gets its frame from WorldPoint or WorldFrame,
 * fills the shape and reports whether it is finite; WorldBounds and Raycast work from that result.
 * Nothing is cached here, so each call sees the current transform. OnEnable and OnDisable enter
 * and remove the collider in Physics, which calls WorldShape to refresh its own copy.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() {
    // OnDisable normally unregisters first; this covers a collider freed without its lifecycle.
    if (m_registered) Physics::Remove(this);
}

void Collider::OnEnable() { Physics::Add(this); }
void Collider::OnDisable() { Physics::Remove(this); }

// With false, Physics keeps the collider registered but gives it no leaf in its tree, so queries
// and pairs pass it by.
bool Collider::WorldShape(physics::Shape&) const { return false; }

namespace {

// Queries rebuild every shape from its transform, so these stay inline; most objects are not turned.
bool IsIdentity(const Quaternion& q) { return q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && q.w == 1.0f; }

// Needs a unit q. A quarter turn about z, q = (0, 0, 0.707, 0.707), takes (1, 0, 0) to t = (0,
// 1.414, 0) and then to (0, 1, 0).
Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

}  // namespace

namespace {

// One walk up the hierarchy from t; the world rotation is gathered only when asked for.
template <bool kRotation>
void Frame(const Transform* t, const Vector3& local, Vector3& point, Quaternion& rotation, Vector3& scale) {
    // The object itself, then each parent in turn.
    Quaternion r = t->LocalRotation();
    Vector3 s = t->LocalScale();
    // Scale, then rotation, then translation, at each level: another order would move the point
    // off its parent's frame.
    Vector3 p = Vector3::Scale(s, local);
    if (!IsIdentity(r)) p = Rotate(r, p);
    p += t->LocalPosition();
    for (t = t->Parent(); t; t = t->Parent()) {
        Quaternion pr = t->LocalRotation();
        Vector3 ps = t->LocalScale();
        p = Vector3::Scale(ps, p);
        if (!IsIdentity(pr)) {
            p = Rotate(pr, p);
            // The parent goes on the left because the child's rotation applies first.
            if constexpr (kRotation) r = Multiply(pr, r);
        }
        p += t->LocalPosition();
        // Componentwise, ignoring rotations in between, so skew from a turned child under an
        // unevenly scaled parent is not represented.
        s = Vector3::Scale(ps, s);
    }
    point = p;
    if constexpr (kRotation) rotation = r;
    scale = s;
}

}  // namespace

void Collider::WorldFrame(const Vector3& local, Vector3& point, Quaternion& rotation, Vector3& scale) const {
    Frame<true>(&GetTransform(), local, point, rotation, scale);
}

void Collider::WorldPoint(const Vector3& local, Vector3& point, Vector3& scale) const {
    Quaternion unused;
    Frame<false>(&GetTransform(), local, point, unused, scale);
}

Bounds Collider::WorldBounds() const {
    physics::Shape s;
    Bounds b(GetTransform().Position(), Vector3::Zero());
    if (WorldShape(s)) {
        physics::Aabb box = s.Bounds();
        b.SetMinMax(box.min, box.max);
    }
    return b;
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    physics::Shape s;
    Vector3 dir = ray.direction.Normalized();
    // NaN passes the comparison with zero, hence its own test.
    if (dir == Vector3::Zero() || std::isnan(maxDistance) || maxDistance < 0.0f || !WorldShape(s))
        return false;
    float t;
    Vector3 n;
    if (!physics::RayCast(s, ray.origin, dir, maxDistance, t, n)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.point = ray.origin + dir * t;
    hit.normal = n;
    hit.distance = t;
    return true;
}

namespace {

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

}  // namespace

bool SphereCollider::WorldShape(physics::Shape& out) const {
    Vector3 p, s;
    WorldPoint(m_center, p, s);
    float radius = std::fabs(m_radius) * std::max(std::max(std::fabs(s.x), std::fabs(s.y)), std::fabs(s.z));
    out.kind = physics::Shape::Kind::Capsule;
    out.a = p;
    out.b = p;
    out.radius = radius;
    return out.IsFinite();
}

bool CapsuleCollider::WorldShape(physics::Shape& out) const {
    Vector3 p, s;
    Quaternion r;
    WorldFrame(m_center, p, r, s);
    s = Abs(s);
    float radius = std::fabs(m_radius) * std::max(s.x, s.z);
    // Half the segment between the cap centres. Height 2 and radius 0.5 give 1 - 0.5 = 0.5; height
    // 0.5 gives -0.25, clamped to 0, a sphere.
    float half = std::max(0.0f, 0.5f * std::fabs(m_height) * s.y - radius);
    Vector3 up = IsIdentity(r) ? Vector3::Up() : Rotate(r.Normalized(), Vector3::Up());
    out = physics::Shape::Capsule(p - up * half, p + up * half, radius);
    return out.IsFinite();
}

bool BoxCollider::WorldShape(physics::Shape& out) const {
    Vector3 p, s;
    Quaternion r;
    WorldFrame(m_center, p, r, s);
    // Half sizes must not be negative: the box tests clamp between -half and +half.
    out = physics::Shape::Box(p, IsIdentity(r) ? r : r.Normalized(), Abs(Vector3::Scale(m_size, s)) * 0.5f);
    return out.IsFinite();
}

}  // namespace engine
