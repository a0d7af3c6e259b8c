#include "app/window_app.h"

#include <SDL.h>

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/driver.h"
#include "engine/headless_audio.h"
#include "engine/log.h"
#include "engine/presentation.h"
#include "shell/application_control.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"

namespace app {

namespace {

constexpr int DEFAULT_SCREENSHOT_FRAMES = 30;
constexpr double FIXED_STEP = 1.0 / 60.0;
constexpr Uint64 TARGET_FRAME_MS = 16;

}  // namespace

void read_window_fonts(const std::filesystem::path& config_file, engine::WindowOptions& wo) {
    std::ifstream in(config_file);
    if (!in) return;
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("window") || !j["window"].is_object()) return;
    const auto& w = j["window"];
    auto resolve = [&](const std::string& text) {
        std::filesystem::path p = text;
        return p.is_relative() ? config_file.parent_path() / p : p;
    };
    if (w.contains("font") && w["font"].is_string()) wo.font_file = resolve(w["font"].get<std::string>());
    if (w.contains("fallback_fonts") && w["fallback_fonts"].is_array()) {
        wo.fallback_fonts.clear();
        for (const auto& f : w["fallback_fonts"])
            if (f.is_string()) wo.fallback_fonts.push_back(resolve(f.get<std::string>()));
    }
    // "picture_names": true writes each missing picture's name on its rectangle.
    if (w.contains("picture_names") && w["picture_names"].is_boolean()) wo.show_picture_names = w["picture_names"].get<bool>();
}

namespace {

// The open window and the world's presentation drawing into it.
struct OpenWindow {
    engine::SdlWindow* window = nullptr;
    engine::Presentation* looks = nullptr;
    std::unique_ptr<engine::Presentation> own;  // when the world had no presentation yet
};

// `sound` false keeps the headless audio (a script's sound expectations hold as they do headless).
engine::Result<OpenWindow> open_window(engine::World& world, const AppOptions& options, bool vsync, bool sound) {
    engine::WindowOptions wo;
    wo.assets_dir = options.root / "assets";
    read_window_fonts(options.config_file, wo);
    wo.vsync = vsync;
    auto window = engine::SdlWindow::open(wo);
    if (!window) return engine::make_error(window.error());
    OpenWindow open;
    open.window = window->get();
    std::unique_ptr<engine::AudioBackend> audio;
    if (!sound) {
        audio = std::make_unique<engine::HeadlessAudio>();
    } else if (auto sdl_audio = engine::SdlAudio::open(options.root / "assets" / "sounds")) {
        audio = std::move(*sdl_audio);
    } else {
        engine::log("playing without sound: " + sdl_audio.error());
        audio = std::make_unique<engine::HeadlessAudio>();
    }
    // The host may have given the world a headless presentation already: it takes the window.
    open.looks = engine::Presentation::of(world);
    if (open.looks) {
        open.looks->use_backends(std::move(*window), std::move(audio));
    } else {
        open.own = std::make_unique<engine::Presentation>(world, std::move(*window), std::move(audio));
        open.looks = open.own.get();
    }
    return open;
}

void commit_settings(engine::World& world) {
    if (world.prefs().is_dirty()) {
        if (auto r = world.prefs().flush(); !r) engine::log("settings lost at quit: " + r.error());
    }
}

// A script plays the game alone: the window's mouse, keys, focus and minimising would make a
// run differ from the same script headless, so only closing and resizing get through.
int SDLCALL script_window_events(void*, SDL_Event* e) {
    if (e->type == SDL_QUIT) return 1;
    return e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SIZE_CHANGED ? 1 : 0;
}

}  // namespace

int run_window(engine::World& world, const AppOptions& options, std::function<void(engine::Seconds)> frame) {
    if (!frame) frame = [&world](engine::Seconds dt) { world.step(dt); };
    bool test_run = !options.screenshot.empty() || options.frames >= 0;
    auto open = open_window(world, options, !test_run, true);
    if (!open) {
        std::cerr << "wardshift: " << open.error() << "\n";
        return 1;
    }
    engine::SdlWindow* win = open->window;
    engine::Presentation* looks = open->looks;

    if (world.scene_name().empty()) {
        if (world.scenes_dir().empty()) world.set_scenes_dir(options.root / "scenes");
        if (auto r = world.load_scene_now(options.scene); !r) {
            std::cerr << "wardshift: " << r.error() << "\n";
            return 1;
        }
    }

    int limit = options.frames >= 0 ? options.frames : !options.screenshot.empty() ? DEFAULT_SCREENSHOT_FRAMES : -1;
    int status = 0;
    Uint64 last = SDL_GetTicks64();
    for (int n = 1; limit < 0 || n <= limit; ++n) {
        if (!win->pump_events(world)) break;
        Uint64 now = SDL_GetTicks64();
        frame(test_run ? FIXED_STEP : static_cast<double>(now - last) / 1000.0);
        last = now;
        looks->draw();
        if (n == limit && !options.screenshot.empty()) {
            if (auto r = win->save_screenshot(options.screenshot); !r) {
                std::cerr << "wardshift: " << r.error() << "\n";
                status = 1;
            }
        }
        looks->present();
        // The exit prompt's quit ends the program; the game may also keep the screen awake.
        if (game::ApplicationControl::is_quit_requested()) break;
        if (game::ApplicationControl::is_never_sleep()) SDL_DisableScreenSaver();
        else SDL_EnableScreenSaver();
        // Where the screen does not wait for its refresh (no vsync), keep to about 60 frames a second.
        Uint64 spent = SDL_GetTicks64() - now;
        if (!test_run && spent < TARGET_FRAME_MS) SDL_Delay(static_cast<Uint32>(TARGET_FRAME_MS - spent));
    }
    commit_settings(world);
    return status;
}

int run_window_script(GameHost& host, std::istream& script, const std::string& source_name, std::ostream& out) {
    engine::World& world = host.world();
    auto open = open_window(world, host.options(), false, false);
    if (!open) {
        out << "wardshift: " << open.error() << "\n";
        return 1;
    }
    SDL_SetEventFilter(script_window_events, nullptr);
    engine::SdlWindow* win = open->window;
    engine::Presentation* looks = open->looks;
    Driver driver(host, out);
    Driver::Window hooks;
    hooks.frame_done = [&] {
        looks->draw();
        looks->present();
        return win->pump_events(world);
    };
    hooks.screenshot = [&](const std::string& png_file) -> std::string {
        // The frame on screen is gone once presented: draw the world again as it stands.
        looks->draw();
        auto r = win->save_screenshot(png_file);
        looks->present();
        return r ? std::string() : r.error();
    };
    driver.attach_window(std::move(hooks));
    int status = driver.run(script, source_name);
    SDL_SetEventFilter(nullptr, nullptr);
    commit_settings(world);
    return status;
}

int run_window(GameHost& host) {
    return run_window(host.world(), host.options(), [&host](engine::Seconds dt) { host.frame(dt); });
}

}  // namespace app
