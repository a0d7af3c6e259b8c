/*
 * Passes tasks between threads in a vector guarded by a mutex, with an atomic flag, changed only
 * under that mutex, that lets a frame without tasks skip the lock.
 */
#include "platform/main_thread_queue.h"

#include <utility>

namespace platform {

void MainThreadQueue::post(Task task) {
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
        m_has_tasks.store(true, std::memory_order_release);
    }
    m_posted.notify_all();
}

size_t MainThreadQueue::run_posted() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(m_mutex);
        // Taking the whole batch out lets the tasks run unlocked, so a task may itself call post()
        // without deadlock.
        batch.swap(m_tasks);
        m_has_tasks.store(false, std::memory_order_relaxed);
    }
    for (auto& task : batch)
        if (task) task();
    return batch.size();
}

size_t MainThreadQueue::pending_count() const {
    std::lock_guard lock(m_mutex);
    return m_tasks.size();
}

bool MainThreadQueue::wait_for_pending(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(m_mutex);
    // The predicate is tested before waiting, so a task already posted returns at once, and
    // spurious wake-ups are ignored.
    return m_posted.wait_for(lock, timeout, [this] { return !m_tasks.empty(); });
}

}  // namespace platform
