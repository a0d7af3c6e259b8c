/*
 * Runs a function on a thread that its owner either joins or, after a grace time, detaches. Both
 * sides share Done, whose mutex decides which came first, the end of the body or the letting go.
 */
#include "platform/short_join_thread.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

std::atomic<int> g_unjoined{0};

}  // namespace

struct ShortJoinThread::Done {
    std::mutex mutex;
    std::condition_variable changed;
    bool ended = false;
    bool let_go = false;
};

ShortJoinThread::ShortJoinThread(std::function<void()> body) : m_done(std::make_shared<Done>()) {
    m_thread = std::thread([done = m_done, body = std::move(body)] {
        body();
        std::lock_guard lock(done->mutex);
        done->ended = true;
        // finish() sets let_go and raises the count under this same mutex, so the count is never
        // lowered before it was raised.
        if (done->let_go) g_unjoined.fetch_sub(1);
        done->changed.notify_all();
    });
}

ShortJoinThread::~ShortJoinThread() {
    finish();
}

bool ShortJoinThread::finish(std::chrono::milliseconds grace) {
    if (!m_thread.joinable()) return true;
    {
        std::unique_lock lock(m_done->mutex);
        if (!m_done->changed.wait_for(lock, grace, [this] { return m_done->ended; })) {
            m_done->let_go = true;
            g_unjoined.fetch_add(1);
            // Destroying a std::thread that is still joinable would terminate the program.
            m_thread.detach();
            return false;
        }
    }
    m_thread.join();
    return true;
}

int ShortJoinThread::running_unjoined() {
    return g_unjoined.load();
}

}  // namespace platform
