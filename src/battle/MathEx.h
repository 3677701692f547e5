#pragma once
// Small geometry helpers of the battle.
#include <cmath>

#include "engine/math/Vector3.h"

namespace VornQel {

class MathEx {
public:
    // The heading in degrees from +z towards +x, in -180..180.
    static float HorizontalAngle(const engine::Vector3& direction) {
        return std::atan2(direction.x, direction.z) * 57.29578f;
    }
};

// A segment in the ground plane.
class Line {
public:
    Line(float ax1, float ay1, float ax2, float ay2) : x1(ax1), y1(ay1), x2(ax2), y2(ay2) {}
    float x1, y1, x2, y2;
};

}  // namespace VornQel
