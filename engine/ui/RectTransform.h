#pragma once

#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// The rectangle of an interface element, laid out in its parent's rectangle. The anchors
// (fractions of the parent rect) fix a reference point and the stretch; anchoredPosition is
// the pivot's offset from that reference point and sizeDelta is the size beyond the
// stretch. The object's Transform keeps the local position: the rect transform writes it
// when the anchored position changes and moves it when the parent rect changes; a local
// position changed through the Transform (a tween, a drag, a new parent keeping the world
// placement) becomes the new anchored position. A new element sits at its anchor
// (anchored position zero) until something moves it.
class RectTransform : public Component {
    ENGINE_COMPONENT(RectTransform)

  public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 value);
    void SetSizeDelta(Vector2 value) { sizeDelta_ = value; }

    Vector2 anchoredPosition();
    void SetAnchoredPosition(Vector2 value);

    // Sets the size along the anchors so that the rect becomes that wide or high.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rect in local space, around the pivot.
    Rect rect();
    // Corners in world space: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetWorldCorners();

    // The rect of the parent element, or nullopt when the parent has no rect transform.
    std::optional<Rect> ParentRect() const;
    RectTransform* ParentRectTransform() const;

    // Brings the local position in line with the parent's current rect.
    void Refresh();
    // Refreshes every element from the root canvas down to this one, so that world values
    // read afterwards are current.
    void RefreshChain();

  private:
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    Vector2 anchoredPosition_;
    // The local position this rect transform last wrote; anything else was moved from outside.
    std::optional<Vector2> writtenLocal_;
};

}  // namespace engine
