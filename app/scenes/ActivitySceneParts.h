#pragma once

#include <any>
#include <optional>
#include <string>

#include "app/activity/ActivityController.h"
#include "app/scenes/SceneParts.h"
#include "app/shell/OrientationLayout.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"

// The pieces the activity scene's builders share, and the builders of its parts.
namespace app::activity_scene {

using engine::GameObject;
using engine::Vector2;

// Centre of the open prompt area above the bottom edge: world y -3 on the reference screen
// (the camera shows 10 world units over 1920 canvas units, from y -5).
inline constexpr float kPromptAreaY = 384.0f;
inline constexpr Vector2 kPromptAreaSize{1080, 560};
// The smallest control a toddler's or a grown-up's finger hits reliably (48 dp on a phone).
inline constexpr float kTouchTarget = 126.0f;

// Screens wider than tall take the wide reference (1920 wide, 1080 high or more, the bar over
// the top 190): the title and the photo on the left, and on the right a column as wide as the
// phone for the menu and every panel, so that each keeps its size and its touch targets.
// Places in the column, from the right edge's point at that height (0 bottom, 1 top):
Placement InColumn(Vector2 position, Vector2 size, float anchorY);
// Places on the photo's side, from the middle of that side at that height, drawn at that scale.
Placement OnPhotoSide(Vector2 position, Vector2 size, float anchorY, float scale = 1.0f);
// Across the photo's side, between its anchors' heights, with the height beyond them and the
// offset of the middle from them.
Placement AcrossPhotoSide(float anchorMinY, float anchorMaxY, float height, float y);
// The photo's side below the bar and the title: the photo fits in it whole.
inline constexpr float kWideTitleBottom = 360.0f;

// Spans the canvas's width less the margins at its vertical anchor: on tall phones the canvas
// is narrower than the 1080 reference, and a fixed width would run off the screen's sides.
GameObject& SpanWidth(GameObject& element, float anchorY, float leftMargin, float rightMargin);

GameObject& Hidden(GameObject& object);

// Binds the button's click to the named operation of target, with a fixed argument if given.
engine::Button& Bind(engine::Button& button, engine::Component& target, const std::string& method,
                     std::optional<std::any> argument = std::nullopt);

// A word under the button that says what it does; it grows with the button's highlight.
GameObject& AddButtonLabel(engine::Button& button, const std::string& word);

// A popup: a panel with a question and its answer buttons, hidden until asked.
GameObject& AddPopup(GameObject& canvas, const std::string& name, const std::string& question);

// An element that takes no touches: decoration over or under the controls.
GameObject& NoTouch(GameObject& element);

// The drawing side of decorating: the paint canvas's pad settings and references, the tool
// tray with its tools, colours and handle, and the area that leads to the draw prompts.
void AddDrawingTools(OrientationLayout& layout, ActivityController& c);

// The sticker menus of decorating: the category buttons, a paged strip per category, the
// menu's backing and controls, and the trash can.
void AddStickerMenus(OrientationLayout& layout, ActivityController& c);

// Hide and seek: the play menu of things to hide, the instruction panels, the prompt, the
// game-complete panel.
void AddPlayPanels(OrientationLayout& layout, ActivityController& c);

// The exit popup, the three save questions with their answers, the save button and the panels
// that tell how a save went.
void AddSavePopups(OrientationLayout& layout, ActivityController& c);

// The sparkle over the hiding place and the confetti over a found thing, drawn over the rest.
void AddParticles(GameObject& canvas, ActivityController& c);

}  // namespace app::activity_scene
