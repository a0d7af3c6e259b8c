// The desktop HTTP client: libcurl transfers run together on one worker thread; each answer is
// posted to the main-thread queue, so the caller's call-back runs at a later run_pending().
// Destroying the client aborts the transfers still running; their call-backs never run.
#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http_client.h"
#include "platform/main_thread_queue.h"

namespace platform {

class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(MainThreadQueue& main_thread);
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void post_form(const std::string& url, const FormFields& fields, Callback done, HttpOptions options = {}) override;
    void get(const std::string& url, Callback done, HttpOptions options = {}) override;

private:
    struct Transfer;
    void start(std::unique_ptr<Transfer> transfer);
    void run_worker();
    void finish(Transfer& transfer, int code);

    MainThreadQueue& m_main_thread;
    void* m_multi = nullptr;  // CURLM*, touched by the worker only (wake-ups excepted)
    std::mutex m_mutex;
    std::vector<std::unique_ptr<Transfer>> m_incoming;
    bool m_stopping = false;
    std::thread m_worker;
};

}  // namespace platform
