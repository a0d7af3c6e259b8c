// A world that opens the real upgrade scenes from scenes/, with a persistent "Engine" that
// carries both hospitals' level managers and timer keepers as the boot scene does, and taps
// that land where a player's finger would (the frontmost enabled collider).
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "progression/hospital2_store.h"
#include "progression/hospital_store.h"
#include "progression/upgrade_detail.h"
#include "progression/upgrade_screen.h"
#include "shell/home_script.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"
#include "support/world_fixture.h"

namespace game::testing {

constexpr double STEP = 1.0 / 60;
constexpr const char* STORE2 = "Hospital_Mode2_Store";
constexpr const char* STORE1 = "lunvek_store";

inline std::filesystem::path source_root() {
    if (const char* r = std::getenv("WARDSHIFT_ROOT")) return r;
    return WARDSHIFT_SOURCE_DIR;
}

class UpgradeSceneFixture : public WorldFixture {
protected:
    void SetUp() override {
        engine::clear_log();
        WorldFixture::SetUp();
    }
    // Each world (a test's, or a table row's from fresh_world()) has fresh statics and the
    // persistent "Engine".
    void prepare_world() override {
        WorldFixture::prepare_world();
        reset_statics();
        world->set_scenes_dir(source_root() / "scenes");
        create_engine();
    }
    void finish_world() override {
        WorldFixture::finish_world();
        reset_statics();
    }
    // The persistent "Engine" with both hospitals' level managers and timer keepers.
    engine::Object* create_engine() {
        engine::Object* e = world->create_object("Engine");
        e->add_component<Hospital_store>();
        e->add_component<Hospital2_store>();
        e->add_component<Hospital_Level_manager_lunvek>();
        e->add_component<Hospital2_level_manager>();
        e->dont_destroy_on_load();
        return e;
    }
    static void reset_statics() {
        SoundHandler::reset_flags();
        loadingScript::reset_statics();
        tarvex_engine::reset_statics();
        home_script::mode1_level_no = 1;
    }

    engine::SettingsStore& prefs() { return world->prefs(); }
    Hospital2_store* keeper2() const { return world->find("Engine")->get_component<Hospital2_store>(); }

    // A player past the first level's tutorial with this many coins.
    void given_coins(int coins) {
        prefs().set_int("Total_money", coins);
        prefs().set_int("Total_gem", 10);
        prefs().set_int("Total_energy", 15);
        if (!prefs().has_key("language_select")) prefs().set_string("language_select", "english");
        prefs().set_int("isHospitalTutorial", 0);
        prefs().set_int("is_tuto_Level_1", 0);
    }
    // The first run: the start-up has written the tutorial flags.
    void given_first_run() {
        given_coins(5000);
        for (const char* flag : FIRST_RUN_TUTORIAL_KEYS) prefs().set_int(flag, 1);
    }

    // Opens an upgrade scene for `level` and runs its first frame (the starts).
    void open(const std::string& scene, int level) {
        home_script::mode1_level_no = level;
        auto r = world->load_scene_now(scene);
        ASSERT_TRUE(r.ok()) << r.error();
        frame();
    }
    void frame(double dt = STEP) { world->step(dt); }
    void run(double seconds) {
        for (long i = 0, n = std::lround(seconds / STEP); i < n; ++i) frame();
    }
    // Closes the briefing and waits for its closing animation.
    void close_briefing() {
        tap("UI Root/briefing/Panel/close");
        run(UpgradeScreen::BRIEF_CLOSE + 0.05);
    }

    engine::Object* find(const std::string& path) const { return world->find_any(path); }
    bool shown(const std::string& path) const {
        engine::Object* o = find(path);
        return o && o->active_in_hierarchy();
    }
    std::string text(const std::string& path) const {
        engine::Object* o = find(path);
        auto* l = o ? o->get_component<engine::Label>() : nullptr;
        return l ? l->text() : "<no label at " + path + ">";
    }
    std::string picture(const std::string& path) const {
        engine::Object* o = find(path);
        auto* s = o ? o->get_component<engine::Sprite>() : nullptr;
        return s ? s->picture() : "<no sprite at " + path + ">";
    }
    // The picture a source of the scene's picture library holds.
    std::string library(const std::string& name) const { return picture("pictures/" + name); }
    bool tappable(const std::string& path) const {
        engine::Object* o = find(path);
        auto* c = o ? o->get_component<engine::Collider>() : nullptr;
        return c && c->enabled() && o->active_in_hierarchy();
    }
    static std::string counter(int slot) { return "all_counters/counter" + std::to_string(slot); }
    UpgradeDetail* item(int slot) const {
        engine::Object* o = find(counter(slot));
        return o ? o->get_component<UpgradeDetail>() : nullptr;
    }
    UpgradeScreen* screen() const { return find("UI Root")->get_component<UpgradeScreen>(); }

    // A touch at the centre of the object's collider; returns what it landed on.
    engine::Object* tap(const std::string& path) {
        engine::Object* o = find(path);
        EXPECT_NE(o, nullptr) << path;
        auto* c = o ? o->get_component<engine::Collider>() : nullptr;
        EXPECT_NE(c, nullptr) << path << " has no collider";
        if (!c) return nullptr;
        const engine::Vec3 p = o->position() + c->center.scaled(o->world_scale());
        float x = 0, y = 0;
        world->input().world_to_screen(p, x, y);
        world->input().add_touch({0, engine::TouchPhase::Began, x, y, 0, 0});
        frame();
        return world->last_tapped();
    }
};

}  // namespace game::testing
