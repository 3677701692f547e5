#pragma once
// The shape tests of the collision world, in world space. A sphere is a capsule whose segment has no
// length, so two kinds cover every collider: a capsule (segment and radius) and an oriented box.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::physics {

struct Aabb {
    Vector3 min;
    Vector3 max;

    // Touching faces count as meeting, like the shapes themselves.
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    Aabb Grown(float amount) const {
        Vector3 g{amount, amount, amount};
        return {min - g, max + g};
    }
    Aabb Merged(const Aabb& o) const { return {Vector3::Min(min, o.min), Vector3::Max(max, o.max)}; }
};

struct Shape {
    enum class Kind { Capsule, Box };

    Kind kind = Kind::Capsule;
    // Capsule: the segment a-b (a == b for a sphere) and the radius.
    Vector3 a;
    Vector3 b;
    float radius = 0.0f;
    // Box: centre, unit axes and half sizes along them (set by Box; a capsule leaves them unset).
    Vector3 center;
    Vector3 axis[3];
    Vector3 half;

    static Shape Sphere(const Vector3& center, float radius) { return Capsule(center, center, radius); }
    static Shape Capsule(const Vector3& a, const Vector3& b, float radius);
    static Shape Box(const Vector3& center, const Quaternion& rotation, const Vector3& half);

    Aabb Bounds() const;
    // NaN or infinite positions and sizes make a shape that takes part in nothing.
    bool IsFinite() const;
    void Translate(const Vector3& d);
    // The smallest thickness of the shape (diameter or smallest box size): how far it may move in one
    // sub-step without passing through a thin obstacle.
    float Thickness() const;
};

// The point of the shape's surface nearest to p and the outward normal there; for p inside, the point
// of the nearest face.
struct SurfacePoint {
    Vector3 point;
    Vector3 normal;
};
SurfacePoint NearestSurfacePoint(const Shape& s, const Vector3& p);
// The point of the shape nearest to p (p itself when inside) and the distance to it.
Vector3 ClosestPoint(const Shape& s, const Vector3& p);
float Distance(const Shape& s, const Vector3& p);

// The first entry of a ray (unit direction) into the shape within maxDistance, with the surface normal
// there. A ray that starts inside the shape does not hit it.
bool RayCast(const Shape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
             Vector3& normal);
// The first touch of a sphere of the given radius moved along the ray. The caller handles a sphere that
// already touches the shape at the origin.
bool SphereCast(const Shape& s, const Vector3& origin, float radius, const Vector3& dir, float maxDistance,
                float& distance);

// How deep a sits in b, with the normal that pushes a out of b. A negative depth is a gap: exact when
// either shape is a capsule, a lower bound between two boxes.
struct Contact {
    Vector3 normal = Vector3::Up();
    float depth = 0.0f;
};
Contact Penetration(const Shape& a, const Shape& b);
inline bool Overlaps(const Shape& a, const Shape& b) { return Penetration(a, b).depth >= 0.0f; }

}  // namespace engine::physics
