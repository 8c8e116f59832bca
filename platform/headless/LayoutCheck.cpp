/*
 * Inspects the current interface and reports layout problems as lines of text. SeenGraphics first
 * updates the layout of the root canvases and collects what is drawn; VisibleControls then uses
 * that map to find controls that show and can be pressed. CheckControls compares those with the
 * screen, a minimum size and each other, while CheckTexts goes through the drawn graphics for
 * texts too big for their box. Both append to one shared list of problems.
 */
#include "platform/headless/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"

namespace platform {
namespace {

// Less than this is not seen: a clear surface that only takes touches.
constexpr float kSeenAlpha = 0.02f;
// Rounding of rect edges to pixels.
constexpr float kSlack = 1.0f;

// An empty clip means that no mask cuts the graphic.
struct Seen {
    std::optional<engine::Rect> clip;
};

struct Control {
    const engine::GameObject* object;
    engine::Rect rect;  // screen pixels, inside the masks around it
    float scale;        // screen pixels per canvas unit
};

std::string Describe(const engine::Rect& r) {
    auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return "(" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + " x " + n(r.height) + ")";
}

// The graphics that draw something, by object, with the clip of the masks above them.
std::map<const engine::GameObject*, Seen> SeenGraphics(engine::Engine& engine) {
    // Keyed by address, so walking the map, and with it the order of text problems, does not
    // follow the object hierarchy.
    std::map<const engine::GameObject*, Seen> seen;
    for (engine::Canvas* canvas : engine.FindObjectsOfType<engine::Canvas>()) {
        if (!canvas->isRootCanvas() || !canvas->enabled())
            continue;
        // Done before the walk, so that the rects read later by VisibleRect and CheckTexts come
        // from an updated layout.
        canvas->UpdateLayout();
        engine::WalkCanvas(*canvas,
                           [&](engine::Graphic& graphic, const engine::GraphicState& state) {
                               // The graphic's own alpha and the inherited one multiply: 0.1 * 0.1
                               // = 0.01 is under the limit, though neither factor is.
                               if (state.drawn && graphic.color.a * state.alpha >= kSeenAlpha)
                                   seen[&graphic.gameObject()] = {state.clip};
                           });
    }
    return seen;
}

// The object's rect, cut to what its masks show, when it or something inside it is seen.
std::optional<engine::Rect> VisibleRect(const engine::GameObject& object,
                                        const std::map<const engine::GameObject*, Seen>& seen) {
    const auto rect = engine::ScreenRect(object);
    if (!rect)
        return std::nullopt;
    // A control may draw nothing itself and show only through a child, such as its label, so a
    // graphic anywhere below it counts. The result is still the control's own rect, cut by that
    // graphic's clip, and the first graphic that leaves more than a pixel each way decides.
    for (const auto& [graphic, state] : seen) {
        if (!graphic->transform().IsChildOf(&object.transform()))
            continue;
        const engine::Rect shown = state.clip ? rect->Intersection(*state.clip) : *rect;
        if (shown.width > kSlack && shown.height > kSlack)
            return shown;
    }
    return std::nullopt;
}

bool IsControl(const engine::GameObject& object) {
    // Any enabled Selectable is enough; a trigger counts only when none is found.
    for (auto* selectable : object.GetComponents<engine::Selectable>()) {
        if (selectable->enabled())
            return true;
    }
    auto* trigger = object.GetComponent<engine::EventTrigger>();
    return trigger && trigger->enabled();
}

// A press at the middle reaches the control, not something drawn over it.
bool Reachable(engine::Engine& engine, const Control& control) {
    // The rect is already cut by its masks, so a half-hidden control is tested at the middle of
    // the part that shows.
    const auto hits = engine.GetService<engine::EventSystem>().RaycastAll(control.rect.Center());
    if (hits.empty() || !hits.front().gameObject)
        return false;
    // A hit on something inside the control, such as a button's label, counts as reaching it.
    return hits.front().gameObject->transform().IsChildOf(&control.object->transform());
}

std::vector<Control> VisibleControls(engine::Engine& engine,
                                     const std::map<const engine::GameObject*, Seen>& seen) {
    std::vector<Control> controls;
    engine.ForEachObject([&](engine::GameObject& object) {
        if (!object.activeInHierarchy() || !IsControl(object))
            return;
        const auto rect = VisibleRect(object, seen);
        auto* canvas = object.GetComponentInParent<engine::Canvas>();
        if (!rect || !canvas)
            return;
        // The scale comes from the root canvas, even when the control sits in a nested one.
        Control control{&object, *rect, canvas->rootCanvas()->scaleFactor()};
        // A covered control is left out altogether, so a control behind an open dialog causes no
        // off-screen, size or overlap problem.
        if (Reachable(engine, control))
            controls.push_back(control);
    });
    return controls;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

// Tested both ways, because the pair comes in the order of the object walk and either may be the
// outer one.
bool Nested(const Control& a, const Control& b) {
    return a.object->transform().IsChildOf(&b.object->transform()) ||
           b.object->transform().IsChildOf(&a.object->transform());
}

void CheckControls(const std::vector<Control>& controls, const engine::Rect& screen,
                   float minTargetSide, std::vector<std::string>& problems) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        const std::string name = "'" + c.object->name() + "' " + Describe(c.rect);
        if (!Inside(c.rect, screen))
            problems.push_back(name + " lies partly off screen");
        // Pixels become canvas units: 75 pixels at scale 0.5 are 150 units, too few for a minimum
        // of 160. The floor on the scale keeps a zero from dividing. A masked control is measured
        // by its visible part.
        const float side = std::min(c.rect.width, c.rect.height) / std::max(c.scale, 1e-6f);
        // Half a unit of tolerance absorbs rounding, so 159.5 still passes for 160.
        if (minTargetSide > 0.0f && side < minTargetSide - 0.5f) {
            problems.push_back(name + " is " + std::to_string(static_cast<int>(side)) +
                               " reference pixels across, less than " +
                               std::to_string(static_cast<int>(minTargetSide)));
        }
        // Starting at i + 1 reports each pair once and never compares a control with itself.
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            const Control& d = controls[j];
            const engine::Rect both = c.rect.Intersection(d.rect);
            // Controls that merely touch, or share up to a pixel along an edge, do not count as
            // overlapping.
            if (both.width > kSlack && both.height > kSlack && !Nested(c, d)) {
                problems.push_back(name + " overlaps '" + d.object->name() + "' " +
                                   Describe(d.rect));
            }
        }
    }
}

void CheckTexts(const std::map<const engine::GameObject*, Seen>& seen,
                std::vector<std::string>& problems) {
    for (const auto& [object, state] : seen) {
        auto* text = object->GetComponent<engine::Text>();
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!text || !rect || text->text.empty() || !text->enabled())
            continue;
        const engine::Rect box = rect->rect();
        // Measured at the box's width, so the height needed reflects that width. A text that
        // yields no measure is skipped.
        const auto needs = text->Measure(box.width);
        if (!needs || (needs->x <= box.width + kSlack && needs->y <= box.height + kSlack))
            continue;
        // Rounds up, unlike Describe, so a need of 100.2 reads as 101.
        auto n = [](float v) { return std::to_string(static_cast<int>(std::ceil(v))); };
        problems.push_back("text \"" + text->text.substr(0, 40) + "\" on '" + object->name() +
                           "' needs " + n(needs->x) + " x " + n(needs->y) + ", its box is " +
                           n(box.width) + " x " + n(box.height));
    }
}

}  // namespace

std::vector<std::string> CheckLayout(engine::Engine& engine, float minTargetSide) {
    const auto& screen = engine.GetService<engine::Screen>();
    const engine::Rect bounds{0.0f, 0.0f, static_cast<float>(screen.width),
                              static_cast<float>(screen.height)};
    // Must come before VisibleControls, which needs both the map and the updated layout.
    const auto seen = SeenGraphics(engine);
    std::vector<std::string> problems;
    CheckControls(VisibleControls(engine, seen), bounds, minTargetSide, problems);
    CheckTexts(seen, problems);
    return problems;
}

}  // namespace platform
