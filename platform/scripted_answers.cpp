/*
 * Routes a fake's answer: queued right away, kept in m_held until release_held() queues it, or
 * dropped.
 */
#include "platform/scripted_answers.h"

#include <utility>

namespace platform {

void ScriptedAnswers::deliver(FakeAnswer how, Answer answer) {
    switch (how) {
    case FakeAnswer::Succeed:
    case FakeAnswer::Fail:
        m_main_thread.post([answer = std::move(answer), ok = how == FakeAnswer::Succeed] { answer(ok); });
        break;
    case FakeAnswer::Hold: m_held.push_back(std::move(answer)); break;
    case FakeAnswer::Never: break;
    }
}

size_t ScriptedAnswers::release_held(bool ok) {
    // The list is emptied before posting, so a later release cannot post the same answers again.
    auto held = std::move(m_held);
    m_held.clear();
    for (auto& answer : held) m_main_thread.post([answer = std::move(answer), ok] { answer(ok); });
    return held.size();
}

}  // namespace platform
