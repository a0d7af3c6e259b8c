// Hands work from worker threads back to the frame loop. Workers post; the frame loop calls
// run_pending() once a frame, and every task runs there, on the main thread, in posting order.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    using Task = std::function<void()>;

    // Any thread. The task runs at a later run_pending(), never inside post().
    void post(Task task);
    // Main thread. Runs the tasks posted before this call; tasks that they post wait for the
    // next call. Returns how many ran.
    size_t run_pending() { return m_has_tasks.load(std::memory_order_acquire) ? run_posted() : 0; }
    size_t pending_count() const;
    // Blocks until a task is pending or `timeout` has passed; true when one is pending. For
    // tests and the headless driver waiting on a real network peer.
    bool wait_for_pending(std::chrono::milliseconds timeout) const;

private:
    size_t run_posted();

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_posted;
    std::vector<Task> m_tasks;
    std::atomic<bool> m_has_tasks{false};  // m_tasks is not empty (a frame with none takes no lock)
};

}  // namespace platform
