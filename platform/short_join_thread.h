// A worker thread that its owner can stop without waiting on it for long. The owner first tells
// the thread to stop (its own flag and wake-up), then calls finish(): the thread is joined when it
// ends within the grace time, and otherwise left to end by itself. A thread can be stuck where no
// flag reaches it (libcurl waits out a host-name look-up, up to the resolver's 5 s, before it lets
// a transfer go), and quitting the game must not wait for that. So after the stop the thread may
// only touch state it shares ownership of, never the owner's members.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace platform {

class ShortJoinThread {
public:
    static constexpr std::chrono::milliseconds DEFAULT_GRACE{250};

    explicit ShortJoinThread(std::function<void()> body);
    // finish() with the default grace, when the owner has not called it.
    ~ShortJoinThread();
    ShortJoinThread(const ShortJoinThread&) = delete;
    ShortJoinThread& operator=(const ShortJoinThread&) = delete;

    // Joins the thread if it ends within `grace`; otherwise lets it go. Returns whether it was joined.
    bool finish(std::chrono::milliseconds grace = DEFAULT_GRACE);

    // Threads let go by finish() that have not ended yet, in the whole process.
    static int running_unjoined();

private:
    struct Done;
    std::shared_ptr<Done> m_done;
    std::thread m_thread;
};

}  // namespace platform
