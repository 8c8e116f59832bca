/*
 * Drives the hold-to-pass gate through simulated time. A test builds a harness and a gate, asks a
 * question with a callback that counts or records passes, then starts and ends holds by direct
 * calls while frames run. Progress, lit dots and the open state are read between those calls,
 * since a pass closes the gate.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "tests/app/shell/GateWorld.h"

namespace {

using app::GrownUpGate;

// Compares each dot's colour exactly with kDotFull, so a dot in any other colour counts as unlit.
// Relies on the ring's children each having a UiImage, as AddGate gives them.
int LitDots(GrownUpGate& gate) {
    engine::Transform& ring = gate.m_ring->transform();
    int lit = 0;
    for (int i = 0; i < ring.childCount(); ++i) {
        if (ring.GetChild(i)->GetComponent<engine::UiImage>()->color == GrownUpGate::kDotFull)
            ++lit;
    }
    return lit;
}

TEST(GrownUpGateTest, StartsHiddenAndShowsTheQuestionWhenAsked) {
    testing_support::EngineHarness h;
    GrownUpGate& gate = app_test::AddGate(h);
    EXPECT_FALSE(gate.IsOpen());
    EXPECT_EQ(GrownUpGate::Instance.Get(), &gate);
    gate.Ask({"Forget the recent photos?", "They will no longer be offered."}, [] {});
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_EQ(gate.m_question->text, "Forget the recent photos?");
    EXPECT_EQ(gate.m_details->text, "They will no longer be offered.");
    EXPECT_EQ(LitDots(gate), 0);
}

TEST(GrownUpGateTest, OnlyAHoldOfThreeSecondsPassesAndTheRingShowsHowFar) {
    struct Case {
        const char* name;
        std::vector<double> holds;  // seconds of each press, released in between
        int passes;
    };
    const Case cases[] = {
        {"a tap", {0.05}, 0},
        {"almost", {2.8}, 0},
        {"short presses do not add up", {1.5, 1.5, 1.5}, 0},
        {"held long enough", {3.05}, 1},
        {"held on after passing", {5.0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::EngineHarness h;
        GrownUpGate& gate = app_test::AddGate(h);
        int passes = 0;
        gate.Ask({"Open the privacy page?", ""}, [&passes] { ++passes; });
        for (double hold : c.holds) {
            gate.OnHoldStarted();
            h.RunFor(hold);
            // A passed hold has closed the gate, so progress is compared only before that. Holding
            // 2.8 seconds gives about 0.93, and the cast cuts 11.2 down to 11 lit dots.
            if (gate.IsOpen()) {
                EXPECT_NEAR(gate.Progress(), hold / 3.0, 0.05);
                EXPECT_EQ(LitDots(gate), static_cast<int>(gate.Progress() * 12));
            }
            gate.OnHoldEnded();
            EXPECT_EQ(LitDots(gate), 0) << "letting go empties the ring";
        }
        EXPECT_EQ(passes, c.passes);
        EXPECT_EQ(gate.IsOpen(), c.passes == 0);
    }
}

TEST(GrownUpGateTest, TheBackButtonClosesTheGateWithoutPassing) {
    testing_support::EngineHarness h;
    GrownUpGate& gate = app_test::AddGate(h);
    int passes = 0;
    gate.Ask({"Forget?", ""}, [&passes] { ++passes; });
    gate.OnHoldStarted();
    h.RunFor(2.0);
    gate.m_backButton->onClick.Invoke();
    EXPECT_FALSE(gate.IsOpen());
    // Together with the two seconds before the press this would make four, enough to pass if
    // closing had not ended the hold.
    h.RunFor(2.0);
    gate.OnHoldEnded();
    EXPECT_EQ(passes, 0);
    // A press on a closed gate does nothing.
    gate.OnHoldStarted();
    h.RunFor(3.5);
    EXPECT_EQ(passes, 0);
}

TEST(GrownUpGateTest, ALaterRequestReplacesTheOpenOne) {
    testing_support::EngineHarness h;
    GrownUpGate& gate = app_test::AddGate(h);
    std::vector<int> passed;
    gate.Ask({"First?", ""}, [&passed] { passed.push_back(1); });
    gate.OnHoldStarted();
    h.RunFor(1.0);
    // Asked in the middle of a hold. The 3.1 seconds count from the new hold, and only the second
    // callback may run.
    gate.Ask({"Second?", ""}, [&passed] { passed.push_back(2); });
    EXPECT_EQ(gate.Progress(), 0.0f) << "the new question starts from an empty ring";
    gate.OnHoldStarted();
    h.RunFor(3.1);
    EXPECT_EQ(passed, std::vector<int>{2});
}

}  // namespace
