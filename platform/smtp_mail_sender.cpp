#include "platform/smtp_mail_sender.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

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

size_t read_text(char* buffer, size_t size, size_t count, void* user) {
    auto* job = static_cast<MailJob*>(user);
    size_t n = std::min(size * count, job->text.size() - job->sent);
    std::memcpy(buffer, job->text.data() + job->sent, n);
    job->sent += n;
    return n;
}

int abort_when_stopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

engine::Result<void> transmit(const MailSettings& s, MailJob& job, std::atomic<bool>& stopping) {
    if (s.server.empty()) return engine::make_error("no mail server in the settings");
    std::string url = (s.tls == MailTls::Implicit ? "smtps://" : "smtp://") + s.server + ":" + std::to_string(s.port);
    std::string from = "<" + job.from + ">";
    std::string to = "<" + job.to + ">";
    char error[CURL_ERROR_SIZE] = {};

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients(curl_slist_append(nullptr, to.c_str()),
                                                                          curl_slist_free_all);
    CURL* c = easy.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Refuse the server unless the whole session is encrypted: no plain-text fallback.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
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
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(s.timeout * 1000.0));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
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

SmtpMailSender::SmtpMailSender(MailSettings settings, MainThreadQueue& main_thread, const engine::WallClock& clock)
    : m_settings(std::move(settings)), m_main_thread(main_thread), m_clock(clock) {
    ensure_curl_initialised();
    m_worker = std::thread([this] { run_worker(); });
}

SmtpMailSender::~SmtpMailSender() {
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

engine::Result<std::string> SmtpMailSender::read_password(const MailSettings& settings) {
    if (!settings.password_env.empty()) {
        if (const char* value = std::getenv(settings.password_env.c_str()); value && *value) return std::string(value);
    }
    if (!settings.password_file.empty()) {
        auto text = read_file(settings.password_file);
        if (!text) return engine::make_error("cannot read the mail password file: " + text.error());
        if (text->has_value()) {
            std::string password = **text;
            password = password.substr(0, password.find_first_of("\r\n"));
            if (!password.empty()) return password;
        }
    }
    return engine::make_error("no mail password: set the variable \"" + settings.password_env +
                              "\" or the mail password file in the settings");
}

void SmtpMailSender::send(const MailMessage& message, Callback done) {
    auto fail = [&](std::string why) {
        m_main_thread.post([done, why = std::move(why)] {
            if (done) done(engine::Result<void>(engine::make_error(why)));
        });
    };
    auto text = format_mail(message, m_clock.now_utc());
    if (!text) return fail(text.error());
    auto password = read_password(m_settings);
    if (!password) return fail(password.error());
    auto job = std::make_shared<MailJob>();
    job->from = message.from;
    job->to = message.to;
    job->password = std::move(*password);
    job->text = std::move(*text);
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back([this, job, done = std::move(done)] {
            auto outcome = transmit(m_settings, *job, m_stopping);
            m_main_thread.post([done, outcome] {
                if (done) done(outcome);
            });
        });
    }
    m_wake.notify_all();
}

void SmtpMailSender::run_worker() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        job();
    }
}

}  // namespace platform
