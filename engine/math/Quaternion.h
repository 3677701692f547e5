#pragma once
// A rotation as a unit quaternion. Euler angles are degrees, applied about z, then x, then y (roll,
// pitch, yaw), so Euler(0, yaw, 0) turns +z towards +x and a positive pitch tips +z downwards.
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Each angle in 0 .. 360. At a pitch of +-90 the roll reads 0 and the yaw carries the whole turn.
    Vector3 EulerAngles() const;

    // angle in degrees about axis; identity for a zero axis.
    static Quaternion AngleAxis(float angle, const Vector3& axis);
    // The rotation whose forward is forward and whose up lies as near up as it can. Identity for a zero
    // forward; when up is parallel to forward, the shortest turn from Forward to forward.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // The shortest rotation that turns from onto to's direction (a half turn for opposite ones).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);

    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations, 0 .. 180.
    static float Angle(const Quaternion& a, const Quaternion& b);

    // Spherical interpolation along the shorter arc; t clamped to 0 .. 1.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped to 0 .. 1.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);

    // Identity for a quaternion too short to have a direction.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
};

// a * b rotates by b first, then by a.
Quaternion operator*(const Quaternion& a, const Quaternion& b);
Vector3 operator*(const Quaternion& q, const Vector3& v);
// Equal when they describe the same rotation (q and -q included) within rounding.
bool operator==(const Quaternion& a, const Quaternion& b);

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace engine
