// The desktop mail sender: SMTP through libcurl on a worker thread, TLS required (implicit TLS,
// or STARTTLS that must succeed), the server's certificate and host name checked. The password
// is read at each send from the environment variable or file the settings name; it is never
// logged, stored or put in an error text. Mails go out one after another. Destroying the sender
// never waits on the network.
#pragma once

#include <memory>

#include "engine/wall_clock.h"
#include "platform/config.h"
#include "platform/mail_sender.h"
#include "platform/main_thread_queue.h"
#include "platform/short_join_thread.h"

namespace platform {

class SmtpMailSender : public MailSender {
public:
    SmtpMailSender(MailSettings settings, MainThreadQueue& main_thread, const engine::WallClock& clock);
    // Stops the worker: a send in progress is aborted and queued ones are dropped; neither is reported.
    ~SmtpMailSender() override;
    SmtpMailSender(const SmtpMailSender&) = delete;
    SmtpMailSender& operator=(const SmtpMailSender&) = delete;

    void send(const MailMessage& message, Callback done) override;

    // The password the settings point to, or an error saying where it was looked for.
    static engine::Result<std::string> read_password(const MailSettings& settings);

private:
    struct Shared;  // what the worker owns with the sender, and alone once the sender is gone
    static void run_worker(Shared& shared);

    const engine::WallClock& m_clock;
    std::shared_ptr<Shared> m_shared;
    ShortJoinThread m_worker;
};

}  // namespace platform
