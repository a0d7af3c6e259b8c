// The feedback form's whole road in the real program: the home screen's rate-us prompt opens the
// form for two stars, the player taps the box, types (letters beyond ASCII, an Enter that tries to
// start a new line), taps send, and the mail goes through the desktop's own mail sender over TLS
// to a local SMTP server on 127.0.0.1, which receives it once, with the text exactly as typed.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "app/game_host.h"
#include "engine/object.h"
#include "platform_test_support.h"
#include "smtp_peer.h"

namespace {

using namespace platform_test;

constexpr const char* ACCOUNT = "feedback@example.invalid";
constexpr const char* PASSWORD = "tall ship 7";
constexpr const char* PASSWORD_ENV = "WARDSHIFT_TEST_FEEDBACK_PASSWORD";
constexpr const char* FORM = "UI Root/rate_us_submit_prompt";
constexpr const char* BOX = "UI Root/rate_us_submit_prompt/Panel/mail_box";
constexpr const char* SEND = "UI Root/rate_us_submit_prompt/Panel/rate_submit";

// The shipped settings file with the mail pointed at the local server.
std::filesystem::path write_settings(const TempDir& dir, int port) {
    std::ifstream in(std::string(WARDSHIFT_SOURCE_DIR) + "/config/settings.json");
    nlohmann::json settings = nlohmann::json::parse(in);
    settings["mail"] = {{"server", "127.0.0.1"}, {"port", port}, {"tls", "starttls"}, {"account", ACCOUNT},
                        {"password_env", PASSWORD_ENV}, {"password_file", ""},
                        {"ca_file", (dir / "local.pem").string()}, {"timeout_seconds", 10}};
    auto path = dir / "settings.json";
    std::ofstream(path) << settings.dump(2);
    return path;
}

class FeedbackMailRoad : public ::testing::Test {
protected:
    void SetUp() override {
        make_certificate(dir, "local", "127.0.0.1");
        peer = std::make_unique<SmtpPeer>(dir, "starttls", "local", ACCOUNT, PASSWORD);
        ASSERT_NE(peer->port(), 0) << "the SMTP peer did not start";
        setenv(PASSWORD_ENV, PASSWORD, 1);
        auto options = app::parse_options({"--headless", "--script", "-", "--data-dir", (dir / "data").string(),
                                           "--fresh-data", "--config", write_settings(dir, peer->port()).string()});
        ASSERT_TRUE(options.ok()) << options.error();
        host = std::make_unique<app::GameHost>(*options);
        driver = std::make_unique<app::Driver>(*host, out);
    }
    void TearDown() override {
        driver.reset();
        host.reset();
        unsetenv(PASSWORD_ENV);
    }

    // Runs driver lines; the first that fails stops the test with the driver's message.
    void play(std::initializer_list<std::string> lines) {
        for (const std::string& line : lines) ASSERT_EQ(driver->execute(line), "") << line;
    }
    // Frames until the mail service has answered (the form closes, or says it was not sent).
    void wait_for_answer() {
        auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < limit) {
            driver->execute("frames 1");
            if (!shown(FORM) || driver->execute("expect text " + std::string(SEND) + "/submitText = Not sent. Please try again.").empty())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "the mail service never answered";
    }
    bool shown(const std::string& path) {
        engine::Object* o = host->world().find_any(path);
        return o && o->active_in_hierarchy();
    }
    int messages_received() const {
        auto events = peer->events();
        return static_cast<int>(std::count(events.begin(), events.end(), "DATA"));
    }

    TempDir dir;
    std::unique_ptr<SmtpPeer> peer;
    std::unique_ptr<app::GameHost> host;
    std::ostringstream out;
    std::unique_ptr<app::Driver> driver;
};

TEST_F(FeedbackMailRoad, TheTypedTextIsMailedOnceExactlyAsTypedAndAFailedSendKeepsIt) {
    const std::string box = BOX, send = SEND;
    play({"pref set PrivacyAccepted int 1", "pref set isLoadFromServer int 0", "pref set story_entry int 1",
          "pref set isHome_tuto int 0", "boot", "run 2.5",
          // Back key, the exit prompt's rate button, two stars: the feedback form.
          "key back", "tap UI Root/exit_prompt/Panel/exit_data/rate_btn", "run 0.6",
          "tap UI Root/rate_us_prompt_new/Panel/2", "tap UI Root/rate_us_prompt_new/Panel/rate_btn",
          "expect active " + std::string(FORM), "expect text " + box + "/Label = Press here to Write"});

    // Send on the untouched box, then on the box tapped but left empty: the hint plays, nothing goes.
    for (bool tapped_first : {false, true}) {
        SCOPED_TRACE(tapped_first ? "tapped, nothing typed" : "untouched");
        if (tapped_first) play({"tap " + box});
        play({"run 1", "tap " + send, "expect active " + send + "/feedBackText", "expect inactive " + send + "/submitText",
              "expect active " + std::string(FORM), "run 1"});
        EXPECT_EQ(messages_received(), 0);
        EXPECT_FALSE(contains(peer->events(), "MAIL"));
    }
    play({"expect text " + box + "/Label = Press here to Write"});

    // The player types; Enter ends the entry, so the next words need another tap on the box.
    play({"tap " + box, "type Crème brûlée, très bien", "key backspace", "type n", "key enter",
          "expect text " + box + "/Label = Crème brûlée, très bien"});
    EXPECT_NE(driver->execute("type lost words"), "") << "after Enter no field has the keyboard";
    const std::string typed = "Crème brûlée, très bien — Zoë";

    // The first send is refused (a wrong password): the form stays open and keeps the text.
    setenv(PASSWORD_ENV, "a wrong password", 1);
    play({"tap " + box, "type \" — Zoë\"", "tap " + send});
    wait_for_answer();
    play({"expect active " + std::string(FORM), "expect text " + box + "/Label = " + typed,
          "expect text " + send + "/submitText = Not sent. Please try again."});
    EXPECT_EQ(messages_received(), 0);

    // Sent again with the right password: it arrives once, as typed, and the form closes.
    setenv(PASSWORD_ENV, PASSWORD, 1);
    play({"tap " + send});
    wait_for_answer();
    play({"expect inactive " + std::string(FORM), "expect inactive UI Root/rate_us_prompt_new"});
    ASSERT_EQ(messages_received(), 1);
    EXPECT_EQ(peer->envelope(), R"({"from": "feedback@example.invalid", "to": ["feedback@example.invalid"]})");
    auto mail = nlohmann::json::parse(peer->decoded());
    EXPECT_EQ(mail.value("from", ""), ACCOUNT);
    EXPECT_EQ(mail.value("to", ""), ACCOUNT);
    EXPECT_EQ(mail.value("subject", ""), "Merlowe/Android");
    // One line of text, ended as mail ends every line.
    EXPECT_EQ(mail.value("body", ""), typed + "\r\n");
    auto events = peer->events();
    EXPECT_LT(std::find(events.begin(), events.end(), "STARTTLS"),
              std::find_if(events.begin(), events.end(), [](auto& e) { return e.rfind("AUTH", 0) == 0; }));
    for (int i = 0; i < 30; ++i) driver->execute("frames 1");
    EXPECT_EQ(messages_received(), 1);
}

}  // namespace
