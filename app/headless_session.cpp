/*
 * Builds a headless GameHost with a Driver on top, feeds script lines to that driver and tears
 * both down in reverse order. The two preference functions only return script lines, which change
 * nothing until they are run, for example through execute_all().
 */
#include "app/headless_session.h"

#include "engine/log.h"

namespace app {

AppOptions headless_session_options(const std::filesystem::path& data_dir, uint64_t seed) {
    AppOptions options;
    options.headless = true;
    // GameHost deletes the whole data folder when it is constructed, so data_dir must hold nothing
    // worth keeping.
    options.fresh_data = true;
    options.data_dir = data_dir;
    options.root = default_root();
    options.config_file = options.root / "config" / "settings.json";
    options.seed = seed;
    return options;
}

HeadlessSession::HeadlessSession(const std::filesystem::path& data_dir, uint64_t seed) {
    // Comes before the host is built so that messages logged during its construction stay off
    // standard error too.
    engine::set_log_to_stderr(false);
    m_host = std::make_unique<GameHost>(headless_session_options(data_dir, seed));
    m_driver = std::make_unique<Driver>(*m_host, m_out);
}

HeadlessSession::~HeadlessSession() {
    // The driver holds a reference to the host, so it goes first.
    m_driver.reset();
    m_host.reset();
}

std::string HeadlessSession::execute(const std::string& line) { return m_driver->execute(line); }

std::string HeadlessSession::execute_all(const std::vector<std::string>& lines) {
    // Lines run before the failing one keep their effect.
    for (const auto& line : lines)
        if (std::string error = execute(line); !error.empty()) return line + ": " + error;
    return {};
}

std::vector<std::string> returning_player_prefs() {
    return {
        "pref set PrivacyAccepted int 1",
        "pref set story_entry int 1",
        "pref set isHome_tuto int 0",
        "pref set isHospitalTutorial int 0",
        "pref set is_tuto_Level_1 int 0",
        "pref set isLoadFromServer int 0",
        "pref set mode1_level_unlock_key string AjIAAAD/AwAAAAAA",
        "pref set Hospital2room12_buy int 1",
    };
}

std::vector<std::string> first_hospital_level_prefs(int level) {
    // At level 9, food3 and food2 get 1 while food1 and food4 get an explicit 0, which overrides a
    // 1 set earlier for a higher level.
    auto bought = [&](const char* item, int from) {
        return std::string("pref set Hospital") + item + "_buy int " + (level >= from ? "1" : "0");
    };
    return {
        "pref set isHospitalTutorial int 0",
        "pref set is_tuto_Level_1 int 0",
        "pref set is_tuto_Level_21 int 0",
        "pref set Hospitalroom14_buy int 1",
        "pref set Hospitalroom16_buy int 1",
        "pref set Hospitalroom18_buy int 1",
        "pref set Hospitalroom19_buy int 1",
        bought("food3", 1),
        bought("food2", 9),
        bought("food1", 15),
        bought("food4", 21),
    };
}

}  // namespace app
