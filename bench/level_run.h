// LevelRun: a fresh player with levels 1 to 10 open, taken from the home screen's map through
// the upgrade screen's Play into a second-hospital level, with the bot at hand to play it; or a
// first-hospital level, loaded with its number, its rooms bought and no tutorial.
// The benchmarks of level frames, headless and in the window, start from it.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/auto_player.h"
#include "app/game_host.h"
#include "app/headless_session.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shell/home_script.h"

namespace bench {

constexpr double STEP = 1.0 / 60.0;

enum class Hospital { First, Second };

// A fresh player with levels 1 to 10 open, at the upgrade screen's Play of `level`, then in the level.
class LevelRun {
public:
    explicit LevelRun(int level, Hospital hospital = Hospital::Second)
        : m_session(std::filesystem::temp_directory_path() / "wardshift_level_bench", 1) {
        std::vector<std::string> lines;
        if (hospital == Hospital::First) {
            lines = app::first_hospital_level_prefs(level);
            lines.insert(lines.end(), {"load lunvek_gameplay", "frames 1"});
            game::home_script::mode1_level_no = level;
        } else {
            lines = app::returning_player_prefs();
            lines.insert(lines.end(), {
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
            });
        }
        if (std::string error = m_session.execute_all(lines); !error.empty()) throw std::runtime_error(error);
        m_host = &m_session.host();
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
        timed_step();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The world's step of a timed frame, a function of its own so that a profile can be limited
    // to it: valgrind --tool=callgrind --collect-atstart=no --toggle-collect='bench::LevelRun::timed_step*'
    [[gnu::noinline]] void timed_step() { m_host->frame(STEP); }
    engine::World& world() { return m_host->world(); }
    app::GameHost& host() { return *m_host; }
    app::AutoPlayer& bot() { return *m_bot; }

private:
    app::HeadlessSession m_session;
    app::GameHost* m_host;
    std::unique_ptr<app::AutoPlayer> m_bot;
};

inline int patients(engine::World& world) { return static_cast<int>(world.find_all_with_tag("customer").size()); }

// Frames count as busy while at least `BUSY` patients are in the level.
constexpr int BUSY = 3;

// Plays on (untimed) until the level is busy; a level that ends is set up again.
inline void make_busy(std::unique_ptr<LevelRun>& run, int level, Hospital hospital = Hospital::Second) {
    for (;;) {
        if (!run || run->over()) run = std::make_unique<LevelRun>(level, hospital);
        while (!run->over() && patients(run->world()) < BUSY) run->frame();
        if (!run->over()) return;
    }
}

}  // namespace bench
