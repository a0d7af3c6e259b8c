// A scripted HTTP client for tests. Every request is recorded and waits until the test answers
// it (a delay is a later answer; a request never answered never calls back), unless an
// automatic answer is set. Answers go through the main-thread queue like the real client's.
#pragma once

#include <optional>
#include <vector>

#include "platform/http_client.h"
#include "platform/main_thread_queue.h"

namespace platform {

class FakeHttpClient : public HttpClient {
public:
    struct Request {
        std::string method;  // "GET" or "POST"
        std::string url;
        FormFields fields;
        HttpOptions options;
        Callback done;
        bool answered = false;
    };

    explicit FakeHttpClient(MainThreadQueue& main_thread) : m_main_thread(main_thread) {}

    void post_form(const std::string& url, const FormFields& fields, Callback done, HttpOptions options = {}) override;
    void get(const std::string& url, Callback done, HttpOptions options = {}) override;

    // Answers every later request with `result`; nothing (the default) leaves them waiting.
    void set_auto_answer(std::optional<HttpResult> result) { m_auto = std::move(result); }
    // Answers request `index` (in arrival order); a request is answered once, later answers are ignored.
    void answer(size_t index, HttpResult result);
    const std::vector<Request>& requests() const { return m_requests; }

    static HttpResult reply(int status, std::string body) { return {HttpOutcome::Completed, status, std::move(body), {}}; }
    static HttpResult timed_out() { return {HttpOutcome::TimedOut, 0, {}, "timed out"}; }
    static HttpResult failed() { return {HttpOutcome::Failed, 0, {}, "could not connect"}; }

private:
    void record(Request request);

    MainThreadQueue& m_main_thread;
    std::optional<HttpResult> m_auto;
    std::vector<Request> m_requests;
};

}  // namespace platform
