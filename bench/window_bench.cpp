// The game's own scenes in the window, under Xvfb (software GL):
//   - "window: busy level frame": a frame of the second hospital's level 3 while at least three
//     patients are in it: the world's step, the draw list, the drawing and the present (the
//     bot's decision before it is not timed), after five seconds of play in the window, so the
//     pictures on view are made already;
//   - "window: scene switch": home and the level in turn, each loaded at once and drawn and
//     presented once (the pictures of both are already made after the first switches);
//   - "window: first switch into the level": the same into the level in a new window, so every
//     picture on view is made in that frame.
//
//     xvfb-run -a -s "-screen 0 1280x720x24" ./build/bench/wardshift_bench
//         --benchmark_filter=window --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// (one command line)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/level_run.h"
#include "engine/headless_audio.h"
#include "engine/presentation.h"
#include "engine/sdl/sdl_window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int WARM_UP_FRAMES = 300;

// Opens the window and hands it to the run's world, or says why not.
engine::SdlWindow* open_window_for(bench::LevelRun& run, benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return nullptr;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WindowOptions wo;
    wo.vsync = false;  // measure the drawing, not the wait for the screen
    wo.assets_dir = run.host().options().root / "assets";
    auto window = engine::SdlWindow::open(wo);
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return nullptr;
    }
    engine::SdlWindow* win = window->get();
    engine::Presentation* looks = engine::Presentation::of(run.world());
    if (!looks) {
        state.SkipWithError("the game has no presentation");
        return nullptr;
    }
    looks->use_backends(std::move(*window), std::make_unique<engine::HeadlessAudio>());
    return win;
}

void window_busy_level_frame(benchmark::State& state) {
    std::unique_ptr<bench::LevelRun> run;
    bench::make_busy(run, 3);
    engine::SdlWindow* win = open_window_for(*run, state);
    if (!win) return;
    engine::Presentation* looks = engine::Presentation::of(run->world());
    for (int warm = 0; warm < WARM_UP_FRAMES && !run->over(); ++warm) {
        run->frame();
        looks->draw();
        looks->present();
    }
    for (auto _ : state) {
        run->bot().step();
        auto start = Clock::now();
        win->pump_events(run->world());
        run->host().frame(bench::STEP);
        looks->draw();
        looks->present();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        if (run->over() || bench::patients(run->world()) < bench::BUSY) {
            // A level that ends is played again to busy in the same window.
            while (!run->over() && bench::patients(run->world()) < bench::BUSY) run->frame();
            if (run->over()) {
                state.SkipWithError("the level ended before the measure did");
                return;
            }
        }
    }
}
BENCHMARK(window_busy_level_frame)
    ->Name("window: busy level frame")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

void window_scene_switch(benchmark::State& state) {
    bench::LevelRun run(3);
    engine::SdlWindow* win = open_window_for(run, state);
    if (!win) return;
    engine::Presentation* looks = engine::Presentation::of(run.world());
    const char* const scenes[] = {"home", "hospital2_gameplay"};
    int next = 0;
    for (auto _ : state) {
        auto loaded = run.world().load_scene_now(scenes[next]);
        if (!loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
        win->pump_events(run.world());
        run.host().frame(bench::STEP);
        looks->draw();
        looks->present();
        next = 1 - next;
    }
}
BENCHMARK(window_scene_switch)->Name("window: scene switch")->Unit(benchmark::kMillisecond)->MinTime(2.0);

void window_first_switch(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<bench::LevelRun>(3);
        engine::SdlWindow* win = open_window_for(*run, state);
        if (!win) return;
        engine::Presentation* looks = engine::Presentation::of(run->world());
        auto loaded = run->world().load_scene_now("home");
        looks->draw();
        looks->present();
        state.ResumeTiming();
        loaded = run->world().load_scene_now("hospital2_gameplay");
        if (!loaded) {
            state.SkipWithError(loaded.error().c_str());
            return;
        }
        win->pump_events(run->world());
        run->host().frame(bench::STEP);
        looks->draw();
        looks->present();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(window_first_switch)->Name("window: first switch into the level")->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
