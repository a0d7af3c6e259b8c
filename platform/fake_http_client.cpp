/*
 * Both request kinds end in record(), which stores the request and, when an automatic answer is
 * set, passes its index on to answer(). That posts the call-back to the main-thread queue and does
 * not run it.
 */
#include "platform/fake_http_client.h"

namespace platform {

void FakeHttpClient::post_form(const std::string& url, const FormFields& fields, Callback done, HttpOptions options) {
    record({"POST", url, fields, options, std::move(done)});
}

void FakeHttpClient::get(const std::string& url, Callback done, HttpOptions options) {
    record({"GET", url, {}, options, std::move(done)});
}

void FakeHttpClient::record(Request request) {
    m_requests.push_back(std::move(request));
    if (m_auto) answer(m_requests.size() - 1, *m_auto);
}

void FakeHttpClient::answer(size_t index, HttpResult result) {
    if (index >= m_requests.size() || m_requests[index].answered) return;
    Request& request = m_requests[index];
    request.answered = true;
    // The task holds its own copies, since a later push_back may move the stored requests before
    // it runs.
    m_main_thread.post([done = request.done, result = std::move(result)] {
        if (done) done(result);
    });
}

}  // namespace platform
