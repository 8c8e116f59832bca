/*
 * Tests a queue that runs posted jobs at the end of an engine frame, or at once when RunAll, a
 * wait for expected work or the queue's destruction asks for it. Each job writes its name and the
 * current frame number to a journal, so a single comparison checks both order and timing. The
 * engine's main-thread queue appears as the place where jobs deliver their results.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameJobQueue.h"
#include "tests/support/EngineHarness.h"

namespace engine {
namespace {

class FrameJobQueueTest : public ::testing::Test {
  protected:
    testing_support::EngineHarness harness;
    std::vector<std::string> journal;

    long Frame() { return harness.engine().time().frameCount; }
    // Entries look like "a@1"; work done before the first Step carries frame 0.
    void Note(const std::string& what) { journal.push_back(what + "@" + std::to_string(Frame())); }
};

TEST_F(FrameJobQueueTest, JobsRunInOrderAtTheEndOfTheNextFrame) {
    FrameJobQueue jobs(&harness.engine());
    jobs.Post([&] { Note("a"); });
    jobs.Post([&] { Note("b"); });
    EXPECT_TRUE(journal.empty());
    // The rest of the frame comes first.
    ScopedConnection render = harness.engine().OnStage(FrameStage::Render, [&] { Note("render"); });
    harness.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"render@1", "a@1", "b@1"}));
    EXPECT_TRUE(jobs.Empty());
}

TEST_F(FrameJobQueueTest, JobsPostedByAJobWaitForTheNextFrame) {
    FrameJobQueue jobs(&harness.engine());
    // The function is named and captured by reference so that it can post itself again. The size
    // is checked after the note, so the third run posts nothing.
    std::function<void()> step = [&] {
        Note("step");
        if (journal.size() < 3)
            jobs.Post(step);
    };
    jobs.Post(step);
    // Five frames for three runs show that the chain really ends.
    harness.Step(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"step@1", "step@2", "step@3"}));
}

// What a job reports through the main-thread queue arrives as a worker thread's report would:
// at the start of a later frame, never inside the call that asked for the work.
TEST_F(FrameJobQueueTest, ResultsReachTheMainThreadQueueForALaterFrame) {
    FrameJobQueue jobs(&harness.engine());
    MainThreadQueue& mainThread = harness.engine().mainThread();
    jobs.Post([&] {
        Note("job");
        mainThread.Post([&] { Note("result"); });
    });
    // Posting a job puts nothing in the main-thread queue until the job has run.
    EXPECT_EQ(mainThread.Drain(), 0);
    jobs.RunAll();
    EXPECT_EQ(journal, (std::vector<std::string>{"job@0"}));
    harness.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"job@0", "result@1"}));
}

// A fixed-step run waits for promised work before each frame; with nothing else to run the
// jobs, the wait must run them, and their results then arrive on the next frame.
TEST_F(FrameJobQueueTest, AWaitForExpectedWorkRunsEveryJobFirst) {
    FrameJobQueue jobs(&harness.engine());
    MainThreadQueue& mainThread = harness.engine().mainThread();
    // A shared pointer lets copies of the closure share one promise, which ends when the last copy
    // is destroyed.
    jobs.Post([&, held = std::make_shared<MainThreadQueue::Expectation>(mainThread.Expect())] {
        Note("job");
        jobs.Post([&] { Note("posted by job"); });
        mainThread.Post([&] { Note("result"); });
    });
    // With a zero timeout and no other thread, this can succeed only if the wait itself runs the
    // jobs.
    EXPECT_TRUE(mainThread.WaitUntilNothingExpected(std::chrono::milliseconds(0)));
    EXPECT_EQ(journal, (std::vector<std::string>{"job@0", "posted by job@0"}));
    harness.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"job@0", "posted by job@0", "result@1"}));
}

TEST_F(FrameJobQueueTest, RunAllAndDestructionRunEveryJobAndThoseTheyPost) {
    struct Case {
        const char* name;
        bool destroy;
    };
    for (const Case& c : {Case{"RunAll", false}, Case{"destruction", true}}) {
        journal.clear();
        auto jobs = std::make_unique<FrameJobQueue>(&harness.engine());
        // The raw pointer is needed for the destruction case: reset() clears the unique_ptr before
        // deleting the queue, so a job going through "jobs" would find null.
        jobs->Post([&, queue = jobs.get()] {
            Note("first");
            queue->Post([&] { Note("posted by first"); });
        });
        jobs->Post([&] { Note("second"); });
        if (c.destroy)
            jobs.reset();
        else
            jobs->RunAll();
        // A job posted while others run goes behind those already queued, so "second" comes before
        // it.
        EXPECT_EQ(journal, (std::vector<std::string>{"first@0", "second@0", "posted by first@0"}))
            << c.name;
    }
}

TEST_F(FrameJobQueueTest, WithoutAnEngineOnlyRunAllRunsTheJobs) {
    FrameJobQueue jobs(nullptr);
    jobs.Post([&] { Note("job"); });
    harness.Step(2);
    EXPECT_TRUE(journal.empty());
    jobs.RunAll();
    // Frame 2 shows that both steps passed without running the job.
    EXPECT_EQ(journal, (std::vector<std::string>{"job@2"}));
}

TEST(FrameJobQueueLifetimeTest, AQueueMayOutliveItsEngine) {
    int runs = 0;
    auto engine = std::make_unique<Engine>();
    FrameJobQueue jobs(engine.get());
    // The queue now holds on after its engine; posting, running and its own destruction must all
    // work without it.
    engine.reset();
    jobs.Post([&] { ++runs; });
    jobs.RunAll();
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
