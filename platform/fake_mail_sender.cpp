/*
 * Keeps each message, then leaves it to the scripted answer whether the call-back hears of an
 * outcome.
 */
#include "platform/fake_mail_sender.h"

namespace platform {

void FakeMailSender::send(const MailMessage& message, Callback done) {
    m_sent.push_back(message);
    // failure_text is copied now, so changing it later does not alter an answer still held.
    m_answers.deliver(answer, [done = std::move(done), why = failure_text](bool ok) {
        if (!done) return;
        if (ok) done(engine::Result<void>());
        else done(engine::Result<void>(engine::make_error(why)));
    });
}

}  // namespace platform
