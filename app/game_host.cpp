#include "app/game_host.h"

#include <system_error>

#include "engine/log.h"

namespace app {

GameHost::GameHost(const AppOptions& options) : m_options(options) {
    std::error_code ec;
    if (m_options.fresh_data) std::filesystem::remove_all(m_options.data_dir, ec);
    std::filesystem::create_directories(m_options.data_dir, ec);
    m_world.set_data_dir(m_options.data_dir);
    m_world.set_scenes_dir(m_options.root / "scenes");
    std::string warning;
    m_world.set_prefs(engine::SettingsStore::open(m_options.data_dir / "settings.db", &warning));
    if (m_options.seed) {
        m_world.random().seed(*m_options.seed);
        m_world.looks_random().seed(*m_options.seed);
    }
    m_services = std::make_unique<DesktopServices>(m_world, m_options.config_file, m_options.headless);
    m_looks = std::make_unique<engine::Presentation>(m_world);
}

GameHost::~GameHost() {
    shutdown();
    // The scene goes before the services its components may still call.
    m_world.clear();
}

engine::Result<void> GameHost::boot() { return m_world.load_scene_now(m_options.scene); }

void GameHost::frame(engine::Seconds dt) {
    m_services->frame();
    for (auto& h : m_hooks) h();
    m_world.step(dt);
}

void GameHost::shutdown() {
    // Quitting may wait a little for another program's lock; the changes are lost only when
    // the store cannot be written at all.
    if (m_world.prefs().is_dirty()) {
        auto r = m_world.prefs().flush();
        if (!r) engine::log("settings lost at quit: " + r.error());
    }
}

}  // namespace app
