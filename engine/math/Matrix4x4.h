#pragma once
// A 4x4 float matrix for column vectors (M * p), stored column by column like glm's mat4.
#include <array>
#include <iosfwd>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Matrix4x4 {
    // m[column * 4 + row].
    std::array<float, 16> m{};

    static Matrix4x4 Zero() { return {}; }
    static Matrix4x4 Identity();
    // Scales, then rotates, then translates.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    // Projections of a view space that looks along +z (a camera's own local frame), to clip space with
    // x, y and z in -1 .. 1 after the divide. fieldOfView is vertical, in degrees.
    static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }

    float Determinant() const;
    // All zeros when the matrix has no inverse (a zero scale), so that no infinity spreads further.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    // With the projective divide (for projections); a point at w = 0 comes back as zero.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transforms only: rotation, scale and translation.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Directions: no translation.
    Vector3 MultiplyVector(const Vector3& v) const;
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
// Element by element, exactly.
bool operator==(const Matrix4x4& a, const Matrix4x4& b);

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix);

}  // namespace engine
