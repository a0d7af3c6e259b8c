// A first-hospital level run headless by the bot, from a fresh data folder: the level's rooms
// bought and its counters in place as the upgrade screen leaves them by then, no tutorial, the
// level scene loaded with the level's number, then the bot's taps before every frame of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "app/app_options.h"
#include "app/auto_player.h"
#include "app/driver.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shell/home_script.h"
#include "visits/hospital_way_holder.h"

namespace first_hospital {

constexpr double STEP = 1.0 / 60.0;

class LevelRun {
public:
    enum class Upgrades { None, All };

    // `upgrades`: none, as a new player has, or every item of the upgrade screen at its top level
    // (rooms, counters, the cart, the carpet, the entry floor and the sofas).
    LevelRun(int level, uint64_t seed, app::AutoPlayer::Policy policy, Upgrades upgrades = Upgrades::None) {
        engine::set_log_to_stderr(false);
        app::AppOptions options;
        options.headless = true;
        options.fresh_data = true;
        m_data_dir = std::filesystem::temp_directory_path() /
                     ("wardshift-first-hospital-" + std::to_string(::getpid()) + "-" + std::to_string(level));
        options.data_dir = m_data_dir;
        options.root = app::default_root();
        options.config_file = options.root / "config" / "settings.json";
        options.seed = seed;
        m_host = std::make_unique<app::GameHost>(options);
        m_driver = std::make_unique<app::Driver>(*m_host, m_out);
        // The rooms for sale bought; the counters the upgrade screen has put in by this level:
        // the medicine store always, injections from level 9, glucose from 15, soup from 21.
        std::string lines[] = {
            "pref set isHospitalTutorial int 0",
            "pref set is_tuto_Level_1 int 0",
            "pref set is_tuto_Level_21 int 0",
            "pref set Hospitalroom14_buy int 1",
            "pref set Hospitalroom16_buy int 1",
            "pref set Hospitalroom18_buy int 1",
            "pref set Hospitalroom19_buy int 1",
            "pref set Hospitalfood3_buy int 1",
            std::string("pref set Hospitalfood2_buy int ") + (level >= 9 ? "1" : "0"),
            std::string("pref set Hospitalfood1_buy int ") + (level >= 15 ? "1" : "0"),
            std::string("pref set Hospitalfood4_buy int ") + (level >= 21 ? "1" : "0"),
        };
        for (const auto& line : lines) execute(line);
        if (upgrades == Upgrades::All) {
            // Rooms by their place in the upgrade list (1 to 7); glucose, injections and the
            // medicine store have a fourth level.
            for (int n = 1; n <= 7; ++n) execute("pref set Hospitalroom" + std::to_string(n) + "_upgrade int 3");
            for (int n = 1; n <= 5; ++n)
                execute("pref set HospitalFood" + std::to_string(n) + "_upgrade int " + (n <= 3 ? "4" : "3"));
            for (const char* item : {"player", "carpet", "entry_floor", "sofa"})
                execute(std::string("pref set Hospital") + item + "_upgrade int 3");
        }
        game::home_script::mode1_level_no = level;
        execute("load lunvek_gameplay");
        execute("frames 1");
        m_bot = std::make_unique<app::AutoPlayer>(m_host->world(), policy);
    }

    ~LevelRun() {
        m_bot.reset();
        m_driver.reset();
        m_host.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_data_dir, ec);
    }

    // The bot plays until the level's result shows, for at most `limit` seconds of game time;
    // true when the result shows.
    bool play(double limit) {
        for (long i = 0, n = std::lround(limit / STEP); i < n && !m_bot->level_over(); ++i) {
            m_bot->step();
            m_host->frame(STEP);
        }
        return m_bot->level_over();
    }
    // Frames without taps.
    void run(double seconds) {
        for (long i = 0, n = std::lround(seconds / STEP); i < n; ++i) m_host->frame(STEP);
    }

    engine::World& world() { return m_host->world(); }
    const app::AutoPlayer& bot() const { return *m_bot; }
    int stars() { return app::AutoPlayer::stars(world()); }

    // Patients and companions still in the building, leaving or not.
    int people_inside() {
        int n = 0;
        for (auto* h : world().find_components<game::Hospital_wayHolder>())
            if (h->object().active_in_hierarchy()) ++n;
        return n;
    }

    // What the driver said (errors of its set-up lines).
    std::string output() const { return m_out.str(); }

private:
    void execute(const std::string& line) {
        const std::string error = m_driver->execute(line);
        if (!error.empty()) ADD_FAILURE() << line << ": " << error;
    }

    std::ostringstream m_out;
    std::filesystem::path m_data_dir;
    std::unique_ptr<app::GameHost> m_host;
    std::unique_ptr<app::Driver> m_driver;
    std::unique_ptr<app::AutoPlayer> m_bot;
};

}  // namespace first_hospital
