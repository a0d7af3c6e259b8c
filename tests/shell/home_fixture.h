// A booted game on the real "home" scene, with taps by path and readers for what a level button
// shows (label colour, stars, whether it takes a tap). The level progress statics start as a
// fresh run has them.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "boot_fixture.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/presentation.h"
#include "engine/sprite.h"
#include "shell/home_script.h"
#include "shell/level_map.h"

namespace game::testing {

inline constexpr const char* MAP = "UI Root/Level_prompt_mode1/mode1_panel";

class HomeFixture : public BootFixture {
protected:
    // Each run has the looks (animators, tweens) running on its world.
    void prepare_world() override {
        BootFixture::prepare_world();
        home_script::reset_level_progress();
        looks = std::make_unique<engine::Presentation>(*world);
    }
    void release_world() override {
        BootFixture::release_world();
        looks.reset();
    }
    void finish_world() override {
        BootFixture::finish_world();
        home_script::reset_level_progress();
    }

    // Stores the unlocked levels (and optional stars) before the home scene reads them.
    void given_unlocked(std::initializer_list<int> levels) {
        home_script::UnlockArray unlocks{};
        for (int n : levels) unlocks[static_cast<std::size_t>(n - 1)] = true;
        home_script::write_unlocks(world->prefs(), unlocks);
    }
    void given_unlocked_up_to(int last) {
        home_script::UnlockArray unlocks{};
        for (int n = 1; n <= last; ++n) unlocks[static_cast<std::size_t>(n - 1)] = true;
        home_script::write_unlocks(world->prefs(), unlocks);
    }
    // A returning player past the home tutorial, so the map button takes taps at once.
    void given_tutorial_done() { world->prefs().set_int(home_script::IS_HOME_TUTO_KEY, 0); }

    home_script* home() const {
        engine::Object* root = find("UI Root");
        return root ? root->get_component<home_script>() : nullptr;
    }

    // A touch at the centre of the object's collider; true when the tap landed on it.
    bool tap(const std::string& path) {
        engine::Object* o = world->find(path);
        if (!o) return false;
        auto* col = o->get_component<engine::Collider>();
        if (!col) return false;
        engine::Vec3 c = o->position() + col->center.scaled(o->world_scale());
        float sx = 0, sy = 0;
        world->input().world_to_screen(c, sx, sy);
        world->input().add_touch({0, engine::TouchPhase::Began, sx, sy, 0, 0});
        frame();
        return world->last_tapped() == o;
    }

    static std::string button(int level) { return std::string(MAP) + "/" + LevelMap::button_path(level); }
    engine::Label* level_label(int level) const {
        return find(button(level) + "/level_text")->get_component<engine::Label>();
    }
    engine::Color label_colour(int level) const { return level_label(level)->color(); }
    bool pulsing(int level) const {
        return find(button(level) + "/level_text")->get_component<engine::Animator>()->enabled();
    }
    bool takes_taps(int level) const { return find(button(level))->get_component<engine::Collider>()->enabled(); }
    std::array<std::string, 3> stars(int level) const {
        std::array<std::string, 3> out;
        for (int i = 0; i < 3; ++i)
            out[static_cast<std::size_t>(i)] =
                find(button(level) + "/star" + std::to_string(i + 1))->get_component<engine::Sprite>()->picture();
        return out;
    }
    std::string label_text(const std::string& path) const { return find(path)->get_component<engine::Label>()->text(); }
    // The pages of the map shown now.
    std::set<std::string> pages_shown() const {
        std::set<std::string> out;
        for (int p = 1; p <= LevelMap::PAGE_COUNT; ++p)
            if (shown(std::string(MAP) + "/" + LevelMap::page_name(p))) out.insert(LevelMap::page_name(p));
        return out;
    }

    std::unique_ptr<engine::Presentation> looks;
};

inline constexpr const char* YELLOW = "star_yellow";
inline constexpr const char* BROWN = "star_brown";
inline constexpr const char* GREY = "star_grey";

}  // namespace game::testing
