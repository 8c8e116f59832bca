/*
 * Builds small screens out of real UI components and checks which layout problems are reported for
 * them. For each case a fresh world is made, the case adds its elements to a canvas, one frame
 * runs, and the checker's lines are compared in number and order with the expected parts. Cases
 * that expect nothing matter as much as the others, since they fix which overlaps are acceptable.
 * Text is measured with a real font, so the world also supplies a rasterizer to the render
 * pipeline.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "platform/headless/LayoutCheck.h"
#include "platform/sdl/SdlTextRasterizer.h"
#include "tests/support/EngineHarness.h"

namespace platform {
namespace {

const std::string kFont = std::string(PHOTOPLAY_SOURCE_DIR) + "/assets/fonts/Andika-Regular.ttf";

// A 1080 x 1920 screen whose canvases are laid out in reference pixels.
class LayoutWorld {
  public:
    // The screen size is set before a canvas exists, so the pixel positions expected in the cases
    // all follow from 1080 x 1920.
    LayoutWorld() {
        auto& screen = h.engine().GetService<engine::Screen>();
        screen.width = 1080;
        screen.height = 1920;
        h.engine().GetService<engine::EventSystem>();
        auto created = SdlTextRasterizer::Create();
        EXPECT_TRUE(created.Ok()) << created.ErrorMessage();
        // A constructor cannot return a failure, so a missing rasterizer is recorded as a test
        // failure and the world is left without one.
        if (created.Ok()) {
            rasterizer = std::move(*created);
            // The pipeline gets a plain pointer; this world keeps ownership.
            h.engine().GetService<engine::RenderPipeline>().SetTextRasterizer(rasterizer.get());
        }
    }
    // Members are destroyed in reverse order, so the rasterizer goes before the harness. Without
    // this reset the pipeline would hold a dangling pointer while the engine shuts down.
    ~LayoutWorld() { h.engine().GetService<engine::RenderPipeline>().SetTextRasterizer(nullptr); }

    // The order also goes into the object's name, so canvases of different orders can be told
    // apart.
    engine::GameObject& Canvas(int sortingOrder = 0) {
        engine::GameObject* root = h.CreateObject("Canvas" + std::to_string(sortingOrder));
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        root->AddComponent<engine::CanvasScaler>();
        return *root;
    }
    // An element centred at an offset from its parent's centre.
    engine::GameObject& Element(engine::GameObject& parent, const std::string& name,
                                engine::Vector2 size, engine::Vector2 at) {
        engine::GameObject* object = engine::GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(at);
        return *object;
    }
    // The image gives the button something visible; a clear colour makes one that draws nothing.
    engine::GameObject& Button(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 size, engine::Vector2 at,
                               engine::Color color = engine::Color::White()) {
        engine::GameObject& object = Element(parent, name, size, at);
        object.AddComponent<engine::UiImage>()->color = color;
        object.AddComponent<engine::Button>();
        return object;
    }
    // The box size is fixed by the caller and the font size is always 48, so whether the text fits
    // depends on its length and the box alone.
    engine::Text& Label(engine::GameObject& parent, const std::string& text, engine::Vector2 size) {
        auto* label = Element(parent, "Label", size, {0, 0}).AddComponent<engine::Text>();
        label->text = text;
        label->fontPath = kFont;
        label->fontSize = 48;
        return *label;
    }

    testing_support::EngineHarness h;
    std::unique_ptr<SdlTextRasterizer> rasterizer;
};

TEST(LayoutCheckTest, FindsWhatAPersonWouldSeeWrongAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(LayoutWorld&, engine::GameObject& canvas)> build;
        float minTargetSide;
        std::vector<std::string> found;  // a part of each problem line, in order
    };
    const Case cases[] = {
        {"apart and inside the screen",
         [](LayoutWorld& w, engine::GameObject& c) {
             w.Button(c, "a", {200, 200}, {-300, 0});
             w.Button(c, "b", {200, 200}, {300, 0});
         },
         0.0f,
         {}},
        {"partly off screen",
         [](LayoutWorld& w, engine::GameObject& c) {
             // The screen's middle is (540, 960), so the centre lies at x 1040 and the button
             // spans 940 to 1140, past the right edge at 1080.
             w.Button(c, "edge", {200, 200}, {500, 0});
         },
         0.0f,
         {"'edge' (940, 860, 200 x 200) lies partly off screen"}},
        {"two overlapping",
         [](LayoutWorld& w, engine::GameObject& c) {
             // The buttons span x 440 to 640 and 590 to 790, so they share a strip 50 wide. The
             // pair is reported once, under the first one's name.
             w.Button(c, "a", {200, 200}, {0, 0});
             w.Button(c, "b", {200, 200}, {150, 0});
         },
         0.0f,
         {"'a' (440, 860, 200 x 200) overlaps 'b'"}},
        {"one inside the other, one drawing nothing, one covered by an overlay",
         [](LayoutWorld& w, engine::GameObject& c) {
             // A child inside its parent is a normal arrangement, so this overlap is not a
             // problem.
             engine::GameObject& outer = w.Button(c, "outer", {400, 400}, {0, 500});
             w.Button(outer, "inner", {100, 100}, {0, 0});
             w.Button(c, "a", {200, 200}, {0, 0});
             // It overlaps "a" by 100, but nobody would see that, as it draws nothing.
             w.Button(c, "clear", {200, 200}, {100, 0}, engine::Color::Clear());
             w.Button(c, "below", {200, 200}, {0, -500});
             w.Button(c, "alsoBelow", {200, 200}, {100, -500});
             // The higher order puts this sheet on top. It is 600 high around the same centre line
             // as the two lower buttons and as wide as the screen, so it hides their overlap
             // completely.
             engine::GameObject& overlay = w.Canvas(5);
             w.Element(overlay, "sheet", {1080, 600}, {0, -500}).AddComponent<engine::UiImage>();
         },
         0.0f,
         {}},
        {"a small target when asked for a size",
         [](LayoutWorld& w, engine::GameObject& c) {
             // The shorter side decides: 100 is below 126 although the width is 200. With a
             // minimum of 0, as in the other cases, even a 100 x 100 button passes.
             w.Button(c, "small", {200, 100}, {0, 0});
             w.Button(c, "big", {200, 200}, {0, 400});
         },
         126.0f,
         {"'small' (440, 910, 200 x 100) is 100 reference pixels across, less than 126"}},
        {"a text too long for its box, and one that fits",
         [](LayoutWorld& w, engine::GameObject& c) {
             w.Label(c, "Pick a photo to play with", {200, 60});
             w.Label(c, "Hi", {200, 80});
         },
         0.0f,
         {"text \"Pick a photo to play with\" on 'Label' needs"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps the elements of one case out of the next one's results.
        LayoutWorld world;
        engine::GameObject& canvas = world.Canvas();
        c.build(world, canvas);
        // The elements were only just created, so a frame runs before their places are checked.
        world.h.Step();
        const std::vector<std::string> problems = CheckLayout(world.h.engine(), c.minTargetSide);
        // The counts must match before the loop, which uses the same index for both lists.
        ASSERT_EQ(problems.size(), c.found.size()) << (problems.empty() ? "" : problems.front());
        for (std::size_t i = 0; i < problems.size(); ++i)
            EXPECT_NE(problems[i].find(c.found[i]), std::string::npos) << problems[i];
    }
}

}  // namespace
}  // namespace platform
