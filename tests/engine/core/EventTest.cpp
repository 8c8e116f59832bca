/*
 * Tests the event and main-thread queue behaviour that callers rely on when callbacks change the
 * very thing that is calling them. Listeners may leave or join during a raise, and work posted
 * during a drain waits for the next one. The last test adds a second thread to check waiting on
 * promised work.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/MainThreadQueue.h"

using namespace engine;

namespace {

TEST(EventTest, ListenerMayUnsubscribeItselfAndOthersDuringARaise) {
    Event<int> e;
    std::vector<int> heard;
    Connection second;
    Connection first = e.Subscribe([&](int v) {
        heard.push_back(v);
        first.Release();
        second.Release();
    });
    second = e.Subscribe([&](int v) { heard.push_back(100 + v); });
    Connection third = e.Subscribe([&](int v) {
        heard.push_back(200 + v);
        (void)e.Subscribe([&](int) { heard.push_back(-1); });  // hears only the next raise
    });
    e.Raise(1);
    // The first listener released the second before its turn, so 101 is missing.
    EXPECT_EQ(heard, (std::vector<int>{1, 201}));
    heard.clear();
    third.Release();
    e.Raise(2);
    // Only the listener added during the first raise is left; discarding its Connection did not
    // unsubscribe it.
    EXPECT_EQ(heard, (std::vector<int>{-1}));
}

TEST(EventTest, ScopedConnectionReleasesOnScopeExitAndCopiesStartEmpty) {
    Event<> e;
    int calls = 0;
    {
        ScopedConnection c = e.Subscribe([&] { ++calls; });
        e.Raise();
    }
    e.Raise();
    EXPECT_EQ(calls, 1);
    Connection keep = e.Subscribe([&] { ++calls; });
    Event<> copy = e;
    EXPECT_EQ(copy.ListenerCount(), 0);
    // Releasing after the event is gone is harmless.
    auto scoped = std::make_unique<Event<>>();
    Connection late = scoped->Subscribe([] {});
    scoped.reset();
    late.Release();
}

TEST(MainThreadQueueTest, RunsPostedWorkInOrderAndDefersWorkPostedDuringDrain) {
    MainThreadQueue q;
    std::vector<int> ran;
    q.Post([&] {
        ran.push_back(1);
        q.Post([&] { ran.push_back(3); });
    });
    q.Post([&] { ran.push_back(2); });
    // The count covers the work queued when the drain began, not the item posted while it ran.
    EXPECT_EQ(q.Drain(), 2);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(q.Drain(), 1);
    EXPECT_EQ(ran.back(), 3);
}

}  // namespace

namespace {

TEST(MainThreadQueueTest, WaitsForExpectedWorkAndGivesUpAfterItsTimeout) {
    engine::MainThreadQueue q;
    EXPECT_TRUE(q.WaitUntilNothingExpected(std::chrono::milliseconds(0)));
    auto held = std::make_unique<engine::MainThreadQueue::Expectation>(q.Expect());
    EXPECT_FALSE(q.WaitUntilNothingExpected(std::chrono::milliseconds(20)));

    bool ran = false;
    // The promise is made on this thread before the worker starts, and "held" is released only
    // afterwards, so the queue never looks idle too early. The closure owns the promise, which
    // therefore ends after the post inside it.
    std::thread worker([&q, expectation = q.Expect()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        q.Post([] {});
    });
    held.reset();
    EXPECT_TRUE(q.WaitUntilNothingExpected(std::chrono::seconds(10)));
    EXPECT_FALSE(q.Empty()) << "the work posted before its expectation ended";
    q.Post([&] { ran = true; });
    q.Drain();
    EXPECT_TRUE(ran);
    worker.join();
}

}  // namespace
