// A scripted mail sender for tests: records every message and answers as the script says
// (sent, failed with `failure_text`, held until released, or never).
#pragma once

#include <vector>

#include "platform/mail_sender.h"
#include "platform/scripted_answers.h"

namespace platform {

class FakeMailSender : public MailSender {
public:
    explicit FakeMailSender(MainThreadQueue& main_thread) : m_answers(main_thread) {}

    void send(const MailMessage& message, Callback done) override;

    FakeAnswer answer = FakeAnswer::Succeed;
    std::string failure_text = "could not connect to the mail server";

    const std::vector<MailMessage>& sent() const { return m_sent; }
    ScriptedAnswers& answers() { return m_answers; }

private:
    ScriptedAnswers m_answers;
    std::vector<MailMessage> m_sent;
};

}  // namespace platform
