#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/WorkerQueue.h"

namespace engine {
namespace {

TEST(WorkerQueueTest, RunsJobsInOrderOffTheCallingThread) {
    WorkerQueue worker;
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 5; ++i) {
        worker.Post([&, i] {
            std::lock_guard lock(mutex);
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    }
    worker.WaitUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto& id : threads)
        EXPECT_NE(id, std::this_thread::get_id());
}

TEST(WorkerQueueTest, IdleWaitsForJobsThatJobsPost) {
    WorkerQueue worker;
    std::vector<int> done;
    worker.Post([&] {
        worker.Post([&] {
            worker.Post([&] { done.push_back(3); });
            done.push_back(2);
        });
        done.push_back(1);
    });
    worker.WaitUntilIdle();
    EXPECT_EQ(done, (std::vector<int>{1, 2, 3}));
}

// A save queued behind other work when the app quits must still reach the disk, so
// destroying the worker runs every job already posted, in order.
TEST(WorkerQueueTest, DestroyingItRunsEveryJobAlreadyPosted) {
    std::vector<int> done;
    {
        WorkerQueue worker;
        for (int i = 0; i < 4; ++i)
            worker.Post([&done, i] { done.push_back(i); });
    }
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
}  // namespace engine
