// Drawing costs: the draw list of a busy scene, and whole window frames under Xvfb.
//
//     xvfb-run -a -s "-screen 0 1280x720x24" ./build/bench/wardshift_bench
//         --benchmark_filter=render --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// (one command line)
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/headless_audio.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace {

constexpr int SPRITES = 300;
constexpr int LABELS = 60;
constexpr int CHANGING_LABELS = 6;  // counters and clocks that change every frame

const char* const LAYERS[] = {"Floor", "Default", "Recep_wall1", "room11", "UI"};

// 300 named shapes over the view in five layers, 60 labels, a few of them changing each frame.
void build_busy_scene(engine::World& world, std::vector<engine::Label*>& changing) {
    for (int i = 0; i < SPRITES; ++i) {
        auto* o = world.create_object("sprite" + std::to_string(i));
        // The grid has 20 columns and 15 rows: sprite 45 falls in column 5 of row 2, at x = -8 + 5
        // * 0.85 = -3.75 and y = -4.5 + 2 * 0.65 = -3.2.
        o->set_local_position({-8.0f + static_cast<float>(i % 20) * 0.85f, -4.5f + static_cast<float>(i / 20) * 0.65f, 0});
        // Odd sprites get a negative x scale, so half of the scene is mirrored.
        o->set_local_scale({i % 2 ? -0.7f : 0.7f, 0.7f, 0.7f});
        auto* s = o->add_component<engine::Sprite>();
        s->set_picture("picture_" + std::to_string(i % 40));
        s->set_size({1.0f, 1.2f, 0});
        // The layer repeats every 5 sprites and the order every 7, so all 35 pairs occur and
        // neighbours in creation order lie in different layers.
        s->set_sorting_layer(LAYERS[i % 5]);
        s->set_sorting_order(i % 7);
        // A multiple of 10 is also a multiple of 5, so these 30 half-filled sprites all land in
        // "Floor".
        if (i % 10 == 0) s->set_fill_amount(0.5f);
    }
    for (int i = 0; i < LABELS; ++i) {
        auto* o = world.create_object("label" + std::to_string(i));
        o->set_local_position({-7.0f + static_cast<float>(i % 6) * 2.8f, -4.0f + static_cast<float>(i / 6) * 0.9f, 0});
        auto* l = o->add_component<engine::Label>();
        l->set_text("Label " + std::to_string(i));
        l->set_font_size(0.35f);
        l->set_sorting_layer("UI");
        // The list only borrows the pointers, so it must not be used once the world is gone.
        if (i < CHANGING_LABELS) changing.push_back(l);
    }
}

void BM_RenderDrawList(benchmark::State& state) {
    engine::World world;
    engine::Presentation presentation(world);
    std::vector<engine::Label*> changing;
    build_busy_scene(world, changing);
    for (auto _ : state) {
        // A fixed step keeps the simulated time per iteration the same however long the drawing
        // takes.
        world.step(1.0 / 60.0);
        presentation.draw();
        benchmark::DoNotOptimize(presentation.draw_list().items().size());
    }
}
BENCHMARK(BM_RenderDrawList)->Name("render: draw list of 300 sprites and 60 labels")->Unit(benchmark::kMicrosecond);

void BM_RenderWindowFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("needs a display: run under xvfb-run");
        return;
    }
    // The last argument 0 keeps a driver that the caller has already set.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::WindowOptions wo;
    wo.vsync = false;  // measure the drawing, not the wait for the screen
    auto window = engine::SdlWindow::open(wo);
    if (!window) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    // The raw pointer is taken before the window is moved into the presentation below; pump_events
    // still needs it in the loop.
    engine::SdlWindow* win = window->get();
    engine::World world;
    engine::Presentation presentation(world, std::move(*window), std::make_unique<engine::HeadlessAudio>());
    std::vector<engine::Label*> changing;
    build_busy_scene(world, changing);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // The factor 7 exceeds the largest index, 5, so no number comes back in a later frame:
        // frame 1 writes 7 to 12, frame 2 writes 14 to 19.
        for (size_t i = 0; i < changing.size(); ++i) changing[i]->set_text(std::to_string(frame * 7 + static_cast<int>(i)));
        win->pump_events(world);
        world.step(1.0 / 60.0);
        presentation.draw();
        presentation.present();
    }
}
BENCHMARK(BM_RenderWindowFrame)
    ->Name("render: window frame of 300 sprites and 60 labels")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
