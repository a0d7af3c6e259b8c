// The desktop HTTP client against a real server on 127.0.0.1: answers of every kind, forms as
// sent, time-outs, and answers that reach the caller only through the main-thread queue.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/curl_http_client.h"
#include "platform/fake_http_client.h"
#include "platform_test_support.h"
#include "support/closed_port.h"

namespace {

using namespace platform;
using platform_test::pump_until;

// Handlers run on the server's own threads while the test reads from another, so the recorded form
// and the two hold flags are touched only under m_mutex.
class LocalHttpServer {
public:
    LocalHttpServer() {
        m_server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
        m_server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        // Promises 100 bytes, sends 10, then hangs up.
        m_server.Get("/close-early", [](const httplib::Request&, httplib::Response& res) {
            // Returning false ends the transfer after ten of the hundred promised bytes, so the
            // client has already received status 200 when the body breaks off.
            res.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("0123456789", 10);
                return false;
            });
        });
        // Keeps both the raw body, which shows the exact encoding and order, and the decoded
        // fields, which show what a server makes of it.
        m_server.Post("/form", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_last_body = req.body;
            m_last_type = req.get_header_value("Content-Type");
            m_last_params.clear();
            for (const auto& [k, v] : req.params) m_last_params.emplace_back(k, v);
            res.set_content("3#6#4", "text/plain");
        });
        // Answers only once the test lets it (or after a bound, so a broken test cannot hang).
        m_server.Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(m_mutex);
            // The flag is set before waiting, so wait_until_held can tell that the request has
            // really arrived. The wait gives up the mutex, which lets release take it.
            m_held = true;
            m_changed.notify_all();
            // m_released is never reset, so after one release every later request to this path is
            // answered at once.
            m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_released; });
            res.set_content("late", "text/plain");
        });
        // Bound and listening from here on; connections wait until the loop accepts them.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    // Release comes first so that a handler still holding a request can return; otherwise shutting
    // down could take until its ten-second bound. The thread is joined last, once stop has ended
    // its loop, because destroying a joinable thread would terminate the program.
    ~LocalHttpServer() {
        release();
        m_server.stop();
        m_thread.join();
    }

    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    void release() {
        std::lock_guard lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    bool wait_until_held() {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_held; });
    }
    // Returns a copy made under the lock, so the caller never holds a reference into data a
    // handler may be changing.
    std::string last_body() { std::lock_guard lock(m_mutex); return m_last_body; }
    std::string last_type() { std::lock_guard lock(m_mutex); return m_last_type; }
    FormFields last_params() { std::lock_guard lock(m_mutex); return m_last_params; }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    bool m_released = false;
    std::string m_last_body, m_last_type;
    FormFields m_last_params;
};

using test_support::closed_port;

class HttpClientTest : public ::testing::Test {
protected:
    // One request through the real client, answered on the main thread.
    std::optional<HttpResult> fetch(const std::string& url, HttpOptions options = {}) {
        std::optional<HttpResult> result;
        client.get(url, [&](const HttpResult& r) { result = r; }, options);
        // The answer arrives only when the queue is run, so the helper keeps running it. If none
        // comes in time the result stays empty, which is why callers assert on it before reading
        // it.
        EXPECT_TRUE(pump_until(queue, [&] { return result.has_value(); }));
        return result;
    }

    // The order of these members matters: the client is built last and destroyed first, so the
    // queue it refers to and the server it talks to both outlive it.
    LocalHttpServer server;
    MainThreadQueue queue;
    CurlHttpClient client{queue};
};

TEST_F(HttpClientTest, ReportsEachKindOfAnswer) {
    struct Case {
        std::string url;
        HttpOutcome outcome;
        int status;
        std::string body;
        bool success;
    };
    // Completed means that a whole answer came back, whatever its status, so the 404 row is
    // Completed yet no success. The broken transfer keeps its status 200 but loses its partial
    // body, and a refused connection has no status at all, given as 0.
    const Case cases[] = {
        {server.url("/ok"), HttpOutcome::Completed, 200, "hello", true},
        {server.url("/missing"), HttpOutcome::Completed, 404, "no such page", false},
        {server.url("/close-early"), HttpOutcome::Failed, 200, "", false},
        {"http://127.0.0.1:" + std::to_string(closed_port()) + "/ok", HttpOutcome::Failed, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto result = fetch(c.url);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->outcome, c.outcome);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        EXPECT_EQ(result->is_success(), c.success);
        // Only requests without a complete answer must explain themselves; a 404 is not required
        // to carry an error text.
        if (c.outcome != HttpOutcome::Completed) {
            EXPECT_FALSE(result->error.empty());
        }
    }
}

TEST_F(HttpClientTest, PostsTheFormFieldsInOrderUrlEncoded) {
    // The values cover a space, the characters that separate fields, letters outside ASCII and an
    // empty value.
    const FormFields fields = {{"id", "abc123"},      {"AppId", "0042"},        {"appver", "1.0 beta"},
                               {"osver", "a&b=c+d"},  {"model", "Größe/ß"},     {"appname", ""},
                               {"language", "English"}};
    std::optional<HttpResult> result;
    client.post_form(server.url("/form"), fields, [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pump_until(queue, [&] { return result.has_value(); }));
    EXPECT_EQ(result->body, "3#6#4");
    EXPECT_EQ(server.last_type(), "application/x-www-form-urlencoded");
    // A space becomes + and so a real + must become %2B. Other characters are encoded byte by byte
    // in UTF-8: ö is C3 B6 and gives %C3%B6. The empty field still appears, as "appname=".
    EXPECT_EQ(server.last_body(),
              "id=abc123&AppId=0042&appver=1.0+beta&osver=a%26b%3Dc%2Bd&model=Gr%C3%B6%C3%9Fe%2F%C3%9F&appname=&language=English");
    auto params = server.last_params();
    // The server's decoded parameters need not keep the order sent, so both sides are sorted. The
    // order itself was checked on the raw body above.
    std::sort(params.begin(), params.end());
    auto expected = fields;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(params, expected);  // the server decodes exactly what was given
}

TEST_F(HttpClientTest, AServerThatNeverAnswersTimesOut) {
    // The limit of 0.3 runs out long before the handler's own ten-second bound, so the client must
    // be the one to give up.
    auto result = fetch(server.url("/hold"), HttpOptions{0.3});
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, HttpOutcome::TimedOut);
    EXPECT_FALSE(result->is_success());
}

TEST_F(HttpClientTest, TheCallReturnsAtOnceAndTheAnswerRunsOnlyInRunPending) {
    std::optional<HttpResult> result;
    std::thread::id answered_on;
    client.get(server.url("/hold"), [&](const HttpResult& r) {
        result = r;
        answered_on = std::this_thread::get_id();
    });
    // The server holds the answer until released below, so nothing can have come back yet.
    ASSERT_TRUE(server.wait_until_held());
    // The request has reached the server but has no answer, so nothing may be queued yet and
    // running the queue must do nothing.
    EXPECT_EQ(queue.pending_count(), 0u);
    EXPECT_EQ(queue.run_pending(), 0u);
    EXPECT_FALSE(result);

    server.release();
    // This only waits until something is queued and runs no callback, which is what lets the next
    // check find the result still empty.
    ASSERT_TRUE(queue.wait_for_pending(std::chrono::seconds(10)));
    EXPECT_FALSE(result) << "the answer waits in the queue for the frame loop";
    queue.run_pending();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, "late");
    // The callback must run on the thread that called run_pending, not on one that carried out the
    // transfer.
    EXPECT_EQ(answered_on, std::this_thread::get_id());
}

TEST_F(HttpClientTest, RequestsRunSideBySide) {
    std::optional<HttpResult> held, quick;
    client.get(server.url("/hold"), [&](const HttpResult& r) { held = r; });
    // Makes sure the first request is occupying the server before the second begins; otherwise the
    // quick one might simply have finished first.
    ASSERT_TRUE(server.wait_until_held());
    client.get(server.url("/ok"), [&](const HttpResult& r) { quick = r; });
    ASSERT_TRUE(pump_until(queue, [&] { return quick.has_value(); }));
    // The second answer came while the first was still held, so one slow request does not block
    // another.
    EXPECT_FALSE(held);
    server.release();
    // Waits for the held answer too, since its callback writes to a local variable of this test.
    EXPECT_TRUE(pump_until(queue, [&] { return held.has_value(); }));
}

TEST(HttpClientShutdown, DestroyingTheClientDropsUnfinishedRequests) {
    // The server and the queue are declared outside the inner block so that both are still there
    // after the client is destroyed.
    LocalHttpServer server;
    MainThreadQueue queue;
    bool called = false;
    {
        CurlHttpClient client(queue);
        client.get(server.url("/hold"), [&](const HttpResult&) { called = true; });
        ASSERT_TRUE(server.wait_until_held());
    }  // returns without waiting for the held answer
    // Run after the client is gone, so a callback it had left in the queue would show up here.
    queue.run_pending();
    EXPECT_FALSE(called);
}

TEST(FormEncoding, EncodesEveryByteOutsideTheUnreservedSet) {
    struct Case {
        FormFields fields;
        std::string body;
    };
    // Letters, digits and - . _ ~ pass unchanged and a space becomes +. Everything else turns into
    // one %XX for each byte, so 日 takes three: %E6%97%A5. Line breaks are kept as they are given,
    // and fields stay in the caller's order rather than being sorted.
    const Case cases[] = {
        {{}, ""},
        {{{"a", ""}}, "a="},
        {{{"k", "A-z_0.9~"}}, "k=A-z_0.9~"},
        {{{"k", "two words"}}, "k=two+words"},
        {{{"k", "+&=%#/?"}}, "k=%2B%26%3D%25%23%2F%3F"},
        {{{"k", "日本"}}, "k=%E6%97%A5%E6%9C%AC"},
        {{{"k", "line\r\nnext"}}, "k=line%0D%0Anext"},
        {{{"b", "2"}, {"a", "1"}}, "b=2&a=1"},
    };
    for (const auto& c : cases) EXPECT_EQ(encode_form(c.fields), c.body);
}

TEST(FakeHttpClient, WaitsForTheTestsAnswerOrAnswersByItself) {
    MainThreadQueue queue;
    FakeHttpClient fake(queue);
    std::vector<int> statuses;
    auto record = [&](const HttpResult& r) { statuses.push_back(r.status); };
    fake.get("http://ads.example.invalid/android/jsads1.aspx", record);
    fake.post_form("http://ads.example.invalid/sdk/reward.aspx", {{"id", "x"}}, record);
    queue.run_pending();
    EXPECT_TRUE(statuses.empty()) << "unanswered requests never call back";
    fake.answer(1, FakeHttpClient::reply(200, "3#4"));
    // The 500 must never reach the callback, so the recorded statuses end with the single 200.
    fake.answer(1, FakeHttpClient::reply(500, ""));  // a second answer is ignored
    EXPECT_TRUE(statuses.empty()) << "answers arrive through the queue";
    queue.run_pending();
    EXPECT_EQ(statuses, std::vector<int>{200});

    // The automatic answer applies to requests made from here on. Of the two earlier requests one
    // was never answered, and it stays so: only the 404 is added below.
    fake.set_auto_answer(FakeHttpClient::reply(404, ""));
    fake.get("http://ads.example.invalid/x", record);
    queue.run_pending();
    EXPECT_EQ(statuses, (std::vector<int>{200, 404}));
    // Every request is recorded, answered or not.
    ASSERT_EQ(fake.requests().size(), 3u);
    EXPECT_EQ(fake.requests()[1].method, "POST");
    EXPECT_EQ(fake.requests()[1].fields, (FormFields{{"id", "x"}}));
    // No options were passed with this request, so it shows the default timeout.
    EXPECT_DOUBLE_EQ(fake.requests()[0].options.timeout, 10.0);
}

}  // namespace
