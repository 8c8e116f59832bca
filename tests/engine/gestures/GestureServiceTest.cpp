/*
 * Taps the screen through a UI fixture and checks which recognizers hear of it and which objects
 * they report. A test adds a recognizer with a recording callback to the engine's GestureService,
 * makes the tap, steps the harness and then compares what the callback gathered. The callbacks
 * write to locals captured by reference, so those must stay alive while the harness steps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gestures/GestureService.h"
#include "engine/gestures/TapGestureRecognizer.h"
#include "engine/ui/BoxCollider2D.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

TEST(GestureServiceTest, BoundRecognizerSeesOnlyTouchesBeginningOverItsObject) {
    ui_test::UiFixture ui;
    Engine& engine = ui.harness.engine();
    // FindService only looks and gives null here, while the GetService call below brings the
    // service into being, so this check has to come first.
    EXPECT_EQ(engine.FindService<GestureService>(), nullptr);
    GameObject* target = ui.AddImage("target", nullptr, {200, 200}, {0, 0});
    auto tap = std::make_shared<TapGestureRecognizer>();
    std::vector<GestureState> states;
    tap->stateUpdated = [&](GestureRecognizer& g) { states.push_back(g.State()); };
    BindToObject(*tap, *target);
    engine.GetService<GestureService>().AddGesture(tap);
    EXPECT_NE(engine.FindService<GestureService>(), nullptr);

    ui.Tap({50, 50});  // far from the centred element
    ui.harness.Step();
    EXPECT_TRUE(std::find(states.begin(), states.end(), GestureState::Ended) == states.end());

    ui.Tap(ui.ScreenCenter());
    ui.harness.Step();
    EXPECT_TRUE(std::find(states.begin(), states.end(), GestureState::Ended) != states.end());
}

TEST(GestureServiceTest, RecognizerOfADestroyedObjectNeverMatches) {
    ui_test::UiFixture ui;
    GameObject* target = ui.AddImage("target", nullptr, {200, 200}, {0, 0});
    auto tap = std::make_shared<TapGestureRecognizer>();
    int calls = 0;
    tap->stateUpdated = [&](GestureRecognizer&) { ++calls; };
    BindToObject(*tap, *target);
    ui.harness.engine().GetService<GestureService>().AddGesture(tap);
    ui.harness.engine().Destroy(target);
    ui.harness.Step();
    ui.Tap(ui.ScreenCenter());
    ui.harness.Step(2);
    // Callbacks are counted whatever the state, so even a Failed report from the tap would break
    // this.
    EXPECT_EQ(calls, 0);
}

TEST(GestureServiceTest, RecognizersHitsAreTheElementsThenTheTouchShapesUnderTheFocus) {
    ui_test::UiFixture ui;
    ui.AddImage("back", nullptr, {600, 600});
    ui.AddImage("front", nullptr, {200, 200});
    GameObject* shape = ui.harness.CreateObject("shape");
    shape->transform().SetPosition({0, 0, 50});
    shape->AddComponent<BoxCollider2D>();
    auto tap = std::make_shared<TapGestureRecognizer>();
    std::vector<std::string> names;
    tap->stateUpdated = [&](GestureRecognizer& g) {
        if (g.State() != GestureState::Ended)
            return;
        for (const RaycastResult& hit : g.Hits())
            names.push_back(hit.gameObject ? hit.gameObject->name() : "<gone>");
    };
    ui.harness.engine().GetService<GestureService>().AddGesture(tap);

    ui.Tap(ui.ScreenCenter());
    ui.harness.Step();
    // Images come first, with front, added later, ahead of back although both cover the centre.
    // The shape has a collider but no image and follows them.
    EXPECT_EQ(names, (std::vector<std::string>{"front", "back", "shape"}));
}

}  // namespace
