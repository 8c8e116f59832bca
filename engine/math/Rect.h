#pragma once

#include <algorithm>
#include <array>
#include <ostream>

#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle from its lower-left corner (x, y) and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static constexpr Rect MinMax(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Empty() const { return width <= 0.0f || height <= 0.0f; }
    // Lower-left, lower-right, upper-right, upper-left: the corner order of quads.
    constexpr std::array<Vector2, 4> Corners() const {
        return {Min(), Vector2{x + width, y}, Max(), Vector2{x, y + height}};
    }

    // Inclusive of the lower-left edges, exclusive of the upper-right ones.
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }
    // The common part of two rectangles; empty (zero size) when they do not overlap.
    constexpr Rect Intersection(const Rect& o) const {
        const float x0 = std::max(x, o.x);
        const float y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width);
        const float y1 = std::min(y + height, o.y + o.height);
        if (x1 <= x0 || y1 <= y0)
            return {x0, y0, 0.0f, 0.0f};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "Rect(" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ')';
}

}  // namespace engine
