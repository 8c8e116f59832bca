/*
 * Finds the upright screen rect that an object covers. An element under a canvas is measured by
 * its corners, after the root canvas has updated its layout so that moved children are read in
 * place. Otherwise the world corners of a touch shape are projected through the main camera; with
 * no shape, camera or corners the result is nullopt.
 */
#include "engine/ui/UiQueries.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/TouchShape.h"

namespace engine {

namespace {

std::optional<Rect> TouchShapeRect(const TouchShape& shape) {
    const Camera* camera = Camera::main();
    if (!camera)
        return std::nullopt;
    std::optional<Rect> bounds;
    for (const Vector3& corner : shape.WorldCorners()) {
        const Vector3 s = camera->WorldToScreenPoint(corner);
        // The first corner alone starts the bounds, so no default point such as the origin can
        // widen them.
        const Rect point{s.x, s.y, 0.0f, 0.0f};
        bounds =
            bounds ? Rect::MinMax({std::min(bounds->x, s.x), std::min(bounds->y, s.y)},
                                  {std::max(bounds->Max().x, s.x), std::max(bounds->Max().y, s.y)})
                   : point;
    }
    return bounds;
}

}  // namespace

std::optional<Rect> ScreenRect(const GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (rect && canvas) {
        Canvas* root = canvas->rootCanvas();
        root->UpdateLayout();
        return BoundsOf(ScreenCorners(*root, *rect));
    }
    if (const auto* shape = object.GetComponent<TouchShape>())
        return TouchShapeRect(*shape);
    return std::nullopt;
}

}  // namespace engine
