// Sends one plain-text mail. The call returns at once; the outcome (success, or a text saying
// what failed, which never holds the password) arrives on the main thread at a later frame.
#pragma once

#include <functional>
#include <string>

#include "engine/result.h"

namespace platform {

struct MailMessage {
    std::string from;     // addresses: plain "name@host", no display name
    std::string to;
    std::string subject;
    std::string body;     // any text; line ends are normalised, the text is sent as typed
};

class MailSender {
public:
    using Callback = std::function<void(const engine::Result<void>& outcome)>;

    virtual ~MailSender() = default;
    virtual void send(const MailMessage& message, Callback done) = 0;
};

}  // namespace platform
