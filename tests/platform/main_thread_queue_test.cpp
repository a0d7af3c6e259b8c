/*
 * Tasks posted from a worker thread or from inside a running task are held until the testing
 * thread calls run_pending, which runs them in posting order and returns how many ran. The tests
 * also check that a wait ends either at its time limit or when a task is there.
 */
#include <thread>

#include <gtest/gtest.h>

#include "platform/main_thread_queue.h"

namespace {

using platform::MainThreadQueue;

TEST(MainThreadQueue, RunsWorkersTasksOnlyInRunPendingInPostingOrder) {
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            queue.post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    // Joining first makes the count below exactly 3.
    worker.join();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(queue.pending_count(), 3u);
    EXPECT_EQ(queue.run_pending(), 3u);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(queue.run_pending(), 0u);
}

TEST(MainThreadQueue, TasksPostedWhileRunningWaitForTheNextFrame) {
    MainThreadQueue queue;
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    EXPECT_EQ(queue.run_pending(), 1u);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.run_pending(), 1u);
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadQueue, WaitingEndsWhenATaskArrives) {
    MainThreadQueue queue;
    EXPECT_FALSE(queue.wait_for_pending(std::chrono::milliseconds(1)));
    // The post may come before or during the wait; both must give true.
    std::thread worker([&] { queue.post([] {}); });
    EXPECT_TRUE(queue.wait_for_pending(std::chrono::seconds(10)));
    worker.join();
}

}  // namespace
