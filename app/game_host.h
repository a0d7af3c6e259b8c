// GameHost: the running game without its window. It owns the world, opens the settings store
// in the data folder, points the world at the scene files and runs one frame at a time. The
// window program and the headless driver both drive a GameHost.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "app/app_options.h"
#include "app/desktop_services.h"
#include "engine/presentation.h"
#include "engine/world.h"

namespace app {

class GameHost {
public:
    explicit GameHost(const AppOptions& options);
    ~GameHost();

    engine::World& world() { return m_world; }
    DesktopServices& services() { return *m_services; }
    const AppOptions& options() const { return m_options; }

    // Loads the start scene (--scene, "engine" by default).
    engine::Result<void> boot();
    // One frame of `dt` seconds of real time: hand-backs from workers, then the world's frame.
    void frame(engine::Seconds dt);
    // Commits the settings store (quit).
    void shutdown();

    // Work to run at the start of every frame before the world steps (services hand-backs).
    void add_frame_hook(std::function<void()> hook) { m_hooks.push_back(std::move(hook)); }

private:
    AppOptions m_options;
    engine::World m_world;
    std::unique_ptr<DesktopServices> m_services;
    // Headless looks and sounds until the window swaps in its own backends.
    std::unique_ptr<engine::Presentation> m_looks;
    std::vector<std::function<void()>> m_hooks;
};

}  // namespace app
