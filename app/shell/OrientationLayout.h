#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
}

namespace app {

// Where an element sits in its parent: anchors, the offset from them and the size beyond
// them, and a uniform scale.
struct Placement {
    engine::Vector2 anchorMin{0.5f, 0.5f};
    engine::Vector2 anchorMax{0.5f, 0.5f};
    engine::Vector2 position;
    engine::Vector2 size;
    float scale = 1.0f;

    static Placement At(engine::Vector2 position, engine::Vector2 size,
                        engine::Vector2 anchor = {0.5f, 0.5f}) {
        return {anchor, anchor, position, size};
    }
    // Over the parent from anchorMin to anchorMax, inset by the given size (negative sizes
    // shrink the element).
    static Placement Span(engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                          engine::Vector2 size = {}, engine::Vector2 position = {}) {
        return {anchorMin, anchorMax, position, size};
    }
};

// Gives a root canvas a second arrangement for screens wider than tall: the canvas's scaler
// takes the wide reference resolution, so a landscape screen shows its controls as large as
// a portrait phone does, and every listed element takes its wide placement. The placement an
// element has when it is listed is its tall one. The screen's shape is checked every frame,
// so a window turned or resized is arranged anew at once.
class OrientationLayout : public engine::Component {
    ENGINE_COMPONENT(OrientationLayout)

  public:
    static constexpr engine::Vector2 kTallReference{1080.0f, 1920.0f};
    static constexpr engine::Vector2 kWideReference{1920.0f, 1080.0f};

    // Lists the element: its present placement for tall screens, wide for wide ones.
    void Add(engine::RectTransform& element, const Placement& wide);
    // The component (a layout group, say) is enabled on wide screens only.
    void EnableWhenWide(engine::Component& component);
    // True when the wide arrangement is shown.
    bool wide() const { return wide_.value_or(false); }

    static Placement PlacementOf(engine::RectTransform& element);
    static void Apply(engine::RectTransform& element, const Placement& placement);

  protected:
    void Awake() override;
    void Update() override;

  private:
    struct Entry {
        engine::Handle<engine::RectTransform> element;
        Placement tall;
        Placement wide;
    };

    bool ScreenIsWide() const;
    void Arrange(bool wide);

    std::vector<Entry> entries_;
    std::vector<engine::Handle<engine::Component>> wideOnly_;
    std::optional<bool> wide_;
};

}  // namespace app
