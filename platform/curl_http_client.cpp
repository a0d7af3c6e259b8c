/*
 * Runs HTTP requests on a worker thread through one libcurl multi handle. get() and post_form()
 * build a Transfer on the caller's thread and start() queues it under the mutex; run_worker()
 * moves it into its own map, drives it and passes the outcome to finish(), which posts the
 * call-back to the main-thread queue. A Transfer has one owner at a time and so needs no lock of
 * its own. Shutdown hinges on `stopping`: once it is set, the worker posts nothing more and frees
 * the multi handle itself.
 */
#include "platform/curl_http_client.h"

#include <map>
#include <mutex>
#include <vector>

#include <curl/curl.h>

#include "platform/curl_global.h"

namespace platform {

// libcurl keeps raw pointers to `body`, `error` and `post_data`, so a Transfer stays at one heap
// address for as long as its handle is in use.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::string post_data;
    std::string body;
    Callback done;
    char error[CURL_ERROR_SIZE] = {};

    // Runs before the members are destroyed, so the handle goes before the buffers it points to.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

// May be called many times for one answer; libcurl takes a return value other than the byte count
// as a failed write and ends the transfer.
size_t collect_body(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

}  // namespace

struct CurlHttpClient::Shared {
    explicit Shared(MainThreadQueue& queue) : main_thread(&queue), multi(curl_multi_init()) {}

    MainThreadQueue* main_thread;  // used under `mutex` and only before `stopping`
    CURLM* multi;                  // the worker's; the client only wakes it, before `stopping`
    std::mutex mutex;
    std::vector<std::unique_ptr<Transfer>> incoming;
    bool stopping = false;
};

// The comma expression puts libcurl's global set-up before curl_multi_init() in Shared's
// constructor. The worker's lambda holds its own shared_ptr, which keeps Shared alive if the
// thread outlasts the client.
CurlHttpClient::CurlHttpClient(MainThreadQueue& main_thread)
    : m_shared((ensure_curl_initialised(), std::make_shared<Shared>(main_thread))),
      m_worker([shared = m_shared] { run_worker(*shared); }) {}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->stopping = true;
        // Woken inside the lock, because a worker that has seen `stopping` goes on to free the
        // multi handle.
        curl_multi_wakeup(m_shared->multi);
    }
    m_worker.finish();
}

void CurlHttpClient::get(const std::string& url, Callback done, HttpOptions options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->easy = curl_easy_init();
    curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
    // Seconds become whole milliseconds, so 2.5 gives 2500; libcurl takes 0 as no time limit.
    curl_easy_setopt(transfer->easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000.0));
    start(std::move(transfer));
}

void CurlHttpClient::post_form(const std::string& url, const FormFields& fields, Callback done, HttpOptions options) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    // CURLOPT_POSTFIELDS keeps the pointer without copying the text, so the form must sit in the
    // Transfer and stay unchanged.
    transfer->post_data = encode_form(fields);
    transfer->easy = curl_easy_init();
    curl_easy_setopt(transfer->easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout * 1000.0));
    // libcurl sends these as "application/x-www-form-urlencoded".
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDS, transfer->post_data.c_str());
    curl_easy_setopt(transfer->easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->post_data.size()));
    start(std::move(transfer));
}

void CurlHttpClient::start(std::unique_ptr<Transfer> transfer) {
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collect_body);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    std::lock_guard lock(m_shared->mutex);
    m_shared->incoming.push_back(std::move(transfer));
    curl_multi_wakeup(m_shared->multi);
}

void CurlHttpClient::run_worker(Shared& shared) {
    CURLM* multi = shared.multi;
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
        {
            std::lock_guard lock(shared.mutex);
            if (shared.stopping) break;
            for (auto& transfer : shared.incoming) {
                curl_multi_add_handle(multi, transfer->easy);
                running.emplace(transfer->easy, std::move(transfer));
            }
            shared.incoming.clear();
        }
        int still_running = 0;
        curl_multi_perform(multi, &still_running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = running.find(msg->easy_handle);
            if (it == running.end()) continue;
            // Copied out first, because removing the handle invalidates `msg`. The handle in turn
            // leaves the multi handle before erase() frees it.
            CURLcode code = msg->data.result;
            curl_multi_remove_handle(multi, it->first);
            finish(shared, *it->second, code);
            running.erase(it);
        }
        // Sleeps for up to a second, or until there is network activity or a wake-up from start()
        // or the destructor. The mutex is free meanwhile.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Letting go of a transfer still in a host-name look-up waits for the look-up to end: the
    // client no longer waits for this part.
    for (auto& [easy, transfer] : running) curl_multi_remove_handle(multi, easy);
    running.clear();
    {
        std::lock_guard lock(shared.mutex);
        shared.incoming.clear();
    }
    curl_multi_cleanup(multi);
}

void CurlHttpClient::finish(Shared& shared, Transfer& transfer, int code) {
    HttpResult result;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    // CURLE_OK says the exchange finished, whatever the server answered: a 404 is Completed, with
    // status 404 and its body.
    if (code == CURLE_OK) {
        result.outcome = HttpOutcome::Completed;
        result.body = std::move(transfer.body);
    } else {
        result.outcome = code == CURLE_OPERATION_TIMEDOUT ? HttpOutcome::TimedOut : HttpOutcome::Failed;
        result.error = transfer.error[0] ? transfer.error : curl_easy_strerror(static_cast<CURLcode>(code));
    }
    // Testing `stopping` and posting under one lock means the queue is not used once the
    // destructor has set the flag.
    std::lock_guard lock(shared.mutex);
    if (shared.stopping) return;
    shared.main_thread->post([done = std::move(transfer.done), result = std::move(result)] {
        if (done) done(result);
    });
}

}  // namespace platform
