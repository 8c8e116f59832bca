/*
 * Checks that a module has one sequence at a time: asking for a second cancels the first, stops
 * its clip and removes its object.
 */
#include <gtest/gtest.h>

#include "app/audio/Sequence.h"
#include "engine/core/Transform.h"
#include "tests/app/shell/ModuleWorld.h"

using app_test::ModuleWorld;

namespace {

// Looks by name at direct children only.
int SequencersUnder(const engine::Transform& parent) {
    int count = 0;
    for (int i = 0; i < parent.childCount(); ++i)
        count += parent.GetChild(i)->gameObject().name() == "Sequencer" ? 1 : 0;
    return count;
}

TEST(ModuleControllerBaseTest, SecondInitSequenceCancelsTheFirstAndKeepsOneSequencer) {
    ModuleWorld w;
    w.LoadMain();
    ASSERT_TRUE(w.Settle());
    app_test::TestModule& module = *w.Active();
    bool firstGoesOn = false;
    app::Sequence& first = module.NewSequence();
    first.AddAudioStep("VO/long");
    first.AddActionStep([&] { firstGoesOn = true; });
    first.StartSequence();
    // Shows later that the object is gone. The plain reference is read only before the next step,
    // by which the old object is destroyed.
    engine::Handle<app::Sequence> old(&first);
    ASSERT_EQ(w.PlayingCount(), 1);

    app::Sequence& second = module.NewSequence();
    EXPECT_FALSE(first.IsPlaying()) << "cancelled";
    EXPECT_EQ(module.sequence(), &second);
    EXPECT_TRUE(second.steps.empty());
    EXPECT_EQ(&second.transform().parent()->gameObject(), &module.gameObject());
    w.harness.Step();
    EXPECT_FALSE(old) << "the first Sequencer is destroyed";
    EXPECT_EQ(SequencersUnder(module.transform()), 1);
    EXPECT_EQ(w.PlayingCount(), 0) << "its clip was stopped";
    // Outlasts the 5 second clip, after which the first sequence would have run its action.
    w.harness.RunFor(6.0);
    EXPECT_FALSE(firstGoesOn);
}

}  // namespace
