// A second-hospital level played headless by the bot, as the play-through scenario plays it:
// the home screen's map opens the upgrade screen for the level, Play opens the level, and the
// bot serves the patients until the result shows.
//   - "level played headless": game time of the whole level over the real time it took (the
//     counter `x_real_time`), fixed step of 1/60 s;
//   - "busy level frame": the world's step of one frame while at least three patients are in
//     the level (at the desk, in rooms, queueing to pay); the bot's decisions are not timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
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

namespace {

constexpr double STEP = 1.0 / 60.0;

// A fresh player with levels 1 to 10 open, at the upgrade screen's Play of `level`, then in the level.
class LevelRun {
public:
    explicit LevelRun(int level) {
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
        for (const auto& line : lines) {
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

private:
    std::ostringstream m_out;
    std::unique_ptr<app::GameHost> m_host;
    std::unique_ptr<app::Driver> m_driver;
    std::unique_ptr<app::AutoPlayer> m_bot;
};

// A level has a few minutes at most; a run that never shows its result is a fault, not a figure.
constexpr int MAX_FRAMES = 60 * 60 * 10;

void level_played_headless(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    double game_seconds = 0, real_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelRun run(level);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        int frames = 0;
        while (!run.over() && frames < MAX_FRAMES) {
            run.frame();
            ++frames;
        }
        real_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        game_seconds += frames * STEP;
        if (!run.over()) state.SkipWithError("the level never showed its result");
    }
    state.counters["game_s"] = benchmark::Counter(game_seconds / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] = benchmark::Counter(real_seconds > 0 ? game_seconds / real_seconds : 0);
}
BENCHMARK(level_played_headless)->Name("level played headless")->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

int patients(engine::World& world) { return static_cast<int>(world.find_all_with_tag("customer").size()); }

// Frames are measured only while at least `BUSY` patients are in the level; a level that ends
// is started again with its set-up untimed.
constexpr int BUSY = 3;

void busy_level_frame(benchmark::State& state) {
    std::unique_ptr<LevelRun> run;
    auto get_busy = [&] {
        for (;;) {
            if (!run || run->over()) run = std::make_unique<LevelRun>(static_cast<int>(state.range(0)));
            while (!run->over() && patients(run->world()) < BUSY) run->frame();
            if (!run->over()) return;
        }
    };
    get_busy();
    for (auto _ : state) {
        state.SetIterationTime(run->timed_frame());
        if (run->over() || patients(run->world()) < BUSY) get_busy();
    }
}
BENCHMARK(busy_level_frame)->Name("busy level frame")->Arg(3)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
