/*
 * Builds transform and projection matrices, combines and inverts them, and applies them to points
 * and directions. Projections, determinant, inverse, transpose and product go through glm by way
 * of ToGlm and FromGlm. TRS, MultiplyPoint3x4 and MultiplyVector work on the elements directly.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_inverse.hpp>
#include <ostream>

#include "engine/math/Glm.h"
#include "engine/math/Math.h"

namespace engine {

Matrix4x4 Matrix4x4::Identity() { return FromGlm(glm::mat4(1.0f)); }

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Rotating by a quaternion that is not of unit length would distort the axes, so it is
    // normalised first.
    Quaternion q = rotation.Normalized();
    // The columns are the rotated axes, each stretched by its scale.
    Vector3 axes[3] = {q * Vector3::Right() * scale.x, q * Vector3::Up() * scale.y,
                       q * Vector3::Forward() * scale.z};
    Matrix4x4 r;
    for (int c = 0; c < 3; ++c) {
        r(0, c) = axes[c].x;
        r(1, c) = axes[c].y;
        r(2, c) = axes[c].z;
    }
    r(0, 3) = position.x;
    r(1, 3) = position.y;
    r(2, 3) = position.z;
    // The rest of the bottom row stays zero from initialisation, which makes the matrix affine and
    // lets MultiplyPoint3x4 skip the divide.
    r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
    // LH matches a view looking along +z, and NO maps depth to -1 at zNear and 1 at zFar. glm
    // takes radians, hence the conversion.
    return FromGlm(glm::perspectiveLH_NO(fieldOfView * Math::kDeg2Rad, aspect, zNear, zFar));
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, zNear, zFar));
}

float Matrix4x4::Determinant() const { return glm::determinant(ToGlm(*this)); }

Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 g = ToGlm(*this);
    float d = glm::determinant(g);
    // The inverse divides by the determinant, so zero, infinity and NaN are turned away before it
    // is computed.
    if (d == 0.0f || !std::isfinite(d)) return Zero();
    Matrix4x4 r = FromGlm(glm::inverse(g));
    // A nearly singular matrix can still overflow.
    for (float v : r.m)
        if (!std::isfinite(v)) return Zero();
    return r;
}

Matrix4x4 Matrix4x4::Transpose() const { return FromGlm(glm::transpose(ToGlm(*this))); }

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
    glm::vec4 r = ToGlm(*this) * glm::vec4(p.x, p.y, p.z, 1.0f);
    // Guards the divide below, which turns (2, 4, 6) with w = 2 into (1, 2, 3).
    if (r.w == 0.0f) return Vector3::Zero();
    return {r.x / r.w, r.y / r.w, r.z / r.w};
}

// Never reads the bottom row, so a perspective matrix needs MultiplyPoint instead.
Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
            a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
            a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
}

// Leaves out column 3, the translation. Scale still applies, so a unit vector may come back with
// another length.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
    const Matrix4x4& a = *this;
    return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
            a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
}

// With column vectors the product applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

bool operator==(const Matrix4x4& a, const Matrix4x4& b) { return a.m == b.m; }

std::ostream& operator<<(std::ostream& out, const Matrix4x4& matrix) {
    for (int r = 0; r < 4; ++r) {
        // Prints row by row although storage is by column; the leading space lines later rows up
        // behind the bracket.
        out << (r == 0 ? "[" : " ");
        for (int c = 0; c < 4; ++c) out << matrix(r, c) << (c < 3 ? ", " : (r < 3 ? "\n" : "]"));
    }
    return out;
}

}  // namespace engine
