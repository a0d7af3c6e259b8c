// How the scriptable fakes answer a call: at once, with a failure, held until the test lets it
// go (a delay), or never. Answers are posted to the main-thread queue like the real services'.
#pragma once

#include <functional>
#include <vector>

#include "platform/main_thread_queue.h"

namespace platform {

enum class FakeAnswer { Succeed, Fail, Hold, Never };

class ScriptedAnswers {
public:
    using Answer = std::function<void(bool ok)>;

    explicit ScriptedAnswers(MainThreadQueue& main_thread) : m_main_thread(main_thread) {}

    // Succeed and Fail post `answer(true)` or `answer(false)`; Hold keeps it; Never drops it.
    void deliver(FakeAnswer how, Answer answer);
    // Posts every held answer with `ok`; returns how many.
    size_t release_held(bool ok = true);
    size_t held_count() const { return m_held.size(); }

private:
    MainThreadQueue& m_main_thread;
    std::vector<Answer> m_held;
};

}  // namespace platform
