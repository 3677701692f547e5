/*
 * Implements the scalar helpers that wrap, step and round. The angle functions build on one
 * another: Repeat wraps the difference of two angles, DeltaAngle folds it into a signed turn, and
 * LerpAngle and MoveTowardsAngle apply that turn.
 */
#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Casting a float that does not fit in an int is undefined behaviour, so the range is checked
// before the cast.
int ToIntSaturated(float whole) {
    if (std::isnan(whole)) return 0;
    // 2^31 is exact in float; anything at or beyond it does not fit.
    if (whole >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (whole <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace

float Math::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Math::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Using floor makes negative values wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The
    // clamp catches results that rounding pushes just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Math::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Math::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Math::LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Math::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Math::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    // Aims at the equivalent of target nearest to current, so the result may leave 0 .. 360: 350
    // towards 10 by 15 gives 365.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Math::Approximately(float a, float b) {
    float scale = std::max(std::fabs(a), std::fabs(b));
    // The fixed floor lets two zeros compare equal, where the scaled tolerance would be 0.
    return std::fabs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::min() * 8.0f);
}

// nearbyint follows the default rounding mode, which is to nearest with ties to even.
float Math::Round(float f) { return std::nearbyint(f); }
int Math::RoundToInt(float f) { return ToIntSaturated(std::nearbyint(f)); }
int Math::FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
int Math::CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

}  // namespace engine
