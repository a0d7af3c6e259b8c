// A level played headless by the bot. A second-hospital level as the play-through scenario plays
// it: the home screen's map opens the upgrade screen for the level, Play opens the level, and the
// bot serves the patients until the result shows; a first-hospital level loaded straight away.
//   - "level played headless": game time of the whole level over the real time it took (the
//     counter `x_real_time`), and over the CPU time of the thread that played it (`x_cpu_time`,
//     which a machine busy with other programs changes less), fixed step of 1/60 s;
//   - "busy level frame" (and "first-hospital busy level frame"): the world's step of one frame
//     while at least three patients are in the level (at the desk, in rooms, queueing to pay);
//     the bot's decisions are not timed; the counter `median_frame_us` is the median frame, which
//     a machine busy with other programs changes less than the mean.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>
#include <vector>

#include "bench/level_run.h"

namespace {

using bench::LevelRun;
using bench::patients;
using bench::STEP;

// A level has a few minutes at most; a run that never shows its result is a fault, not a figure.
constexpr int MAX_FRAMES = 60 * 60 * 10;

double thread_cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void play_headless(benchmark::State& state, bench::Hospital hospital) {
    const int level = static_cast<int>(state.range(0));
    double game_seconds = 0, real_seconds = 0, cpu_seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LevelRun run(level, hospital);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        const double cpu_start = thread_cpu_seconds();
        int frames = 0;
        while (!run.over() && frames < MAX_FRAMES) {
            run.frame();
            ++frames;
        }
        real_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu_seconds += thread_cpu_seconds() - cpu_start;
        game_seconds += frames * STEP;
        if (!run.over()) state.SkipWithError("the level never showed its result");
    }
    state.counters["game_s"] = benchmark::Counter(game_seconds / static_cast<double>(state.iterations()));
    state.counters["x_real_time"] = benchmark::Counter(real_seconds > 0 ? game_seconds / real_seconds : 0);
    state.counters["x_cpu_time"] = benchmark::Counter(cpu_seconds > 0 ? game_seconds / cpu_seconds : 0);
}
void level_played_headless(benchmark::State& state) { play_headless(state, bench::Hospital::Second); }
void first_hospital_level_played_headless(benchmark::State& state) { play_headless(state, bench::Hospital::First); }

BENCHMARK(first_hospital_level_played_headless)
    ->Name("first-hospital level played headless")
    ->Arg(3)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(level_played_headless)->Name("level played headless")->Arg(3)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

void busy_frame(benchmark::State& state, bench::Hospital hospital) {
    std::unique_ptr<LevelRun> run;
    const int level = static_cast<int>(state.range(0));
    auto get_busy = [&] { bench::make_busy(run, level, hospital); };
    get_busy();
    std::vector<double> times;
    times.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        times.push_back(run->timed_frame());
        state.SetIterationTime(times.back());
        if (run->over() || patients(run->world()) < bench::BUSY) get_busy();
    }
    // The median frame, which the few frames another program's turn lands in leave alone on a
    // busy machine (the mean takes them in).
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(times.size() / 2), times.end());
    state.counters["median_frame_us"] = times.empty() ? 0 : times[times.size() / 2] * 1e6;
}
void busy_level_frame(benchmark::State& state) { busy_frame(state, bench::Hospital::Second); }
void first_hospital_busy_level_frame(benchmark::State& state) { busy_frame(state, bench::Hospital::First); }
// A fixed number of frames, so that every run (and a profile of one) times the same frames.
constexpr int BUSY_FRAMES = 5000;
BENCHMARK(first_hospital_busy_level_frame)
    ->Name("first-hospital busy level frame")
    ->Arg(3)
    ->Arg(10)
    ->Iterations(BUSY_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(busy_level_frame)
    ->Name("busy level frame")
    ->Arg(3)
    ->Arg(10)
    ->Iterations(BUSY_FRAMES)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
