#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"

namespace platform {

// What the backend draws, cut down to what can reach its target, so that a quad millions of
// pixels across (a thin photo sized to the screen, a photo zoomed far in) costs only its
// on-screen part. Target pixels have the origin lower-left.

// A copy of a source region onto a (possibly turned) rectangle of the target.
struct Copy {
    SDL_Rect source;
    double centerX, centerY;
    double width, height;
};

// The part of a copy that can reach a target of targetWidth × targetHeight, snapped outwards
// to whole source pixels so that what shows is exactly what the whole copy shows. A thin
// photo sized millions of pixels tall then costs only its on-screen part; nothing when none
// of it is on the target. across and up are the rectangle's unit edge directions.
std::optional<Copy> VisiblePart(const Copy& whole, engine::Vector2 across, engine::Vector2 up,
                                int flip, int targetWidth, int targetHeight);

// The target's bounding box in a rectangle's own frame (s along its across edge from its first
// corner, t along its up edge), cut to the rectangle.
struct LocalBox {
    double sMin, sMax, tMin, tMax;
    bool Empty() const { return sMin >= sMax || tMin >= tMax; }
};
LocalBox TargetInRectangle(const Copy& whole, engine::Vector2 across, engine::Vector2 up,
                           int targetWidth, int targetHeight);

// A corner of a polygon with its texture coordinates.
struct ClipVertex {
    double x, y, u, v;
};

// The part of a convex polygon inside the target, texture coordinates interpolated; fewer
// than three corners when nothing of it is inside.
std::vector<ClipVertex> ClipToTarget(std::vector<ClipVertex> polygon, int targetWidth,
                                     int targetHeight);

}  // namespace platform
