/*
 * Sends mails one at a time from a worker thread. send() does the local work on the caller's
 * thread (formatting, reading the password) and queues a job; run_worker() takes jobs in order,
 * transmit() blocks in libcurl, and report() posts the outcome to the main-thread queue. The
 * worker touches only Shared, so it can outlast the sender. Setting `stopping` ends the worker's
 * loop, aborts a running transfer and silences its report.
 */
#include "platform/smtp_mail_sender.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/curl_global.h"
#include "platform/data_file.h"
#include "platform/mail_text.h"

namespace platform {

namespace {

struct MailJob {
    std::string from;
    std::string to;
    std::string password;
    std::string text;
    size_t sent = 0;

    ~MailJob() { std::fill(password.begin(), password.end(), '\0'); }
};

// libcurl calls this repeatedly until it returns 0, which marks the end of the mail. A text of 100
// bytes read through a 64-byte buffer gives 64, then 36, then 0.
size_t read_text(char* buffer, size_t size, size_t count, void* user) {
    auto* job = static_cast<MailJob*>(user);
    size_t n = std::min(size * count, job->text.size() - job->sent);
    std::memcpy(buffer, job->text.data() + job->sent, n);
    job->sent += n;
    return n;
}

// A non-zero return makes libcurl abort the transfer, which then ends as an ordinary error in
// transmit().
int abort_when_stopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

engine::Result<void> transmit(const MailSettings& s, MailJob& job, std::atomic<bool>& stopping) {
    if (s.server.empty()) return engine::make_error("no mail server in the settings");
    std::string url = (s.tls == MailTls::Implicit ? "smtps://" : "smtp://") + s.server + ":" + std::to_string(s.port);
    std::string from = "<" + job.from + ">";
    std::string to = "<" + job.to + ">";
    // Declared before the handle and so destroyed after it, because libcurl may write here until
    // the handle is cleaned up.
    char error[CURL_ERROR_SIZE] = {};

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    // libcurl does not copy this list, so it has to live until the transfer is over.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                          curl_slist_free_all);
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Refuse the server unless the whole session is encrypted: no plain-text fallback.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl require that the certificate names the host being contacted.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!s.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, s.ca_file.c_str());
    curl_easy_setopt(c, CURLOPT_USERNAME, s.account.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, job.password.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, read_text);
    curl_easy_setopt(c, CURLOPT_READDATA, &job);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(job.text.size()));
    // The setting is in seconds: 1.5 becomes 1500 ms. A result of 0 would mean no time limit to
    // libcurl.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeout * 1000.0));
    // Keeps libcurl from using signals for time-outs, which does not work reliably off the main
    // thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    // The progress call-back, and with it the abort on stopping, only runs when progress is
    // switched on.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, abort_when_stopping);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &stopping);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, error);
    CURLcode code = curl_easy_perform(c);
    if (code == CURLE_OK) return {};
    std::string why = curl_easy_strerror(code);
    if (error[0]) why += std::string(": ") + error;
    return engine::make_error(why);
}

}  // namespace

struct SmtpMailSender::Shared {
    Shared(MailSettings s, MainThreadQueue& queue) : settings(std::move(s)), main_thread(&queue) {}

    // Posts a report unless the sender is gone (then its queue may be gone too).
    void report(std::function<void()> call) {
        // The destructor sets `stopping` under this mutex, so a post either completes before that
        // or does not happen.
        std::lock_guard lock(mutex);
        if (!stopping) main_thread->post(std::move(call));
    }

    const MailSettings settings;
    MainThreadQueue* main_thread;  // used under `mutex` and only before `stopping`
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::atomic<bool> stopping{false};
};

// m_shared has to be declared before m_worker: members are built in declaration order, and the
// thread's lambda copies the pointer.
SmtpMailSender::SmtpMailSender(MailSettings settings, MainThreadQueue& main_thread, const engine::WallClock& clock)
    : m_clock(clock),
      m_shared(std::make_shared<Shared>(std::move(settings), main_thread)),
      m_worker([shared = m_shared] { run_worker(*shared); }) {}

SmtpMailSender::~SmtpMailSender() {
    {
        // Without the lock, the worker could find `stopping` false, miss the notification and then
        // sleep on.
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
        m_shared->jobs.clear();
    }
    m_shared->wake.notify_all();
    m_worker.finish();
}

// The environment variable wins; when it is unset or empty, the file is tried.
engine::Result<std::string> SmtpMailSender::read_password(const MailSettings& settings) {
    if (!settings.password_env.empty()) {
        if (const char* value = std::getenv(settings.password_env.c_str()); value && *value) return std::string(value);
    }
    if (!settings.password_file.empty()) {
        auto text = read_file(settings.password_file);
        if (!text) return engine::make_error("cannot read the mail password file: " + text.error());
        if (text->has_value()) {
            std::string password = **text;
            // Only the first line counts, so "abc\r\n" gives "abc". Without a line end,
            // find_first_of() returns npos and the whole text is kept.
            password = password.substr(0, password.find_first_of("\r\n"));
            if (!password.empty()) return password;
        }
    }
    return engine::make_error("no mail password: set the variable \"" + settings.password_env +
                              "\" or the mail password file in the settings");
}

void SmtpMailSender::send(const MailMessage& message, Callback done) {
    // Early failures are posted as well, so the caller never gets its call-back from inside
    // send().
    auto fail = [&](std::string why) {
        m_shared->main_thread->post([done, why = std::move(why)] {
            if (done) done(engine::Result<void>(engine::make_error(why)));
        });
    };
    auto text = format_mail(message, m_clock.now_utc());
    if (!text) return fail(text.error());
    auto password = read_password(m_shared->settings);
    if (!password) return fail(password.error());
    // libcurl is loaded and set up by the first mail (on this thread, before the worker uses it),
    // not by a run that sends none.
    ensure_curl_initialised();
    auto job = std::make_shared<MailJob>();
    job->from = message.from;
    job->to = message.to;
    job->password = std::move(*password);
    job->text = std::move(*text);
    {
        std::lock_guard lock(m_shared->mutex);
        // The job is stored inside Shared, so an owning pointer here would form a cycle. The plain
        // pointer holds because the worker's own shared_ptr keeps Shared alive while jobs run.
        m_shared->jobs.push_back([shared = m_shared.get(), job, done = std::move(done)] {
            auto outcome = transmit(shared->settings, *job, shared->stopping);
            shared->report([done, outcome] {
                if (done) done(outcome);
            });
        });
    }
    m_shared->wake.notify_all();
}

void SmtpMailSender::run_worker(Shared& shared) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(shared.mutex);
            shared.wake.wait(lock, [&] { return shared.stopping || !shared.jobs.empty(); });
            if (shared.stopping) return;
            job = std::move(shared.jobs.front());
            shared.jobs.pop_front();
        }
        // Run without the lock: report() takes the same mutex and would deadlock, and send() and
        // the destructor must get through during a long transfer.
        job();
    }
}

}  // namespace platform
