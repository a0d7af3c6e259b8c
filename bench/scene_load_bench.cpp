// Loading a scene of the game again, as a run does each time the player goes back to it: the
// second hospital's level scene (1,583 objects), the home screen and the first hospital's level
// scene, each loaded once untimed and then again in every iteration, in one headless game.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/headless_session.h"

namespace {

void load_again(benchmark::State& state, const std::string& scene) {
    app::HeadlessSession session(std::filesystem::temp_directory_path() / "wardshift_scene_load_bench", 1);
    if (auto error = session.execute_all(app::returning_player_prefs()); !error.empty()) state.SkipWithError(error.c_str());
    engine::World& world = session.world();
    if (auto r = world.load_scene_now(scene); !r) state.SkipWithError(r.error().c_str());
    for (auto _ : state) {
        auto r = world.load_scene_now(scene);
        if (!r) state.SkipWithError(r.error().c_str());
    }
}

void level_scene(benchmark::State& state) { load_again(state, "hospital2_gameplay"); }
void home_scene(benchmark::State& state) { load_again(state, "home"); }
void first_hospital_level_scene(benchmark::State& state) { load_again(state, "lunvek_gameplay"); }

BENCHMARK(level_scene)->Name("a second load of the level scene")->Unit(benchmark::kMillisecond);
BENCHMARK(home_scene)->Name("a second load of the home scene")->Unit(benchmark::kMillisecond);
BENCHMARK(first_hospital_level_scene)->Name("a second load of the first hospital's level scene")->Unit(benchmark::kMillisecond);

}  // namespace
