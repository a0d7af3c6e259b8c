// The desktop mail sender: SMTP through libcurl on a worker thread, TLS required (implicit TLS,
// or STARTTLS that must succeed), the server's certificate and host name checked. The password
// is read at each send from the environment variable or file the settings name; it is never
// logged, stored or put in an error text. Mails go out one after another.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/wall_clock.h"
#include "platform/config.h"
#include "platform/mail_sender.h"
#include "platform/main_thread_queue.h"

namespace platform {

class SmtpMailSender : public MailSender {
public:
    SmtpMailSender(MailSettings settings, MainThreadQueue& main_thread, const engine::WallClock& clock);
    // Stops the worker: a send in progress is aborted and reported as failed; queued ones are dropped.
    ~SmtpMailSender() override;
    SmtpMailSender(const SmtpMailSender&) = delete;
    SmtpMailSender& operator=(const SmtpMailSender&) = delete;

    void send(const MailMessage& message, Callback done) override;

    // The password the settings point to, or an error saying where it was looked for.
    static engine::Result<std::string> read_password(const MailSettings& settings);

private:
    void run_worker();

    MailSettings m_settings;
    MainThreadQueue& m_main_thread;
    const engine::WallClock& m_clock;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;
};

}  // namespace platform
