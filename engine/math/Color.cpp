/*
 * Converts colours between float and byte channels, compares float colours with a tolerance and
 * prints both kinds. Both conversions use a factor of 255, so a byte taken to float and back keeps
 * its value.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
    // NaN fails both comparisons inside Clamp01 and would reach the cast; it reads as 0.
    if (std::isnan(channel)) return 0;
    // Clamping before scaling keeps the result in 0 .. 255, so the cast cannot wrap; 0.5 becomes
    // 127.5, which lround takes to 128.
    return static_cast<std::uint8_t>(std::lround(Math::Clamp01(channel) * 255.0f));
}

}  // namespace

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color Color::Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Math::Clamp01(t)); }

bool operator==(const Color& x, const Color& y) {
    return std::fabs(x.r - y.r) < 1e-5f && std::fabs(x.g - y.g) < 1e-5f && std::fabs(x.b - y.b) < 1e-5f &&
           std::fabs(x.a - y.a) < 1e-5f;
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    return out << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

std::ostream& operator<<(std::ostream& out, const Color32& c) {
    // Without the int casts the stream would print each byte as a character.
    return out << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}

}  // namespace engine
