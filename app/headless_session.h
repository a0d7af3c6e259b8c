// HeadlessSession: the game run headless from code, as the benchmarks and the long tests set it
// up: the source tree's scenes and settings file, a data folder emptied first, a seed, the debug
// log kept off standard error, and a driver for script lines whose output is kept in memory.
// Beside it, the settings lines that put a player where those runs start.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_options.h"
#include "app/driver.h"
#include "app/game_host.h"

namespace app {

class HeadlessSession {
public:
    HeadlessSession(const std::filesystem::path& data_dir, uint64_t seed);
    ~HeadlessSession();
    HeadlessSession(const HeadlessSession&) = delete;
    HeadlessSession& operator=(const HeadlessSession&) = delete;

    // One driver line; its error text, or an empty string.
    std::string execute(const std::string& line);
    // Each line in turn, up to the first that fails: "LINE: ERROR", or an empty string.
    std::string execute_all(const std::vector<std::string>& lines);

    GameHost& host() { return *m_host; }
    Driver& driver() { return *m_driver; }
    engine::World& world() { return m_host->world(); }
    // What the driver printed since the start or the last clear_output().
    std::string output() const { return m_out.str(); }
    void clear_output() { m_out.str({}); }

private:
    std::ostringstream m_out;
    std::unique_ptr<GameHost> m_host;
    std::unique_ptr<Driver> m_driver;
};

// The headless options of such a run.
AppOptions headless_session_options(const std::filesystem::path& data_dir, uint64_t seed);

// A returning player, as `pref set` lines: the privacy notice accepted, the story and the
// tutorials seen, no save waiting on the cloud (so home shows no sync prompt), the second
// hospital's levels 1 to 10 open and level 10's second room bought.
std::vector<std::string> returning_player_prefs();

// A first-hospital level as the upgrade screen leaves it by `level`, as `pref set` lines: no
// tutorial, the rooms for sale bought, and the counters in place: the medicine store always,
// injections from level 9, glucose from 15, soup from 21.
std::vector<std::string> first_hospital_level_prefs(int level);

}  // namespace app
