/*
 * Implements the Vector3 operations that need square roots, trigonometry, clamping, assertions or
 * streams. Larger operations are built from smaller ones: SignedAngle signs the result of Angle,
 * and ProjectOnPlane subtracts what Project returns.
 */
#include "engine/math/Vector3.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

namespace engine {

float Vector3::operator[](int i) const {
    assert(i >= 0 && i < 3);
    // With assertions compiled out, an index below 0 reads x and one above 2 reads z, so the
    // access stays inside the object.
    return i <= 0 ? x : (i == 1 ? y : z);
}

float& Vector3::operator[](int i) {
    assert(i >= 0 && i < 3);
    return i <= 0 ? x : (i == 1 ? y : z);
}

float Vector3::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector3 Vector3::Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? *this / m : Zero();
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    // The denominator is the product of both lengths; this keeps a zero vector from causing 0 / 0.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of nearly parallel vectors past 1, where acos has no answer.
    return std::acos(Math::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Math::kRad2Deg;
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product points along the axis or against it: Cross(Forward, Right) is (0, 1, 0),
    // whose dot product with Up is 1, hence +90.
    return Angle(from, to) * Math::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Math::Clamp01(t));
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    // The zero test protects the division below. A negative step never snaps and leads away from
    // target.
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    float sqr = v.SqrMagnitude();
    // Compares squares, so the root is taken only when the vector really has to be shortened.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    float sqr = onNormal.SqrMagnitude();
    if (sqr < 1e-15f) return Zero();
    // Dividing by the squared length means onNormal need not be normalized: (3, 4, 0) on (2, 0, 0)
    // gives 6 / 4 = 1.5 and so (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // Removes the part along the normal. A zero normal projects to zero, so v comes back
    // unchanged.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace engine
