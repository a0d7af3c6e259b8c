/*
 * Reads JSON text into a Config in one pass, section by section, and keeps the whole tree for
 * other readers. Most absent or wrongly typed values quietly become empty or keep their defaults;
 * a root that is not an object, a bad mail port, timeout or TLS mode, and an achievement entry
 * that is not an object fail the whole parse. load() adds the file's folder, against which
 * relative mail file names are resolved, and puts the file's path in front of parse errors.
 */
#include "platform/config.h"

#include <cstdlib>

#include "platform/data_file.h"

namespace platform {
namespace {

using nlohmann::json;

// Absent and non-text values look the same to callers: an "app_id" written as the number 1234
// without quotes reads as empty.
std::string text_at(const json& section, const char* key) {
    auto it = section.find(key);
    return it != section.end() && it->is_string() ? it->get<std::string>() : std::string{};
}

std::map<std::string, std::string> text_map(const json& section) {
    std::map<std::string, std::string> out;
    if (!section.is_object()) return out;
    // Entries that are not text are skipped one by one, so a single wrong value does not lose the
    // rest of the map.
    for (auto& [key, value] : section.items())
        if (value.is_string()) out[key] = value.get<std::string>();
    return out;
}

std::filesystem::path file_at(const json& section, const char* key, const std::filesystem::path& folder) {
    std::filesystem::path p = text_at(section, key);
    // An empty name must stay empty; joined to the folder it would become the folder's own path
    // and look like a configured file. With folder "/game/config", "ca.pem" becomes
    // "/game/config/ca.pem".
    if (p.empty() || p.is_absolute() || folder.empty()) return p;
    return folder / p;
}

engine::Result<MailSettings> read_mail(const json& mail, const std::filesystem::path& folder) {
    MailSettings out;
    if (!mail.is_object()) return out;
    out.server = text_at(mail, "server");
    out.account = text_at(mail, "account");
    out.password_env = text_at(mail, "password_env");
    out.password_file = file_at(mail, "password_file", folder);
    out.ca_file = file_at(mail, "ca_file", folder);
    if (auto it = mail.find("port"); it != mail.end()) {
        // The type test comes first, so the range is compared on integers only, and the range test
        // comes before the conversion to int. 1 and 65535 pass; 0, 65536 and the text "25" are
        // refused.
        if (!it->is_number_integer() || *it < 1 || *it > 65535) return engine::make_error("mail.port is not a port number");
        out.port = it->get<int>();
    }
    if (auto it = mail.find("timeout_seconds"); it != mail.end()) {
        // Whole and fractional seconds are both accepted, so 2 and 0.5 pass while 0 is refused.
        if (!it->is_number() || *it <= 0) return engine::make_error("mail.timeout_seconds is not a positive number");
        out.timeout = it->get<double>();
    }
    std::string tls = text_at(mail, "tls");
    // An absent mode means STARTTLS, but an unknown word is an error, so a misspelling cannot
    // silently select a different mode.
    if (tls == "implicit") out.tls = MailTls::Implicit;
    else if (tls.empty() || tls == "starttls") out.tls = MailTls::StartTls;
    else return engine::make_error("mail.tls must be \"starttls\" or \"implicit\"");
    return out;
}

}  // namespace

engine::Result<Config> Config::parse(const std::string& text, const std::filesystem::path& folder) {
    // With exceptions off, malformed text yields a discarded value, which the next line turns into
    // an ordinary error.
    json root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return engine::make_error("the settings file is not a JSON object");
    Config config;
    // Stands in for absent sections. It must outlive the references that section() hands out, so
    // it is a local of parse() and not of the lambda.
    const json empty = json::object();
    auto section = [&](const char* key) -> const json& {
        auto it = root.find(key);
        return it != root.end() && it->is_object() ? *it : empty;
    };
    const json& app = section("app");
    config.app.product_name = text_at(app, "product_name");
    config.app.version_name = text_at(app, "version_name");
    if (auto it = app.find("version_code"); it != app.end() && it->is_number_integer()) config.app.version_code = it->get<int>();
    config.ad_server = text_at(section("ad_server"), "address");
    config.ad_app_id = text_at(section("ad_server"), "app_id");
    const json& services = section("game_services");
    if (auto it = services.find("leaderboards"); it != services.end()) config.leaderboards = text_map(*it);
    if (auto it = services.find("achievements"); it != services.end() && it->is_array()) {
        for (const json& a : *it) {
            // An entry that is an object but lacks "id" or "name" is still kept, with that text
            // empty.
            if (!a.is_object()) return engine::make_error("game_services.achievements holds a non-object");
            config.achievements.push_back({text_at(a, "id"), text_at(a, "name")});
        }
    }
    auto mail = read_mail(section("mail"), folder);
    if (!mail) return engine::make_error(mail.error());
    config.mail = std::move(*mail);
    config.store_links = text_map(section("store_links"));
    // Must stay after the last use of a section, because those references point into this tree.
    config.raw = std::move(root);
    return config;
}

engine::Result<Config> Config::load(const std::filesystem::path& path) {
    auto text = read_file(path);
    if (!text) return engine::make_error(text.error());
    // Two levels of failure: the result holds read errors, and the optional inside it is empty
    // when there is no file.
    if (!text->has_value()) return engine::make_error("no settings file at " + path.string());
    auto config = parse(**text, path.parent_path());
    if (!config) return engine::make_error(path.string() + ": " + config.error());
    return config;
}

std::filesystem::path Config::default_path() {
    // A variable that is set but empty counts as unset.
    if (const char* root = std::getenv("WARDSHIFT_ROOT"); root && *root)
        return std::filesystem::path(root) / "config" / "settings.json";
#ifdef WARDSHIFT_SOURCE_DIR
    return std::filesystem::path(WARDSHIFT_SOURCE_DIR) / "config" / "settings.json";
#else
    // Without a built-in source folder the path is relative, so it depends on the working
    // directory.
    return std::filesystem::path("config") / "settings.json";
#endif
}

std::string Config::leaderboard_id(const std::string& name) const {
    auto it = leaderboards.find(name);
    return it == leaderboards.end() ? std::string{} : it->second;
}

std::string Config::store_link(const std::string& key) const {
    auto it = store_links.find(key);
    return it == store_links.end() ? std::string{} : it->second;
}

}  // namespace platform
