// A headless run takes no answer from real time: with the settings pointing the ad server at a
// local port that takes connections and never answers, the shop's watch-video button still plays
// its video and pays 50 coins 2.5 s after boot, and nothing connects to that port. The window
// keeps the desktop HTTP client.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/game_host.h"
#include "platform/curl_http_client.h"
#include "platform/services.h"
#include "platform_test_support.h"

namespace {

using platform_test::TempDir;

// A listening socket on 127.0.0.1 that never accepts: a connection would wait there unanswered.
class SilentServer {
public:
    SilentServer() {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(m_fd, 16);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    }
    ~SilentServer() { close(m_fd); }
    int port() const { return m_port; }
    // Connections made so far (taken from the queue, so each is counted once).
    int connections() {
        int n = 0;
        for (int c; (c = accept(m_fd, nullptr, nullptr)) >= 0; ++n) close(c);
        return n;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};

// The shipped settings file with the ad server at `address`.
std::filesystem::path write_settings(const TempDir& dir, const std::string& address) {
    std::ifstream in(std::string(WARDSHIFT_SOURCE_DIR) + "/config/settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["ad_server"]["address"] = address;
    auto path = dir / "settings.json";
    std::ofstream(path) << settings.dump(2);
    return path;
}

app::AppOptions options_for(const TempDir& dir, const std::filesystem::path& settings, bool headless) {
    std::vector<std::string> args{"--script", "-", "--data-dir", (dir / "data").string(), "--fresh-data",
                                  "--config", settings.string()};
    if (headless) args.insert(args.begin(), "--headless");
    auto options = app::parse_options(args);
    EXPECT_TRUE(options.ok()) << options.error();
    return *options;
}

TEST(HeadlessNetwork, AnAdServerThatNeverAnswersNeitherIsReachedNorHoldsUpTheVideo) {
    TempDir dir;
    SilentServer server;
    app::GameHost host(options_for(dir, write_settings(dir, "http://127.0.0.1:" + std::to_string(server.port())), true));
    std::ostringstream out;
    app::Driver driver(host, out);
    std::istringstream script(
        "pref set PrivacyAccepted int 1\npref set isLoadFromServer int 0\npref set story_entry int 1\n"
        "pref set isHome_tuto int 0\npref set Total_money int 100\nboot\nrun 2.5\n"
        "expect field Engine AdEngine.videoadPriority = [3, 4, 6]\n"
        "tap UI Root/money_bg/bg/buy_coin\ntap UI Root/INAppHandler/In_appPrompt/Panel/video_btn\n"
        "expect active Loading_root/LoadingPrompt\nrun 1\n"
        "expect active UI Root/VideoAddCongoPrompt\nexpect inactive Loading_root/LoadingPrompt\n"
        "tap UI Root/VideoAddCongoPrompt/videoBg/okBtn\nexpect pref Total_money = 150\n");
    EXPECT_EQ(driver.run(script, "video"), 0) << out.str();
    EXPECT_EQ(server.connections(), 0);
}

TEST(HeadlessNetwork, OnlyTheWindowTalksHttpOverTheNetwork) {
    struct Case {
        bool headless;
        bool desktop_client;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        TempDir dir;
        app::GameHost host(options_for(dir, write_settings(dir, "http://127.0.0.1:9"), c.headless));
        ASSERT_NE(platform::services().http, nullptr) << "headless " << c.headless;
        EXPECT_EQ(dynamic_cast<platform::CurlHttpClient*>(platform::services().http) != nullptr, c.desktop_client)
            << "headless " << c.headless;
    }
}

}  // namespace
