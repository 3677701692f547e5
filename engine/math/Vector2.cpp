/*
 * Implements the Vector2 operations that need the maths library, streams or the full Vector3 type,
 * while the constexpr ones stay inline in the header. Lengths go through SqrMagnitude, and Angle
 * and Lerp clamp before their final step.
 */
#include "engine/math/Vector2.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/math/Math.h"
#include "engine/math/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::Magnitude() const { return std::sqrt(SqrMagnitude()); }

Vector2 Vector2::Normalized() const {
    float m = Magnitude();
    // At or below 1e-5 the division would blow rounding noise up into an arbitrary direction, so
    // the result is zero instead.
    return m > 1e-5f ? *this / m : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

float Vector2::Angle(Vector2 from, Vector2 to) {
    float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine of nearly parallel vectors past 1, where acos has no answer.
    return std::acos(Math::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Math::kRad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, 1) it is 1 * 1 - 0 * 0 = 1,
    // giving +90.
    return Angle(from, to) * Math::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 delta = target - current;
    float distance = delta.Magnitude();
    // A zero distance must return here, before the division below. A negative step skips the snap
    // and moves away from target.
    if (distance == 0.0f || (maxDistanceDelta >= 0.0f && distance <= maxDistanceDelta)) return target;
    return current + delta / distance * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqr = v.SqrMagnitude();
    // Comparing squares spares the square root for vectors already short enough.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

Vector2 Vector2::Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Vector2::Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

std::ostream& operator<<(std::ostream& out, Vector2 v) { return out << '(' << v.x << ", " << v.y << ')'; }

}  // namespace engine
