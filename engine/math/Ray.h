#pragma once
// A half-line from an origin along a unit direction.
#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
    Vector3 origin;
    // Unit length, or zero when the ray was made with a zero direction.
    Vector3 direction = Vector3::Forward();

    Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

std::ostream& operator<<(std::ostream& out, const Ray& r);

}  // namespace engine
