/*
 * Sizes and places a canvas tree, then hands its graphics to a draw list for one camera. Layout
 * starts from the outermost canvas, whichever canvas asked for it, and runs from parents to
 * children. Drawing repeats the layout first, so quads are built from current rects, and then
 * walks the tree in draw order. A nested canvas adds nothing to the draw list itself, because the
 * walk from its root already reaches its graphics.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Works from the top down: an object's own rect is refreshed before its layout group arranges, and
// children are refreshed last, so they start from what both steps left. An inactive object cuts
// off its whole subtree.
void LayOut(GameObject& object) {
    if (!object.activeSelf())
        return;
    if (auto* rect = object.GetComponent<RectTransform>())
        rect->Refresh();
    if (auto* layout = object.GetComponent<HorizontalLayoutGroup>(); layout && layout->enabled())
        layout->Arrange();
    for (const auto& child : object.children())
        LayOut(*child);
}

}  // namespace

bool Canvas::isRootCanvas() const {
    const GameObject* parent = gameObject().parentObject();
    return !parent || !parent->GetComponentInParent<Canvas>();
}

// The climb goes on past the first canvas found, so with three nested canvases the outermost one
// is returned.
Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* o = gameObject().parentObject(); o; o = o->parentObject()) {
        if (auto* c = o->GetComponent<Canvas>())
            root = c;
    }
    return root;
}

Camera* Canvas::renderCamera() const {
    if (Camera* camera = worldCamera.Get())
        return camera;
    return Camera::main();
}

Vector2 Canvas::screenSize() const {
    if (const Camera* camera = renderCamera())
        return {static_cast<float>(camera->pixelWidth()),
                static_cast<float>(camera->pixelHeight())};
    if (Engine* e = engine())
        return {static_cast<float>(e->GetService<Screen>().width),
                static_cast<float>(e->GetService<Screen>().height)};
    return {};
}

float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->ScaleFor(screenSize()) : 1.0f;
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* camera = renderCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Without a camera PlaceRoot sizes the canvas in pixels, so world x and y already are screen
    // coordinates.
    return {world.x, world.y};
}

// With an orthographicSize of 5, a screen height of 1920 and a scale of 2, the rect is 960 units
// high and each unit is 2 * 10 / 1920 world units, so the canvas spans 10 units, the full height
// of the view.
void Canvas::PlaceRoot() {
    if (!isRootCanvas())
        return;
    auto* rect = GetComponent<RectTransform>();
    if (!rect)
        rect = gameObject().AddComponent<RectTransform>();
    const Vector2 screen = screenSize();
    const float scale = scaleFactor();
    // Both values are divisors below; with no usable screen or scale the canvas keeps its last
    // placement.
    if (screen.y <= 0.0f || scale <= 0.0f)
        return;
    rect->SetSizeDelta(screen / scale);
    Transform& t = transform();
    if (const Camera* camera = renderCamera()) {
        const float worldPerPixel = 2.0f * camera->orthographicSize / screen.y;
        t.SetPosition(camera->transform().position() + Vector3{0.0f, 0.0f, planeDistance});
        t.SetRotation(camera->transform().rotation());
        const float s = worldPerPixel * scale;
        t.SetLocalScale({s, s, s});
    } else {
        // The position is the middle of the screen, in pixels.
        t.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
        t.SetRotation(Quaternion::Identity());
        t.SetLocalScale({scale, scale, scale});
    }
}

void Canvas::UpdateLayout() {
    Canvas* root = rootCanvas();
    root->PlaceRoot();
    LayOut(root->gameObject());
}

void Canvas::Collect(const Camera& camera, DrawList& out) const {
    CollectGraphics(camera, nullptr, out);
}

// Three cases: a canvas at or below root is drawn whole, a root below the canvas limits drawing to
// that subtree, and unrelated objects draw nothing.
void Canvas::CollectWithin(const Camera& camera, const GameObject& root, DrawList& out) const {
    if (LiesWithin(root))
        CollectGraphics(camera, nullptr, out);
    else if (root.transform().IsChildOf(&transform()))
        CollectGraphics(camera, &root, out);
}

void Canvas::CollectGraphics(const Camera& camera, const GameObject* subtree, DrawList& out) const {
    if (!isRootCanvas() || renderCamera() != &camera)
        return;
    Canvas& self = const_cast<Canvas&>(*this);  // drawing first lays the canvas out
    self.UpdateLayout();
    const auto draw = [&](Graphic& graphic, const GraphicState& state) {
        if (!state.drawn)
            return;
        // Populate appends to a list shared with other graphics, so the old size marks where this
        // graphic's quads begin and its clip goes on those alone.
        const std::size_t first = out.quads.size();
        graphic.Populate(self, state.alpha, out.quads);
        for (std::size_t i = first; i < out.quads.size(); ++i)
            out.quads[i].clip = state.clip;
    };
    WalkCanvas(self, draw, subtree);
}

}  // namespace engine
