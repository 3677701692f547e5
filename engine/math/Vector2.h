/*
 * Defines a small float pair that is passed by value, with its arithmetic inline and constexpr so
 * it can be used in constant expressions. The functions that need a square root, trigonometry or
 * clamping are only declared here. The static functions return new values, while Normalize and the
 * compound operators change the object in place.
 */
#pragma once
// A 2D vector of floats: screen and UI points, map positions, drag deltas, stick values.
#include <iosfwd>

namespace engine {

// A forward declaration is enough for the reference in the constructor, and it must stay one:
// Vector3.h includes this header, so including it back would form a cycle.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z.
    explicit Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    float Magnitude() const;
    // Needs no square root, so it suits comparisons against a squared limit: a length under 5 is
    // SqrMagnitude() < 25.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Zero for a vector too short to have a direction.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // Unsigned angle in degrees, 0 .. 180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to);
    // Positive counter-clockwise, -180 .. 180.
    static float SignedAngle(Vector2 from, Vector2 to);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    // Extrapolates when t lies outside 0 .. 1: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    // Turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // The normal must have length 1, or the result is scaled wrongly along it. Direction (1, -1)
    // on normal (0, 1) gives d = 2 and the result (1, 1).
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
        float d = -2.0f * Dot(normal, direction);
        return {d * normal.x + direction.x, d * normal.y + direction.y};
    }

    constexpr Vector2 operator-() const { return {-x, -y}; }
    // The comma chain keeps the body a single return statement; the last operand, *this, is what
    // gets returned.
    constexpr Vector2& operator+=(Vector2 o) { return x += o.x, y += o.y, *this; }
    constexpr Vector2& operator-=(Vector2 o) { return x -= o.x, y -= o.y, *this; }
    constexpr Vector2& operator*=(float s) { return x *= s, y *= s, *this; }
    constexpr Vector2& operator/=(float s) { return x /= s, y /= s, *this; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
// The divisor is not checked, so callers such as Normalized() test the length before dividing.
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// Equal when closer than 1e-5: positions that went through different arithmetic still compare equal.
constexpr bool operator==(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < 1e-10f; }

std::ostream& operator<<(std::ostream& out, Vector2 v);

}  // namespace engine
