// The desktop HTTP client: libcurl transfers run together on one worker thread; each answer is
// posted to the main-thread queue, so the caller's call-back runs at a later run_pending().
// Destroying the client aborts the transfers still running; their call-backs never run, and it
// never waits on the network (a transfer held in a host-name look-up is left to the worker).
#pragma once

#include <memory>

#include "platform/http_client.h"
#include "platform/main_thread_queue.h"
#include "platform/short_join_thread.h"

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
    struct Shared;  // what the worker owns with the client, and alone once the client is gone
    void start(std::unique_ptr<Transfer> transfer);
    static void run_worker(Shared& shared);
    static void finish(Shared& shared, Transfer& transfer, int code);

    std::shared_ptr<Shared> m_shared;
    ShortJoinThread m_worker;
};

}  // namespace platform
