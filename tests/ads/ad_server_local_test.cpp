// The ad manager against an ad server of the test's own on 127.0.0.1, through the desktop HTTP
// client: what reaches the server (the probe and the reward form, byte for byte), and the
// server's list becoming the chain's list. No frame waits for the server.
#include <chrono>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "ad_fixture.h"
#include "platform/curl_http_client.h"
#include "support/closed_port.h"

namespace {

using game::testing::AdFixture;

// Serves the two paths over real HTTP and keeps what arrives for the test to read. The handlers
// run on the server's own threads while the test runs on another, so they and the readers take
// m_mutex, and the readers return copies.
class LocalAdServer {
public:
    explicit LocalAdServer(std::string reply) : m_reply(std::move(reply)) {
        m_server.Get("/android/jsads1.aspx", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_probes.push_back(req.target);
            res.set_content("ok", "text/plain");
        });
        m_server.Post("/sdk/reward.aspx", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_mutex);
            m_bodies.push_back(req.body);
            m_type = req.get_header_value("Content-Type");
            res.set_content(m_reply, "text/plain");
        });
        // Bound before the thread starts, so m_port is already set when the constructor returns
        // and address() can be used at once.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
    }
    // Stopping makes listen_after_bind() return, so the join can end. It must come before the
    // members are destroyed: a std::thread still joinable then would terminate the program, and
    // m_mutex, declared after the thread, would go before it.
    ~LocalAdServer() {
        m_server.stop();
        m_thread.join();
    }
    std::string address() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    std::vector<std::string> probes() { std::lock_guard lock(m_mutex); return m_probes; }
    std::vector<std::string> bodies() { std::lock_guard lock(m_mutex); return m_bodies; }
    std::string content_type() { std::lock_guard lock(m_mutex); return m_type; }

private:
    httplib::Server m_server;
    std::string m_reply;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::vector<std::string> m_probes, m_bodies;
    std::string m_type;
};

using test_support::closed_port;

class AdServerLocal : public AdFixture {
protected:
    // Frames at the fixed step while the real transfers run; a frame never waits for them.
    bool run_until(const std::function<bool()>& done) {
        // Measured on the real clock, because the transfers take real time whatever step the
        // frames use. When the 20 seconds are over the result is false, so the caller's
        // ASSERT_TRUE fails instead of the test hanging.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > limit) return false;
            queue.wait_for_pending(std::chrono::milliseconds(20));
            frame();
        }
        return true;
    }
};

TEST_F(AdServerLocal, TheServersListReachesTheChainAndTheFormArrivesAsSent) {
    // The space in front and the line end must not spoil the numbers at the ends of the list.
    LocalAdServer server(" 6#3#7\r\n");
    config.ad_server = server.address();
    // Declared after the server, so it is destroyed first, while the server is still there.
    platform::CurlHttpClient client(queue);
    platform::services().http = &client;
    device.id = "a1b2";
    device.os = "Linux 6.1 (Debian)";
    device.device_model = "Desk & Co";
    device.language = "English";

    create_engine({3, 4, 6});
    ASSERT_TRUE(run_until([&] { return net(6).set_up_calls() == 1; }));

    // The server's order wins, cut down to the networks given to create_engine: 6 and 3 stay, 7 is
    // dropped as it is not among {3, 4, 6}, and 4 is not set up because the server left it out.
    EXPECT_EQ(ads->videoadPriority, (std::vector<int>{6, 3}));
    EXPECT_EQ(net(3).set_up_calls(), 1);
    EXPECT_EQ(net(4).set_up_calls(), 0);
    EXPECT_EQ(server.probes(), std::vector<std::string>{"/android/jsads1.aspx"});
    ASSERT_EQ(server.bodies().size(), 1u);
    // Values are form-encoded: a space becomes +, the brackets %28 and %29, and the & in the model
    // %26, since a bare one would begin a new field.
    EXPECT_EQ(server.bodies()[0],
              "id=a1b2&AppId=4321&appver=2.4.1&osver=Linux+6.1+%28Debian%29&model=Desk+%26+Co&appname=Ward+Shift"
              "&language=English");
    EXPECT_EQ(server.content_type(), "application/x-www-form-urlencoded");
}

TEST_F(AdServerLocal, AServerThatIsNotThereLeavesTheBuildsList) {
    config.ad_server = "http://127.0.0.1:" + std::to_string(closed_port());
    platform::CurlHttpClient client(queue);
    platform::services().http = &client;

    create_engine({4, 6});
    // No list can arrive here, so the order given to create_engine stands and both of its networks
    // are set up.
    ASSERT_TRUE(run_until([&] { return net(4).set_up_calls() == 1; }));
    EXPECT_EQ(ads->videoadPriority, (std::vector<int>{4, 6}));
    EXPECT_EQ(net(6).set_up_calls(), 1);
}

}  // namespace
