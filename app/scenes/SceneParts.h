#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {
class Button;
class Scene;
class Text;
struct Sprite;
}  // namespace engine

namespace app {
class OrientationLayout;
struct Placement;
}  // namespace app

namespace app::scene_parts {

inline constexpr engine::Color kCream = engine::Color::FromBytes(255, 248, 236);
inline constexpr engine::Color kInk = engine::Color::FromBytes(59, 42, 74);
// Anchors at the middle of the parent's top and bottom edges.
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};

// "sprites/<name>" through the resource loader; null (and a warning) when it is missing.
std::shared_ptr<engine::Sprite> Sprite(const std::string& name);

// The main camera: tagged "MainCamera", orthographic with half-height 5, at position z.
engine::GameObject& AddMainCamera(engine::Scene& scene, float z = 0.0f);
// A root canvas over the screen, scaled from the 1080 x 1920 reference, drawn in that order.
engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);

// A canvas of AddCanvas that takes its second arrangement on screens wider than tall; give
// its elements their wide placements with Wide.
OrientationLayout& AddOrientedCanvas(engine::Scene& scene, const std::string& name,
                                     int sortingOrder);
// The wide placement of an element of the canvas whose layout this is.
engine::GameObject& Wide(OrientationLayout& layout, engine::GameObject& element,
                         const Placement& wide);

// The bar across the top of the screen, as the heads-up bar shows it on every screen shape.
engine::GameObject& AddTopBar(OrientationLayout& layout, engine::GameObject& parent,
                              const std::string& name);
// A canvas with the top bar alone: it stands in for the heads-up bar while the app starts,
// so that no frame between the splash and the first screen is empty.
engine::GameObject& AddStartingBar(engine::Scene& scene, const std::string& name);

// An interface element of that size, at an offset from an anchor point of its parent.
engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 size, engine::Vector2 position,
                               engine::Vector2 anchor = {0.5f, 0.5f});
// Stretches an element over its parent.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);
engine::GameObject& AddImage(engine::GameObject& element, const std::string& sprite,
                             bool sliced = false);
engine::Text& AddText(engine::GameObject& element, const std::string& text, int fontSize,
                      engine::Color color = kInk);
// An image button; the scene binds its click.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name,
                          const std::string& sprite, engine::Vector2 size, engine::Vector2 position,
                          engine::Vector2 anchor = {0.5f, 0.5f});

}  // namespace app::scene_parts
