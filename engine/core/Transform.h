#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Placement of a scene object: local position, rotation and scale relative to its parent,
// the world values derived through the ancestors, and access to the hierarchy (which the
// scene object owns). Every scene object has exactly one.
class Transform : public Component {
    ENGINE_COMPONENT(Transform)

  public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q.Normalized(); }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetPosition(Vector3 world);
    void SetRotation(Quaternion world);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    // Conversions between this transform's local space and world space.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformVector(Vector3 local) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(Vector3 eulerDegrees) {
        localRotation_ = (localRotation_ * Quaternion::Euler(eulerDegrees)).Normalized();
    }

    // Hierarchy.
    Transform* parent() const;
    // Moves under newParent (nullptr: scene root). With worldPositionStays the world
    // placement is kept; otherwise the local values are.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // The child at a slash-separated path of names, or nullptr.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform* ancestor) const;
    Transform* root() const;

  private:
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
