#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/gestures/GestureService.h"
#include "engine/gestures/TapGestureRecognizer.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

TEST(GestureServiceTest, BoundRecognizerSeesOnlyTouchesBeginningOverItsObject) {
    ui_test::UiFixture ui;
    EXPECT_FALSE(GestureService::HasInstance());
    GameObject* target = ui.AddImage("target", nullptr, {200, 200}, {0, 0});
    auto tap = std::make_shared<TapGestureRecognizer>();
    std::vector<GestureState> states;
    tap->stateUpdated = [&](GestureRecognizer& g) { states.push_back(g.State()); };
    BindToObject(*tap, *target);
    Gestures().AddGesture(tap);
    EXPECT_TRUE(GestureService::HasInstance());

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
    Gestures().AddGesture(tap);
    ui.harness.engine().Destroy(target);
    ui.harness.Step();
    ui.Tap(ui.ScreenCenter());
    ui.harness.Step(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
