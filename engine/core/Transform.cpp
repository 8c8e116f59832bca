/*
 * Works out world placement from local values by recursing through the ancestors on every call;
 * nothing is cached, so a moved parent affects its descendants at once and the cost grows with
 * depth. World setters convert their argument into the parent's space and store only local values.
 * Hierarchy queries read the child lists held by scene objects or, for roots, by the scene, and
 * sibling reordering edits those same lists.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// A zero divisor gives 0 instead of infinity or NaN, which keeps inverse conversions finite under
// a zero scale: (6, 4, 2) by (2, 0, 1) is (3, 0, 2).
Vector3 Divide(Vector3 a, Vector3 b) {
    auto safe = [](float x, float y) { return y == 0.0f ? 0.0f : x / y; };
    return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = gameObject().parentObject();
    return p ? &p->transform() : nullptr;
}

Vector3 Transform::position() const {
    return TransformPoint(Vector3::Zero());
}

Quaternion Transform::rotation() const {
    const Transform* p = parent();
    return p ? (p->rotation() * localRotation_).Normalized() : localRotation_;
}

// Multiplies scales per axis and ignores rotation, so it is inexact under an unevenly scaled
// parent. With parent scale (2, 1, 1) and a child turned 90 degrees about z, the child's x axis is
// really stretched by 1, but this reports 2.
Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Vector3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5, 0, 0), the point
    // (1, 0, 0) becomes (7, 0, 0) in the parent's space.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* up = parent();
    return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    // The ancestors are undone first, starting at the root; then this level is undone in reverse
    // order: position, rotation, scale.
    const Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
    return Divide(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Vector3 Transform::TransformVector(Vector3 local) const {
    // Subtracting the transformed origin cancels every translation and leaves only rotation and
    // scale.
    return TransformPoint(local) - TransformPoint(Vector3::Zero());
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    return InverseTransformPoint(world) - InverseTransformPoint(Vector3::Zero());
}

void Transform::SetPosition(Vector3 world) {
    const Transform* up = parent();
    localPosition_ = up ? up->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quaternion world) {
    const Transform* up = parent();
    // The parent's inverse goes on the left because rotation() puts the parent's factor there.
    localRotation_ = (up ? up->rotation().Inverse() * world : world).Normalized();
}

int Transform::childCount() const {
    return static_cast<int>(gameObject().children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject().children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        Log::Error("Transform child out of bounds: " + std::to_string(index));
        return nullptr;
    }
    return &children[static_cast<std::size_t>(index)]->transform();
}

// Takes the first child of a matching name at each level and never backtracks: with two children
// A, only the second holding B, "A/B" gives nullptr. An empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Transform* next = nullptr;
        for (const auto& child : current->gameObject().children()) {
            if (child->name() == name) {
                next = &child->transform();
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A transform counts as a child of itself, and a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor)
            return true;
    }
    return false;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent())
        t = t->parent();
    return const_cast<Transform*>(t);
}

namespace {

// The accessors hand out const lists, while reordering has to change them. The object needs a
// parent or a scene; both callers return early when it has neither.
std::vector<std::unique_ptr<GameObject>>& Siblings(GameObject& object) {
    if (GameObject* p = object.parentObject()) {
        return const_cast<std::vector<std::unique_ptr<GameObject>>&>(p->children());
    }
    return const_cast<std::vector<std::unique_ptr<GameObject>>&>(object.scene()->roots());
}

}  // namespace

int Transform::GetSiblingIndex() const {
    GameObject& self = gameObject();
    if (!self.parentObject() && !self.scene())
        return 0;
    const auto& siblings = Siblings(self);
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == &self)
            return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = gameObject();
    if (!self.parentObject() && !self.scene())
        return;
    auto& siblings = Siblings(self);
    const int from = GetSiblingIndex();
    // The target is the final position, counted with the object already removed: moving A to 2 in
    // A, B, C, D gives B, C, A, D. Only the owning pointer moves, so pointers to the object stay
    // valid.
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto owned = std::move(siblings[static_cast<std::size_t>(from)]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(owned));
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to turn this oversized index into the last one.
    SetSiblingIndex(1 << 30);
}

}  // namespace engine
