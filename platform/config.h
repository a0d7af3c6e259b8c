// The game's settings file (config/settings.json): server addresses, game-services identifiers,
// the mail server and account, and store links. Secrets never live here: the mail password is
// named by an environment variable or a file, and read only when a mail is sent.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/result.h"
#include "engine/types.h"

namespace platform {

struct AchievementDefinition {
    std::string id;
    std::string name;  // the display name game services lists, e.g. "Earn Coins I"
};

enum class MailTls { StartTls, Implicit };

struct MailSettings {
    std::string server;
    int port = 3535;
    MailTls tls = MailTls::StartTls;
    std::string account;       // login, sender and recipient of the feedback mail
    std::string password_env;  // environment variable holding the password, tried first
    std::filesystem::path password_file;  // else a file whose first line is the password
    std::filesystem::path ca_file;        // certificates to trust in place of the system's
    engine::Seconds timeout = 30.0;
};

struct AppFacts {
    std::string product_name;
    std::string version_name;
    int version_code = 0;
};

struct Config {
    AppFacts app;
    std::string ad_server;  // base address of the ad server, e.g. "http://ads.example.invalid"
    std::string ad_app_id;  // the game's four-digit number at the ad server
    std::map<std::string, std::string> leaderboards;  // leaderboard name -> identifier
    std::vector<AchievementDefinition> achievements;
    MailSettings mail;
    std::map<std::string, std::string> store_links;  // "store_page", "more_games", "feedback_mailto"
    nlohmann::json raw;  // the whole file, for sections that other folders own

    // Reads the settings file. Relative file names inside it are taken from the file's folder.
    static engine::Result<Config> load(const std::filesystem::path& path);
    static engine::Result<Config> parse(const std::string& text, const std::filesystem::path& folder = {});
    // config/settings.json under $WARDSHIFT_ROOT, or under the source tree the program was built from.
    static std::filesystem::path default_path();

    // The identifier of a leaderboard by name, or "" when the file names none.
    std::string leaderboard_id(const std::string& name) const;
    std::string store_link(const std::string& key) const;
};

}  // namespace platform
