#pragma once
// Scalar helpers with the game's numeric conventions: 32-bit floats, angles in degrees, ties of
// RoundToInt to the even neighbour. None of them returns NaN for a finite input.
#include <limits>

namespace engine {

class Math {
public:
    static constexpr float kPi = 3.14159265358979f;
    static constexpr float kDeg2Rad = kPi * 2.0f / 360.0f;
    static constexpr float kRad2Deg = 57.29578f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // min when value < min, else max when value > max: an inverted range answers min or max, never
    // something between.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where value lies between a and b, 0 to 1; 0 when a equals b.
    static float InverseLerp(float a, float b, float value);

    // t wrapped into 0 .. length; 0 when length is 0.
    static float Repeat(float t, float length);
    // t bouncing between 0 and length.
    static float PingPong(float t, float length);
    // The shortest signed turn from current to target, in -180 .. 180.
    static float DeltaAngle(float current, float target);
    // Interpolates along the shortest turn, so 350 to 10 passes through 0.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowards(float current, float target, float maxDelta);
    static float MoveTowardsAngle(float current, float target, float maxDelta);

    // Equal within a few float steps of the larger magnitude.
    static bool Approximately(float a, float b);
    // 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    // Ties go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f);
    // The whole-number forms saturate at the int range and give 0 for NaN rather than wrapping.
    static int RoundToInt(float f);
    static int FloorToInt(float f);
    static int CeilToInt(float f);
};

}  // namespace engine
