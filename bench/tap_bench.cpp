// A tap's hit test on a busy level: the engine's search for the frontmost enabled collider under
// a touch (World::hit_test), without the game's reaction to the tap (the tapped object's on_tap
// calls come after it in the frame and are not timed).
//   - "tap hit test on a busy level" (and "first-hospital ..."): a level of each hospital is played
//     by the bot (untimed) until at least three patients are in; then every iteration plays one
//     more frame (untimed: patients walk, panels open and close, colliders are shown and hidden)
//     and times the hit test of one point, the next of the table below, as a tap after a frame
//     would be (the time includes reading the clock, a few tens of nanoseconds). The counters tell
//     the objects (all, and shown) and colliders of the scene at the end, the share of taps that
//     hit something, and the share and mean time of the taps right after a frame that changed
//     the scene's shape.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/level_run.h"
#include "engine/collider.h"
#include "engine/input.h"

namespace {

using bench::LevelRun;

// One point of the table: the centre of an object of the scene while it is shown (a button, a
// room, a counter, a station of an open room), the first patient in the level, or else a fixed
// point of the view (world units, origin at the centre, y up).
struct Spot {
    const char* what;
    const char* path;  // "" for a fixed point; "customer" for the first patient
    engine::Vec3 at;   // the point when the object is not shown
};

// Second hospital: during a busy frame a room's interior panel is often open over the floor.
const std::vector<Spot> SECOND_HOSPITAL = {
    {"the pause button", "UI Root/pause_btn", {8.2f, 4.55f, 0}},
    {"an item of the cart panel", "UI Root/player_cart_panel/cart_panel1/cart_item2", {4.0f, 4.55f, 0}},
    {"a room (under the open room's panel when one is open)", "rooms/room12", {-2.0f, 2.6f, 0}},
    {"a station of the open room", "room_interior/room_interior_12/room_inside/10", {-0.2f, -2.6f, 0}},
    {"an upgrade of the open room", "room_interior/room_interior_12/room_inside/upgrade_1/22", {0.75f, 3.7f, 0}},
    {"the reception's exit", "floor_Counters/Exit_reception", {-5.55f, -4.35f, 0}},
    {"a patient", "customer", {-0.2f, -2.5f, 0}},
    {"empty floor (or the open room's background)", "", {0.3f, -1.2f, 0}},
    {"the corner of the view", "", {-8.8f, 4.9f, 0}},
};

// First hospital: rooms along the top, counters along the bottom, sofas, a cart panel.
const std::vector<Spot> FIRST_HOSPITAL = {
    {"the pause button", "UI Root/pause_btn", {8.2f, 4.55f, 0}},
    {"an item of the cart panel", "player_cart_panel/cart_panel1/cart_item2", {4.0f, 4.55f, 0}},
    {"a room", "rooms/room14", {-1.2f, 2.6f, 0}},
    {"a food counter", "floor_Counters/Food3", {-2.0f, -4.2f, 0}},
    {"the reception's exit", "floor_Counters/Exit_reception", {-3.7f, -3.0f, 0}},
    {"a sofa", "sofa/sofa31", {5.6f, -1.9f, 0}},
    {"a patient", "customer", {-1.2f, 1.6f, 0}},
    {"empty floor", "", {0.3f, -1.2f, 0}},
    {"the corner of the view", "", {-8.8f, 4.9f, 0}},
};

engine::Vec3 point_of(engine::World& world, const Spot& s) {
    const std::string path = s.path;
    engine::Object* o = nullptr;
    if (path == "customer")
        o = world.find_with_tag("customer");
    else if (!path.empty())
        o = world.find(path);
    if (!o) return s.at;
    engine::Vec3 p = o->position();
    if (auto* c = o->get_component<engine::Collider>()) p = p + c->center.scaled(o->world_scale());
    return p;
}

// The objects of the scene, and those of them shown (active with all their parents).
void count_objects(const engine::World& world, int& all, int& shown) {
    all = shown = 0;
    std::vector<std::pair<const engine::Object*, bool>> stack;
    for (const auto& r : world.roots()) stack.push_back({r.get(), true});
    while (!stack.empty()) {
        auto [o, parent_shown] = stack.back();
        stack.pop_back();
        const bool is_shown = parent_shown && o->active_self();
        ++all;
        shown += is_shown;
        for (const auto& c : o->children()) stack.push_back({c.get(), is_shown});
    }
}

void tap_hit_test(benchmark::State& state, bench::Hospital hospital, const std::vector<Spot>& spots) {
    std::unique_ptr<LevelRun> run;
    const int level = static_cast<int>(state.range(0));
    bench::make_busy(run, level, hospital);
    size_t next = 0, hits = 0, reshaped = 0;
    double reshaped_seconds = 0;
    for (auto _ : state) {
        const uint64_t shape = run->world().structure_version();
        run->frame();
        if (run->over() || bench::patients(run->world()) < bench::BUSY) bench::make_busy(run, level, hospital);
        engine::World& world = run->world();
        float sx, sy;
        world.input().world_to_screen(point_of(world, spots[next]), sx, sy);
        next = (next + 1) % spots.size();
        auto start = std::chrono::steady_clock::now();
        engine::Object* hit = world.hit_test(sx, sy);
        auto end = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(hit);
        hits += hit != nullptr;
        const double seconds = std::chrono::duration<double>(end - start).count();
        if (world.structure_version() != shape) {
            ++reshaped;
            reshaped_seconds += seconds;
        }
        state.SetIterationTime(seconds);
    }
    engine::World& world = run->world();
    size_t colliders = 0;
    for (const engine::ComponentType* t : {&engine::BoxCollider::static_type(), &engine::BoxCollider2D::static_type()})
        colliders += world.tracked(*t).size();
    int all = 0, shown = 0;
    count_objects(world, all, shown);
    const auto taps = static_cast<double>(state.iterations());
    state.counters["objects"] = benchmark::Counter(all);
    state.counters["shown"] = benchmark::Counter(shown);
    state.counters["colliders"] = benchmark::Counter(static_cast<double>(colliders));
    state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits) / taps);
    // The taps after a frame that changed the scene's shape (an object made, removed, shown,
    // hidden or moved under another; a component added): their share and their mean time.
    state.counters["reshaped_share"] = benchmark::Counter(static_cast<double>(reshaped) / taps);
    state.counters["reshaped_us"] = benchmark::Counter(reshaped ? reshaped_seconds / static_cast<double>(reshaped) * 1e6 : 0);
}
void second_hospital(benchmark::State& state) { tap_hit_test(state, bench::Hospital::Second, SECOND_HOSPITAL); }
void first_hospital(benchmark::State& state) { tap_hit_test(state, bench::Hospital::First, FIRST_HOSPITAL); }

// A fixed number of frames, so that every run (and a profile of one) taps the same points.
constexpr int TAPS = 5000;
BENCHMARK(first_hospital)
    ->Name("first-hospital tap hit test on a busy level")
    ->Arg(3)
    ->Arg(10)
    ->Iterations(TAPS)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(second_hospital)
    ->Name("tap hit test on a busy level")
    ->Arg(3)
    ->Arg(10)
    ->Iterations(TAPS)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
