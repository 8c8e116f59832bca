#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderable.h"

namespace engine {

class Camera;
class RectTransform;

// The root of an interface: its elements are drawn in hierarchy order (later siblings on
// top) by one camera, on a plane planeDistance in front of it. A root canvas covers the
// screen: its rect is the screen size divided by the scale factor of its CanvasScaler, and
// its transform is placed and scaled so that one canvas unit covers scaleFactor pixels. A
// canvas inside another canvas is just a part of that canvas.
class Canvas : public Renderable {
    ENGINE_COMPONENT(Canvas)

  public:
    Handle<Camera> worldCamera;  // null: the main camera
    float planeDistance = 90.0f;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The camera that draws this canvas, or nullptr (then canvas world units are pixels).
    Camera* renderCamera() const;
    float scaleFactor() const;
    Vector2 screenSize() const;

    // A world point of this canvas in screen pixels.
    Vector2 WorldToScreen(Vector3 world) const;

    // Places the root and brings every rect transform and layout group of the canvas up to
    // date; drawing, raycasts and screen rects call it first.
    void UpdateLayout();
    // Places and sizes the root canvas for the current screen and camera.
    void PlaceRoot();

    void Collect(const Camera& camera, DrawList& out) const override;
    // All of the canvas when it lies in root's subtree; the graphics of root's subtree when
    // root is an element of it.
    void CollectWithin(const Camera& camera, const GameObject& root, DrawList& out) const override;

  protected:
    // Placed as soon as it exists and after every frame's updates, so world positions given
    // to its elements mean the same before and after the first draw.
    void Awake() override { PlaceRoot(); }
    void OnEnable() override { PlaceRoot(); }
    void LateUpdate() override { UpdateLayout(); }

  private:
    // The graphics of subtree, or of the whole canvas when it is null.
    void CollectGraphics(const Camera& camera, const GameObject* subtree, DrawList& out) const;
};

}  // namespace engine
