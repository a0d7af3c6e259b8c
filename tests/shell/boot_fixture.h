// A world that boots the real "engine" scene from scenes/, with a scripted Android plug-in and
// every static of the start-up, the loading bar and the ad manager as a fresh run has them.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "ads/ad_engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "platform/fake_android_bridge.h"
#include "platform/main_thread_queue.h"
#include "platform/services.h"
#include "shell/application_control.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"
#include "support/world_fixture.h"

namespace game::testing {

constexpr double STEP = 1.0 / 60;

inline std::filesystem::path source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

class BootFixture : public WorldFixture {
protected:
    // The fakes stand in for the platform once per test; each world (a test's, or the next run's
    // from fresh_world()) starts with fresh statics.
    void SetUp() override {
        engine::clear_log();
        reset_run();
        m_saved_services = platform::services();
        platform::services().android = &bridge;
        platform::services().main_queue = &queue;
        // As the program does: the plug-in's call-backs go to "Engine" by name.
        bridge.set_callback_sink([this](const std::string& method, const std::string& arg) {
            if (engine::Object* e = world ? world->find("Engine") : nullptr) e->send_message(method, arg);
        });
        WorldFixture::SetUp();
    }
    void prepare_world() override {
        WorldFixture::prepare_world();
        world->set_scenes_dir(source_root() / "scenes");
        reset_run();
    }
    void finish_world() override {
        WorldFixture::finish_world();
        reset_run();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        platform::services() = m_saved_services;
    }
    static void reset_run() {
        tarvex_engine::reset_statics();
        loadingScript::reset_statics();
        AdEngine::reset_statics();
        SoundHandler::reset_flags();
        ApplicationControl::reset();
    }

    // A run whose consent was given earlier, with the story seen or not.
    void given_returning_player(bool story_seen = true) {
        world->prefs().set_int("PrivacyAccepted", 1);
        world->prefs().set_int("story_entry", story_seen ? 1 : 0);
    }
    void boot() { ASSERT_TRUE(world->load_scene_now("engine").ok()) << world->last_scene_error(); }
    // Boots a returning player and lets the first switch finish in "home".
    void boot_to_home() {
        given_returning_player();
        boot();
        run_until_scene("home", 3.0);
        ASSERT_EQ(world->scene_name(), "home");
        frame();  // the home scene starts and hides the panel
    }

    void frame(double dt = STEP) {
        queue.run_pending();
        world->step(dt);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void run(double seconds) { frames(static_cast<int>(std::llround(seconds / STEP))); }
    // Frames of the fixed step until `scene` is open; the seconds it took (or `limit`).
    double run_until_scene(const std::string& scene, double limit) {
        double t = 0;
        while (world->scene_name() != scene && t < limit) {
            frame();
            t += STEP;
        }
        return t;
    }

    engine::Object* find(const std::string& path) const { return world->find_any(path); }
    bool shown(const std::string& path) const {
        engine::Object* o = find(path);
        return o && o->active_in_hierarchy();
    }
    tarvex_engine* startup() const {
        engine::Object* e = find("Engine");
        return e ? e->get_component<tarvex_engine>() : nullptr;
    }
    loadingScript* bar() const {
        engine::Object* r = find("Loading_root");
        return r ? r->get_component<loadingScript>() : nullptr;
    }
    int plugin_calls(const std::string& method) const {
        int n = 0;
        for (const auto& c : bridge.calls())
            if (c.rfind(method + "(", 0) == 0) ++n;
        return n;
    }
    bool logged(const std::string& text) const {
        for (const auto& l : engine::log_lines())
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    platform::MainThreadQueue queue;
    platform::FakeAndroidBridge bridge{queue};

private:
    platform::Services m_saved_services;
};

}  // namespace game::testing
