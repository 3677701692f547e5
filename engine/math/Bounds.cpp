/*
 * Implements an axis-aligned box stored as a centre and half-sizes. Growing and testing work on
 * the corners from Min() and Max(), and SetMinMax turns corners back into the stored form.
 */
#include "engine/math/Bounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

namespace engine {

void Bounds::SetMinMax(const Vector3& min, const Vector3& max) {
    // Corners 0 and 4 on an axis give extent 2 and centre 2. min must not exceed max, or the
    // extent turns negative.
    extents = (max - min) * 0.5f;
    center = min + extents;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
}

// amount is added to the full size, so each side moves by half: 2 adds 1 to each extent.
void Bounds::Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }

bool Bounds::Contains(const Vector3& point) const {
    Vector3 lo = Min(), hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
    // Boxes that only touch count as intersecting.
    return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    Vector3 lo = Min(), hi = Max();
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    // Slabs: the ray is inside the box between the last entry into and the first exit from an axis' slab.
    for (int axis = 0; axis < 3; ++axis) {
        float o = ray.origin[axis], d = ray.direction[axis];
        if (std::fabs(d) < 1e-8f) {
            // Parallel to the slab: inside it for ever or never (no division by zero).
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        // A negative d swaps entry and exit, hence the min and max below. For a slab from 1 to 3,
        // o = 0 and d = 1 give 1 and 3.
        float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
    }
    if (leave < 0.0f || enter > leave) return false;
    // An origin inside the box has a negative enter, reported as 0. distance counts in multiples
    // of ray.direction and is left untouched on a miss.
    distance = std::max(enter, 0.0f);
    return true;
}

bool Bounds::IntersectRay(const Ray& ray) const {
    float distance;
    return IntersectRay(ray, distance);
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    // Clamps each coordinate into the box. A point inside comes back unchanged, which makes
    // SqrDistance 0 there.
    return Vector3::Max(Min(), Vector3::Min(point, Max()));
}

float Bounds::SqrDistance(const Vector3& point) const { return (ClosestPoint(point) - point).SqrMagnitude(); }

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

}  // namespace engine
