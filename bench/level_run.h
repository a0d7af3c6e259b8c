// LevelRun: a fresh player with levels 1 to 10 open, taken from the home screen's map through
// the upgrade screen's Play into a second-hospital level, with the bot at hand to play it; or a
// first-hospital level, loaded with its number, its rooms bought and no tutorial.
// The benchmarks of level frames, headless and in the window, start from it.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

#include "app/app_options.h"
#include "app/auto_player.h"
#include "app/driver.h"
#include "app/game_host.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shell/home_script.h"

namespace bench {

constexpr double STEP = 1.0 / 60.0;

enum class Hospital { First, Second };

// A fresh player with levels 1 to 10 open, at the upgrade screen's Play of `level`, then in the level.
class LevelRun {
public:
    explicit LevelRun(int level, Hospital hospital = Hospital::Second) {
        engine::set_log_to_stderr(false);
        app::AppOptions options;
        options.headless = true;
        options.fresh_data = true;
        options.data_dir = std::filesystem::temp_directory_path() / "wardshift_level_bench";
        options.root = app::default_root();
        options.config_file = options.root / "config" / "settings.json";
        options.seed = 1;
        m_host = std::make_unique<app::GameHost>(options);
        m_driver = std::make_unique<app::Driver>(*m_host, m_out);
        const std::string lines[] = {
            "pref set PrivacyAccepted int 1",
            "pref set story_entry int 1",
            "pref set isHome_tuto int 0",
            "pref set isHospitalTutorial int 0",
            "pref set is_tuto_Level_1 int 0",
            // a returning player: no save waits on the cloud, so home shows no sync prompt
            "pref set isLoadFromServer int 0",
            // levels 1 to 10 open, and level 10's second room bought
            "pref set mode1_level_unlock_key string AjIAAAD/AwAAAAAA",
            "pref set Hospital2room12_buy int 1",
            "boot",
            "run 1.5",
            "frames 1",
            "tap UI Root/map_btn",
            "tap UI Root/Level_prompt_mode1/mode1_panel/screen1/" + std::to_string(level),
            "run 1.6",
            "expect scene Hospital_Mode2_Store",
            "expect text UI Root/briefing/Panel/level_no = " + std::to_string(level),
            "tap UI Root/briefing/Panel/close",
            "run 0.5",
            "tap UI Root/base_ui/start_btn",
            "run 0.7",
            "expect scene hospital2_gameplay",
        };
        const std::string first_hospital[] = {
            "pref set isHospitalTutorial int 0",
            "pref set is_tuto_Level_1 int 0",
            "pref set Hospitalroom14_buy int 1",
            "pref set Hospitalroom16_buy int 1",
            "pref set Hospitalroom18_buy int 1",
            "pref set Hospitalroom19_buy int 1",
            "pref set Hospitalfood3_buy int 1",
            std::string("pref set Hospitalfood2_buy int ") + (level >= 9 ? "1" : "0"),
            "load lunvek_gameplay",
            "frames 1",
        };
        if (hospital == Hospital::First) game::home_script::mode1_level_no = level;
        for (const auto& line : hospital == Hospital::First ? std::span<const std::string>(first_hospital)
                                                            : std::span<const std::string>(lines)) {
            std::string error = m_driver->execute(line);
            if (!error.empty()) throw std::runtime_error(line + ": " + error);
        }
        m_bot = std::make_unique<app::AutoPlayer>(m_host->world(), app::AutoPlayer::Policy::Smart);
    }

    bool over() const { return m_bot->level_over(); }
    void frame() {
        m_bot->step();
        m_host->frame(STEP);
    }
    // The same frame, returning the real time of the world's step alone (the bot's decision is
    // not part of the game's frame).
    double timed_frame() {
        m_bot->step();
        auto start = std::chrono::steady_clock::now();
        m_host->frame(STEP);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    engine::World& world() { return m_host->world(); }
    app::GameHost& host() { return *m_host; }
    app::AutoPlayer& bot() { return *m_bot; }

private:
    std::ostringstream m_out;
    std::unique_ptr<app::GameHost> m_host;
    std::unique_ptr<app::Driver> m_driver;
    std::unique_ptr<app::AutoPlayer> m_bot;
};

inline int patients(engine::World& world) { return static_cast<int>(world.find_all_with_tag("customer").size()); }

// Frames count as busy while at least `BUSY` patients are in the level.
constexpr int BUSY = 3;

// Plays on (untimed) until the level is busy; a level that ends is set up again.
inline void make_busy(std::unique_ptr<LevelRun>& run, int level) {
    for (;;) {
        if (!run || run->over()) run = std::make_unique<LevelRun>(level);
        while (!run->over() && patients(run->world()) < BUSY) run->frame();
        if (!run->over()) return;
    }
}

}  // namespace bench
