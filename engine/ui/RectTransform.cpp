/*
 * Keeps the Transform's local position and the anchored position in step, whichever of them
 * changed. Refresh does the work: it compares the Transform with the position it last wrote, takes
 * an outside move over as the new anchored position, then writes the wanted position back. The
 * anchor and pivot setters call it before and after their change, so that a pending outside move
 * is measured against the old anchors. Sizes are not stored but computed up the chain of parents
 * on each call to rect().
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 value) {
    SetAnchors(value, anchorMax_);
}

void RectTransform::SetAnchorMax(Vector2 value) {
    SetAnchors(anchorMin_, value);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Refresh();
    anchorMin_ = min;
    anchorMax_ = max;
    Refresh();
}

void RectTransform::SetPivot(Vector2 value) {
    Refresh();
    pivot_ = value;
    Refresh();
}

Vector2 RectTransform::anchoredPosition() {
    Refresh();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Refresh();
    anchoredPosition_ = value;
    // With no last written position, the next Refresh cannot take the current one for an outside
    // move, so value wins.
    writtenLocal_.reset();
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const std::optional<Rect> parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2::Zero();
    Vector2 stretch = Vector2::Scale(parentSize, anchorMax_ - anchorMin_);
    // Solves the size in rect() for sizeDelta_: in a parent 400 wide with anchors at 0.25 and 0.75
    // the stretch is 200, so a width of 300 stores 100.
    Axis(sizeDelta_, axis) = size - Axis(stretch, axis);
}

Rect RectTransform::rect() {
    const std::optional<Rect> parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Size() : Vector2::Zero();
    const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    RefreshChain();
    const Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y + r.height, 0}),
            t.TransformPoint({r.x + r.width, r.y, 0})};
}

RectTransform* RectTransform::ParentRectTransform() const {
    const GameObject* parent = gameObject().parentObject();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

std::optional<Rect> RectTransform::ParentRect() const {
    RectTransform* parent = ParentRectTransform();
    if (!parent)
        return std::nullopt;
    return parent->rect();
}

Vector2 RectTransform::AnchorReference() const {
    const std::optional<Rect> parent = ParentRect();
    if (!parent)
        return Vector2::Zero();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 give 0.5, the
    // middle of the parent.
    const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
    return parent->Min() + Vector2::Scale(parent->Size(), anchor);
}

void RectTransform::Refresh() {
    if (!ParentRectTransform())
        return;
    Transform& t = transform();
    const Vector3 local = t.localPosition();
    const Vector2 reference = AnchorReference();
    // Only a position that differs from the last write counts as an outside move. Otherwise the
    // anchored position stands, and the element follows its reference point when the parent's rect
    // changes.
    if (writtenLocal_ && !(XY(local) == *writtenLocal_))
        anchoredPosition_ = XY(local) - reference;
    const Vector2 wanted = reference + anchoredPosition_;
    if (!(XY(local) == wanted))
        t.SetLocalPosition({wanted.x, wanted.y, local.z});
    writtenLocal_ = wanted;
}

void RectTransform::RefreshChain() {
    std::vector<RectTransform*> chain;
    for (RectTransform* r = this; r; r = r->ParentRectTransform())
        chain.push_back(r);
    // The root is placed first and the chain then refreshed from the top down, since world values
    // depend on the transforms above.
    if (Canvas* canvas = chain.back()->GetComponent<Canvas>())
        canvas->PlaceRoot();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        (*it)->Refresh();
}

}  // namespace engine
