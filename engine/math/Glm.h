#pragma once
// Conversions to and from glm for the engine code that leans on it (projections, physics, navigation).
// Game code uses the engine types only.
#include <algorithm>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

inline glm::vec2 ToGlm(Vector2 v) { return {v.x, v.y}; }
inline glm::vec3 ToGlm(const Vector3& v) { return {v.x, v.y, v.z}; }
inline glm::quat ToGlm(const Quaternion& q) {
    // Set by member: the order of glm's quaternion constructor depends on its configuration.
    glm::quat r;
    r.x = q.x;
    r.y = q.y;
    r.z = q.z;
    r.w = q.w;
    return r;
}
inline glm::mat4 ToGlm(const Matrix4x4& matrix) {
    // Both store column by column.
    return glm::make_mat4(matrix.m.data());
}

inline Vector2 FromGlm(const glm::vec2& v) { return {v.x, v.y}; }
inline Vector3 FromGlm(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline Quaternion FromGlm(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Matrix4x4 FromGlm(const glm::mat4& matrix) {
    Matrix4x4 r;
    const float* p = glm::value_ptr(matrix);
    std::copy(p, p + 16, r.m.begin());
    return r;
}

}  // namespace engine
