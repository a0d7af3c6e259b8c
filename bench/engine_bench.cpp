// The engine's frame and scene-load costs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include <unistd.h>

#include "engine/object.h"
#include "engine/scene_file_cache.h"
#include "engine/scene_loader.h"
#include "engine/world.h"

namespace {

// Per-frame work like a walker's: move toward a point.
class BenchMover : public engine::Component {
    WS_COMPONENT(BenchMover)
public:
    float speed = 1.0f;
    static void declare(engine::TypeBuilder<BenchMover>& t) { t.field("speed", &BenchMover::speed); }
    void update() override {
        auto& o = object();
        auto p = o.local_position();
        p.x += speed * static_cast<float>(world().time().delta);
        if (p.x > 5) p.x = -5;
        o.set_local_position(p);
    }
};

// A routine that waits, like a patience or spawn timer: half a second at a time unless told.
class BenchWaiter : public engine::Component {
    WS_COMPONENT(BenchWaiter)
public:
    double seconds = 0.5;
    static void declare(engine::TypeBuilder<BenchWaiter>& t) { t.routine("tick", &BenchWaiter::tick); }
    void start() override { start_routine("tick"); }
    engine::Routine tick() {
        for (;;) co_await engine::wait(seconds);
    }
};

// A walker: walks at 8 units/s toward its next route point and, on arrival, calls an operation
// by name on its own object, which picks the point after it.
class BenchWalker : public engine::Component {
    WS_COMPONENT(BenchWalker)
public:
    std::vector<engine::Object*>* route = nullptr;
    size_t next = 0;
    int arrivals = 0;
    static void declare(engine::TypeBuilder<BenchWalker>& t) { t.method("arrived", &BenchWalker::arrived); }
    void update() override {
        auto& o = object();
        const engine::Vec3 p = o.local_position(), target = (*route)[next]->local_position();
        const float dx = target.x - p.x, dy = target.y - p.y;
        const float dist = std::sqrt(dx * dx + dy * dy), step = 8.0f * static_cast<float>(world().time().delta);
        if (dist <= step) {
            o.set_local_position(target);
            o.send_message("arrived");
            return;
        }
        o.set_local_position({p.x + dx / dist * step, p.y + dy / dist * step, p.z});
    }
    void arrived() {
        ++arrivals;
        next = (next + 1) % route->size();
    }
};

}  // namespace

WS_REGISTER_COMPONENT(BenchMover)
WS_REGISTER_COMPONENT(BenchWaiter)
WS_REGISTER_COMPONENT(BenchWalker)

// 260 objects: 40 route points on a ring, 40 walkers going round it (each starting at its own
// point, each with a routine waiting 3.0 to 6.9 s), and 180 plain objects (the three groups among them).
static void BM_WalkerScene(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Object*> route;
    engine::Object* points = world.create_object("points");
    for (int i = 0; i < 40; ++i) {
        engine::Object* p = world.create_object("way " + std::to_string(i), points);
        const float a = static_cast<float>(i) * 6.2831853f / 40;
        p->set_local_position({6 * std::cos(a), 4 * std::sin(a), 0});
        route.push_back(p);
    }
    engine::Object* people = world.create_object("people");
    for (int i = 0; i < 40; ++i) {
        engine::Object* o = world.create_object("walker" + std::to_string(i), people);
        auto* w = o->add_component<BenchWalker>();
        w->route = &route;
        w->next = static_cast<size_t>(i + 1) % route.size();
        o->set_local_position(route[static_cast<size_t>(i)]->local_position());
        o->add_component<BenchWaiter>()->seconds = 3.0 + 0.1 * i;
    }
    engine::Object* scenery = world.create_object("scenery");
    for (int i = 0; i < 177; ++i) world.create_object("prop" + std::to_string(i), scenery);
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
}
BENCHMARK(BM_WalkerScene)->Name("one frame of the walker scene: 260 objects, 40 walkers with a waiting routine each");

static void BM_Frame300Objects(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 30; ++i) {
        engine::Object* group = world.create_object("group" + std::to_string(i));
        for (int j = 0; j < 9; ++j) {
            engine::Object* o = world.create_object("obj" + std::to_string(j), group);
            int k = i * 9 + j;
            if (k < 40) o->add_component<BenchMover>();
            else if (k < 80) o->add_component<BenchWaiter>();
        }
    }
    world.step(1.0 / 60);
    for (auto _ : state) world.step(1.0 / 60);
}
BENCHMARK(BM_Frame300Objects)->Name("one frame of 300 objects, 40 per-frame components, 40 waiting routines");

// A scene of `groups` groups of 10 objects: each child with a collider and a per-frame
// component, every tenth group's last child pointing at its first by a path, read from a JSON
// file and built; the previous copy is removed on each load, as a scene change does. The file is
// parsed at each load (a game run parses each scene file once and keeps it).
static void load_scene_bench(benchmark::State& state, int groups) {
    engine::SceneFileCache::set_enabled(false);
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "wardshift_bench_scene";
    fs::create_directories(dir);
    std::string name = "bench" + std::to_string(groups * 10);
    engine::Json objects = engine::Json::array();
    for (int i = 0; i < groups; ++i) {
        std::string group_name = "group" + std::to_string(i);
        engine::Json group = {{"name", group_name}, {"position", {i * 0.1, 0, 0}}};
        engine::Json kids = engine::Json::array();
        for (int j = 0; j < 9; ++j) {
            engine::Json kid = {{"name", "item" + std::to_string(j)}, {"position", {0, j * 0.5, 0}}};
            kid["components"] = engine::Json::array({{{"type", "BoxCollider2D"}, {"size", {1, 1, 1}}},
                                                     {{"type", "BenchMover"}, {"speed", 2}}});
            if (j == 8 && i % 10 == 0)
                kid["components"].push_back({{"type", "Button"}, {"target", group_name + "/item0"}});
            kids.push_back(kid);
        }
        group["children"] = kids;
        objects.push_back(group);
    }
    std::ofstream(dir / (name + ".json")) << engine::Json{{"objects", objects}}.dump();
    engine::World world;
    world.set_scenes_dir(dir);
    for (auto _ : state) {
        auto r = world.load_scene_now(name);
        if (!r) state.SkipWithError(r.error().c_str());
    }
    std::error_code ec;
    fs::remove(dir / (name + ".json"), ec);
    engine::SceneFileCache::set_enabled(true);
}

static void BM_LoadScene1000(benchmark::State& state) { load_scene_bench(state, 100); }
static void BM_LoadScene10000(benchmark::State& state) { load_scene_bench(state, 1'000); }
static void BM_LoadScene100000(benchmark::State& state) { load_scene_bench(state, 10'000); }
BENCHMARK(BM_LoadScene1000)->Name("loading a 1,000-object scene file")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene10000)->Name("loading a 10,000-object scene file")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadScene100000)->Name("loading a 100,000-object scene file")->Unit(benchmark::kMillisecond)->Iterations(3);

// Scenes of other shapes, `count` objects each:
//   flat     every object at the top level;
//   wide     one root holding every other object as its child;
//   deep     chains of 100 objects, each the child of the one before (the deepest a file may nest);
//   grouped  groups of 10 under their own roots, as above.
// Every object but the roots of the grouped and wide shapes has a collider and a per-frame
// component, every second one also a routine waiting 0.5 s (started on the first frame), and
// every tenth a button whose target is a path to the object nine places before it (in a chain:
// nine links up).
namespace {

enum class Shape { Flat, Wide, Deep, Grouped };

engine::Json shaped_item(const std::string& name, int i, const std::string& target) {
    engine::Json o = {{"name", name}, {"position", {(i % 100) * 0.1, (i / 100 % 100) * 0.1, 0}}};
    o["components"] = engine::Json::array({{{"type", "BoxCollider2D"}, {"size", {1, 1, 1}}},
                                           {{"type", "BenchMover"}, {"speed", 2}}});
    if (i % 2 == 0) o["components"].push_back({{"type", "BenchWaiter"}});
    if (!target.empty()) o["components"].push_back({{"type", "Button"}, {"target", target}});
    return o;
}

engine::Json shaped_scene(Shape shape, int count) {
    engine::Json objects = engine::Json::array();
    auto item = [](int i) { return "item" + std::to_string(i); };
    switch (shape) {
        case Shape::Flat:
            for (int i = 0; i < count; ++i)
                objects.push_back(shaped_item(item(i), i, i % 10 == 9 ? item(i - 9) : ""));
            break;
        case Shape::Wide: {
            engine::Json hall = {{"name", "hall"}, {"children", engine::Json::array()}};
            for (int i = 1; i < count; ++i)
                hall["children"].push_back(shaped_item(item(i), i, i % 10 == 0 ? "hall/" + item(i - 9) : ""));
            objects.push_back(std::move(hall));
            break;
        }
        case Shape::Deep: {
            constexpr int LENGTH = engine::SceneLoader::MAX_DEPTH;
            for (int c = 0; c * LENGTH < count; ++c) {
                // Built from the deepest link up; link j's path is chain/link1/.../linkj.
                std::vector<std::string> paths{"chain" + std::to_string(c)};
                for (int j = 1; j < LENGTH; ++j) paths.push_back(paths.back() + "/" + item(j));
                engine::Json below;
                for (int j = LENGTH - 1; j >= 0; --j) {
                    engine::Json link = shaped_item(j == 0 ? paths[0] : item(j), c * LENGTH + j,
                                                    j % 10 == 9 ? paths[static_cast<size_t>(j - 9)] : "");
                    if (!below.is_null()) link["children"] = engine::Json::array({std::move(below)});
                    below = std::move(link);
                }
                objects.push_back(std::move(below));
            }
            break;
        }
        case Shape::Grouped:
            for (int g = 0; g * 10 < count; ++g) {
                const std::string group = "group" + std::to_string(g);
                engine::Json root = {{"name", group}, {"children", engine::Json::array()}};
                for (int j = 1; j < 10; ++j)
                    root["children"].push_back(shaped_item(item(j), g * 10 + j, j == 9 ? group + "/" + item(1) : ""));
                objects.push_back(std::move(root));
            }
            break;
    }
    return engine::Json{{"objects", std::move(objects)}};
}

const char* shape_name(Shape shape) {
    switch (shape) {
        case Shape::Flat: return "flat";
        case Shape::Wide: return "wide";
        case Shape::Deep: return "deep";
        case Shape::Grouped: return "grouped";
    }
    return "";
}

// `removal` false: a first copy is loaded untimed; then each iteration reads and parses the file
// (the run's cache of parsed scene files is off), loads the scene over its previous copy (which
// it removes, as a scene change does) and runs the first frame (the starts, which start the
// routines).
// `removal` true: the scene and its first frame are set up untimed, then a change to an empty
// scene, which removes it, is timed.
void shaped_scene_bench(benchmark::State& state, Shape shape, int count, bool removal) {
    engine::SceneFileCache::set_enabled(false);
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("wardshift_bench_shapes_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string name = std::string(shape_name(shape)) + std::to_string(count);
    std::ofstream(dir / (name + ".json")) << shaped_scene(shape, count).dump();
    std::ofstream(dir / "empty.json") << R"({"objects": []})";
    engine::World world;
    world.set_scenes_dir(dir);
    if (!removal) {
        if (auto r = world.load_scene_now(name); !r) state.SkipWithError(r.error().c_str());
        world.step(1.0 / 60);
    }
    for (auto _ : state) {
        if (removal) {
            state.PauseTiming();
            auto r = world.load_scene_now(name);
            if (!r) state.SkipWithError(r.error().c_str());
            world.step(1.0 / 60);
            state.ResumeTiming();
            r = world.load_scene_now("empty");
            if (!r) state.SkipWithError(r.error().c_str());
        } else {
            auto r = world.load_scene_now(name);
            if (!r) state.SkipWithError(r.error().c_str());
            world.step(1.0 / 60);
        }
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    engine::SceneFileCache::set_enabled(true);
}

void register_shaped_scene_benches() {
    for (Shape shape : {Shape::Flat, Shape::Wide, Shape::Deep, Shape::Grouped})
        for (int count : {10'000, 100'000})
            for (bool removal : {false, true}) {
                const std::string n = count == 10'000 ? "10,000" : "100,000";
                const std::string title = removal ? "removing a " + n + "-object " + shape_name(shape) + " scene"
                                                  : "loading a " + n + "-object " + shape_name(shape) +
                                                        " scene and its first frame";
                auto* b = benchmark::RegisterBenchmark(title.c_str(), [=](benchmark::State& s) {
                    shaped_scene_bench(s, shape, count, removal);
                });
                b->Unit(benchmark::kMillisecond);
                if (count == 100'000) b->Iterations(1);
            }
}

const bool shaped_scene_benches_registered = (register_shaped_scene_benches(), true);

}  // namespace
