// The settings file: the shipped one is complete, and a broken one says what is wrong.
#include <gtest/gtest.h>

#include "platform/config.h"
#include "platform_test_support.h"

namespace {

using platform::Config;
using platform::MailTls;

// Loads the settings file from the source tree, parses small texts in place, and checks the values
// or the error that come back. Both Config::load and Config::parse return a result that holds
// either a config or an error text, so each test asserts success before it reads a field.
TEST(Config, TheShippedSettingsFileHasEverythingTheServicesNeed) {
    auto config = Config::load(std::filesystem::path(WARDSHIFT_SOURCE_DIR) / "config/settings.json");
    ASSERT_TRUE(config.ok()) << config.error();
    EXPECT_FALSE(config->ad_server.empty());
    EXPECT_EQ(config->ad_app_id.size(), 4u);
    EXPECT_EQ(config->leaderboard_id("Best Score").size(), 18u);
    ASSERT_EQ(config->achievements.size(), 30u);
    for (const auto& a : config->achievements) {
        EXPECT_EQ(a.id.size(), 18u) << a.name;
        EXPECT_FALSE(a.name.empty());
    }
    EXPECT_EQ(config->achievements[0].name, "Earn Coins I");
    EXPECT_EQ(config->mail.port, 3535);
    EXPECT_EQ(config->mail.password_env, "WARDSHIFT_MAIL_PASSWORD");
    EXPECT_FALSE(config->mail.server.empty());
    EXPECT_FALSE(config->mail.account.empty());
    EXPECT_FALSE(config->store_link("store_page").empty());
    EXPECT_FALSE(config->store_link("more_games").empty());
    EXPECT_EQ(config->app.product_name, "Ward Shift");
    // The untyped JSON is searched here because a key that has no typed field would otherwise go
    // unnoticed.
    EXPECT_FALSE(config->raw.at("mail").contains("password")) << "the password never lives in the file";
}

TEST(Config, MailDefaultsAndRelativeFiles) {
    // The second argument is the folder that relative paths are joined to: "secret/pw" becomes
    // "/opt/wardshift/config/secret/pw", while the absolute ca_file stays as written. The port is
    // left out on purpose, to see the default.
    auto config = Config::parse(R"({"mail": {"server": "smtp.example.invalid", "password_file": "secret/pw",
                                            "ca_file": "/etc/ssl/ca.pem", "tls": "implicit"}})",
                                "/opt/wardshift/config");
    ASSERT_TRUE(config.ok()) << config.error();
    EXPECT_EQ(config->mail.port, 3535);
    EXPECT_EQ(config->mail.tls, MailTls::Implicit);
    EXPECT_EQ(config->mail.password_file, "/opt/wardshift/config/secret/pw");
    EXPECT_EQ(config->mail.ca_file, "/etc/ssl/ca.pem");
    EXPECT_TRUE(Config::parse("{}").ok()) << "every section is optional";
}

TEST(Config, ABrokenFileSaysWhatIsWrong) {
    struct Case {
        std::string text;
        std::string error;
    };
    // Each error only has to contain the given part, here the key at fault, so the wording around
    // it may change. The port written as the text "25" is refused and not converted.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {"[1]", "not a JSON object"},
        {R"({"mail": {"port": 0}})", "mail.port"},
        {R"({"mail": {"port": "25"}})", "mail.port"},
        {R"({"mail": {"tls": "none"}})", "mail.tls"},
        {R"({"mail": {"timeout_seconds": -1}})", "mail.timeout_seconds"},
        {R"({"game_services": {"achievements": [3]}})", "achievements"},
    };
    for (const auto& c : cases) {
        auto config = Config::parse(c.text);
        ASSERT_FALSE(config.ok()) << c.text;
        EXPECT_NE(config.error().find(c.error), std::string::npos) << config.error();
    }
    // A missing file is an error, unlike an empty object, which parses with defaults.
    EXPECT_FALSE(Config::load("/nonexistent/settings.json").ok());
}

}  // namespace
