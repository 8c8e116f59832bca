/*
 * Checks when coroutine tasks run, wait and stop in relation to the frames of the engine. A Runner
 * component owns the tasks and writes their steps and its own updates into one journal, so the
 * order between the two can be read directly. The fixture steps one frame before each test, then
 * clears the journal, so that a task starts on a component that is already running. Where the
 * number of updates does not matter, tests count or erase entries instead of comparing the whole
 * journal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "tests/support/EngineHarness.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

class Runner : public Component {
    ENGINE_COMPONENT(Runner)

  public:
    Journal journal;
    // Starts out incomplete, so that a task has something to wait for until the test completes it
    // by hand.
    AsyncOperationPtr operation = std::make_shared<AsyncOperation>();

    Task Frames() {
        journal.push_back("frame0");
        co_await WaitForNextFrame{};
        journal.push_back("frame1");
        co_await WaitForNextFrame{};
        journal.push_back("frame2");
    }
    Task Seconds(float s) {
        co_await WaitForSeconds{s};
        journal.push_back("waited");
    }
    Task EndOfFrame() {
        co_await WaitForEndOfFrame{};
        journal.push_back("end");
    }
    Task Operation() {
        co_await operation;
        journal.push_back("operation");
    }
    Task Inner() {
        journal.push_back("inner-start");
        co_await WaitForSeconds{0.1f};
        journal.push_back("inner-end");
    }
    Task Outer() {
        journal.push_back("outer-start");
        // The wait inside Inner suspends this task too. It goes on by itself once Inner has
        // finished.
        co_await Inner();
        journal.push_back("outer-end");
    }
    Task Instant() {
        journal.push_back("instant");
        co_return;
    }
    Task OuterOfInstant() {
        co_await Instant();
        journal.push_back("after-instant");
    }
    Task StopsItself() {
        journal.push_back("before");
        // Stopping the running task does not cut it off here: the body goes on to its next wait
        // and is not resumed from there. The name must match the one the test starts it with.
        StopCoroutine("self");
        co_await WaitForNextFrame{};
        journal.push_back("after");
    }

  protected:
    void Update() override { journal.push_back("update"); }
};

struct TaskTest : ::testing::Test {
    testing_support::EngineHarness h;
    // Uses the harness above, so the order of these members matters. The object owns the
    // component; this is a plain pointer.
    Runner* r = h.CreateObject("runner")->AddComponent<Runner>();
    void SetUp() override {
        h.Step();  // Start has run; updates are journaled from here on
        r->journal.clear();
    }
};

TEST_F(TaskTest, FirstStepRunsWithinStartThenOneStepPerFrameAfterUpdates) {
    r->StartCoroutine(r->Frames());
    EXPECT_EQ(r->journal, (Journal{"frame0"}));
    h.Step();
    h.Step();
    // In each frame the update comes first and the task resumes after it.
    EXPECT_EQ(r->journal, (Journal{"frame0", "update", "frame1", "update", "frame2"}));
}

TEST_F(TaskTest, WaitsGameSecondsScaledByTimeScale) {
    r->StartCoroutine(r->Seconds(0.5f));
    // 0.45 s is short of the wait and 0.45 + 0.06 = 0.51 s is past it. The second half repeats
    // this at half speed with 0.2 s and then 0.51 s.
    h.RunFor(0.45);
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "waited"), 0);
    h.RunFor(0.06);
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "waited"), 1);

    r->StartCoroutine(r->Seconds(0.5f));
    h.engine().SetTimeScale(0.5f);
    h.RunFor(0.2);  // 0.2 s of game time took 0.4 s of frames
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "waited"), 1);
    h.RunFor(0.31);
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "waited"), 2);
}

TEST_F(TaskTest, EndOfFrameResumesInTheSameFrameAfterUpdates) {
    r->StartCoroutine(r->EndOfFrame());
    h.Step();
    EXPECT_EQ(r->journal, (Journal{"update", "end"}));
}

TEST_F(TaskTest, WaitsForAnAsynchronousOperation) {
    r->StartCoroutine(r->Operation());
    // Frames alone do not resume the task, however many pass. Once the operation is complete, the
    // next frame does.
    h.Step(3);
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "operation"), 0);
    r->operation->Complete();
    h.Step();
    EXPECT_EQ(r->journal.back(), "operation");
}

TEST_F(TaskTest, NestedTaskRunsAtOnceAndIsWaitedFor) {
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->journal, (Journal{"outer-start", "inner-start"}));
    h.RunFor(0.12);
    // How many updates fit into 0.12 s depends on the frame length, so they are taken out before
    // the order is compared.
    std::erase(r->journal, "update");
    EXPECT_EQ(r->journal, (Journal{"outer-start", "inner-start", "inner-end", "outer-end"}));

    r->journal.clear();
    // Zero means that no task is left running. Starting on an inactive object returns the same
    // value, so it does not tell success from refusal.
    EXPECT_EQ(r->StartCoroutine(r->OuterOfInstant()), 0) << "finished within the call";
    EXPECT_EQ(r->journal, (Journal{"instant", "after-instant"}));
}

TEST_F(TaskTest, StopByNameStopsOnlyThatName) {
    r->StartCoroutine("WaitForDelay", r->Seconds(0.1f));
    r->StartCoroutine("other", r->Seconds(0.1f));
    r->StopCoroutine("WaitForDelay");
    h.RunFor(0.2);
    // Both tasks wait equally long and write the same word, so a count of one shows that exactly
    // one was stopped.
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "waited"), 1);
}

TEST_F(TaskTest, TaskMayStopItselfWhileRunning) {
    r->StartCoroutine("self", r->StopsItself());
    h.Step(2);
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "before"), 1);
    EXPECT_EQ(std::count(r->journal.begin(), r->journal.end(), "after"), 0);
}

TEST_F(TaskTest, TasksStopWithTheirComponentAndOnDeactivation) {
    r->StartCoroutine(r->Frames());
    r->gameObject().SetActive(false);
    // Deactivation stops the tasks within the call; no frame has passed.
    EXPECT_EQ(h.engine().coroutines().RunningCount(*r), 0);
    r->gameObject().SetActive(true);
    r->StartCoroutine(r->Outer());
    // Reactivating does not bring the first task back, and a task waiting for a nested one counts
    // once.
    EXPECT_EQ(h.engine().coroutines().RunningCount(*r), 1);
    h.engine().Destroy(&r->gameObject());
    h.Step();
    // Counts over the whole engine, because the component can no longer be passed in after its
    // object is destroyed.
    EXPECT_EQ(h.engine().coroutines().RunningCount(), 0);
}

TEST_F(TaskTest, StartOnAnInactiveObjectIsAnError) {
    r->gameObject().SetActive(false);
    EXPECT_EQ(r->StartCoroutine(r->Frames()), 0);
    // Not even "frame0" is written: calling Frames() only creates the task, and the refused start
    // never runs its first step.
    EXPECT_TRUE(r->journal.empty());
    EXPECT_TRUE(h.log().Contains(LogLevel::Error, "inactive"));
}

}  // namespace
