#pragma once

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class RenderTexture;
struct DrawList;

// An orthographic camera looking along +z from its object's position. orthographicSize is
// half the visible height in world units. Screen points are pixels with the origin at the
// lower-left corner and z the depth along +z from the camera.
class Camera : public Component {
    ENGINE_COMPONENT(Camera)

  public:
    float orthographicSize = 5.0f;
    float depth = 0.0f;  // cameras draw in increasing depth order
    std::optional<Color> clearColor = Color::Black();
    std::shared_ptr<RenderTexture> targetTexture;  // null: the screen

    // The target's size in pixels (the screen's when no target).
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    // Screen pixels per world unit: the target's height over the visible height.
    float PixelsPerUnit() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Builds this camera's draw list: every active renderable in the loaded scenes, ordered by
    // sortingOrder and then hierarchy order, each adding its quads.
    DrawList BuildDrawList() const;
    // The same list limited to what lies in root's subtree (root included), drawn where this
    // camera shows it: the ancestors' layout, masks, canvas groups and canvas scaling still
    // apply; the rest of root's canvas and every other renderable are left out.
    DrawList BuildDrawList(const GameObject& root) const;
    // Renders once into targetTexture (or the screen) through the backend.
    void Render() const;

    // The first active and enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* main();

  private:
    // Every renderable when root is null, else only what lies in its subtree.
    DrawList CollectDrawList(const GameObject* root) const;
};

}  // namespace engine
