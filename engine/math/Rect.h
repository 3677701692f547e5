#pragma once
// An axis-aligned rectangle: a corner (x, y) and a size. Screen rectangles count y up from the bottom;
// texture frames in pixels may count it down from the top, as their owner says.
#include <iosfwd>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }

    // Minimum edges inside, maximum edges outside, so that rectangles that share an edge never both
    // contain a point of it. A rectangle with a negative width or height contains nothing.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // z is ignored.
    constexpr bool Contains(const Vector3& p) const { return Contains(Vector2{p.x, p.y}); }
    // True when the interiors meet; touching edges do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }

    // Within rounding, like the vectors.
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.Position() == b.Position() && a.Size() == b.Size();
    }
};

std::ostream& operator<<(std::ostream& out, const Rect& r);

}  // namespace engine
