/*
 * Cuts drawing down to the target by two separate routes. For a copy onto a rectangle, VisiblePart
 * has TargetInRectangle measure the target along the rectangle's own edges, then turns the overlap
 * into whole source pixels and a smaller copy. For a polygon, ClipToTarget trims it against the
 * target's four edges in turn.
 */
#include "platform/sdl/TargetClip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

// Source pixels [first, last) of `count` that cover the fractions [from, to] of the span.
std::pair<int, int> CoveringPixels(double from, double to, int count) {
    // first stops at count - 1 so that last has room for at least one pixel; count must be 1 or
    // more. With count 10, fractions 0.26 to 0.5 give floor(2.6) = 2 and ceil(5) = 5, so pixels
    // [2, 5).
    const int first = std::clamp(static_cast<int>(std::floor(from * count)), 0, count - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(to * count)), first + 1, count);
    return {first, last};
}

ClipVertex Between(const ClipVertex& a, const ClipVertex& b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t,
            a.v + (b.v - a.v) * t};
}

// One step of Sutherland-Hodgman: keeps what lies where side(corner) >= 0, a linear measure.
template <class Side>
std::vector<ClipVertex> KeepSide(const std::vector<ClipVertex>& polygon, Side side) {
    std::vector<ClipVertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // The corner before i, wrapping to the last one for i = 0, so that the closing edge is
        // tested too.
        const ClipVertex& from = polygon[(i + polygon.size() - 1) % polygon.size()];
        const ClipVertex& to = polygon[i];
        const double a = side(from), b = side(to);
        // The signs differ, so a - b is not zero: a = -2 and b = 6 put the crossing at t = -2 / -8
        // = 0.25. It goes in before the corner itself, which keeps the corners in order.
        if ((a >= 0) != (b >= 0))
            kept.push_back(Between(from, to, a / (a - b)));
        if (b >= 0)
            kept.push_back(to);
    }
    return kept;
}

}  // namespace

LocalBox TargetInRectangle(const Copy& whole, engine::Vector2 across, engine::Vector2 up,
                           int targetWidth, int targetHeight) {
    const double x0 = whole.centerX - (across.x * whole.width + up.x * whole.height) / 2;
    const double y0 = whole.centerY - (across.y * whole.width + up.y * whole.height) / 2;
    // Starts inside out. A target wholly past one edge ends up with sMin == sMax or tMin == tMax,
    // which Empty reports.
    LocalBox box{whole.width, 0.0, whole.height, 0.0};
    for (const auto& [px, py] :
         {std::pair{0, 0}, {targetWidth, 0}, {0, targetHeight}, {targetWidth, targetHeight}}) {
        const double s = (px - x0) * across.x + (py - y0) * across.y;
        const double t = (px - x0) * up.x + (py - y0) * up.y;
        box.sMin = std::min(box.sMin, s), box.sMax = std::max(box.sMax, s);
        box.tMin = std::min(box.tMin, t), box.tMax = std::max(box.tMax, t);
    }
    box.sMin = std::max(box.sMin, 0.0), box.sMax = std::min(box.sMax, whole.width);
    box.tMin = std::max(box.tMin, 0.0), box.tMax = std::min(box.tMax, whole.height);
    return box;
}

std::optional<Copy> VisiblePart(const Copy& whole, engine::Vector2 across, engine::Vector2 up,
                                int flip, int targetWidth, int targetHeight) {
    const LocalBox box = TargetInRectangle(whole, across, up, targetWidth, targetHeight);
    if (box.Empty())
        return std::nullopt;
    const double x0 = whole.centerX - (across.x * whole.width + up.x * whole.height) / 2;
    const double y0 = whole.centerY - (across.y * whole.width + up.y * whole.height) / 2;
    const double sMin = box.sMin, sMax = box.sMax, tMin = box.tMin, tMax = box.tMax;
    // Columns count from the rectangle's left, rows from its top, before any mirroring.
    const auto [c0, c1] = CoveringPixels(sMin / whole.width, sMax / whole.width, whole.source.w);
    // t grows upwards but rows count downwards, so tMax gives the first row: height 100, t from 0
    // to 25 and 8 source rows give rows [6, 8).
    const auto [r0, r1] = CoveringPixels((whole.height - tMax) / whole.height,
                                         (whole.height - tMin) / whole.height, whole.source.h);
    Copy part;
    // When mirrored, the rectangle's left shows the source's right: columns [0, 3) of 10 are read
    // from 10 - 3 = 7.
    part.source.x = whole.source.x + ((flip & SDL_FLIP_HORIZONTAL) ? whole.source.w - c1 : c0);
    part.source.y = whole.source.y + ((flip & SDL_FLIP_VERTICAL) ? whole.source.h - r1 : r0);
    part.source.w = c1 - c0;
    part.source.h = r1 - r0;
    // Measured again from the whole pixels, not from the box, so that the part keeps the scale of
    // the whole copy.
    const double s0 = whole.width * c0 / whole.source.w, s1 = whole.width * c1 / whole.source.w;
    const double t1 = whole.height * (1.0 - static_cast<double>(r0) / whole.source.h);
    const double t0 = whole.height * (1.0 - static_cast<double>(r1) / whole.source.h);
    part.width = s1 - s0;
    part.height = t1 - t0;
    part.centerX = x0 + across.x * (s0 + s1) / 2 + up.x * (t0 + t1) / 2;
    part.centerY = y0 + across.y * (s0 + s1) / 2 + up.y * (t0 + t1) / 2;
    return part;
}

std::vector<ClipVertex> ClipToTarget(std::vector<ClipVertex> polygon, int targetWidth,
                                     int targetHeight) {
    polygon = KeepSide(polygon, [](const ClipVertex& c) { return c.x; });
    polygon = KeepSide(polygon, [&](const ClipVertex& c) { return targetWidth - c.x; });
    polygon = KeepSide(polygon, [](const ClipVertex& c) { return c.y; });
    return KeepSide(polygon, [&](const ClipVertex& c) { return targetHeight - c.y; });
}

}  // namespace platform
