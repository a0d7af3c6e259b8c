// The second hospital's in-level screen in the real level scene: its references are wired,
// and a level's end leads through the result image and panel to the next level's switch.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "hospital2_screen_scene.h"
#include "hud/hospital2_ui_manager.h"
#include "level/hospital2_player.h"
#include "shell/loading_script.h"
#include "shell/tarvex_engine.h"

namespace game::testing {
namespace {

// Runs on the real level scene. The screen is looked up afresh on each call, and a reference taken
// from it holds only as long as that scene is loaded.
class Hospital2GameplayScreen : public Hospital2ScreenScene {
protected:
    Hospital2_UIManager& screen() { return *world->find("UI Root")->get_component<Hospital2_UIManager>(); }
};

TEST_F(Hospital2GameplayScreen, TheScreensReferencesAreWired) {
    load();
    Hospital2_UIManager& ui = screen();
    EXPECT_NE(ui.cash_amount_label.get(), nullptr);
    // The list holds pointers to the screen's own references, so what is checked is the wiring
    // itself and not copies of it.
    for (const engine::ObjectRef* ref : {&ui.time_label, &ui.level_comp_prompt, &ui.level_fail_panel, &ui.rate_us_prompt,
                                         &ui.sprite_no_touch, &ui.pause_btn, &ui.money_bg, &ui.time_bg,
                                         &ui.coin_animation, &ui.ICUBonus_coin_animation, &ui.Close_Stand,
                                         &ui.Hospital_Close_prompt, &ui.Player})
        EXPECT_TRUE(*ref);
    EXPECT_NE(ui.level_mag_obj.get(), nullptr);
    EXPECT_NE(ui.cust_mang_obj.get(), nullptr);
    EXPECT_EQ(ui.all_collider_go.size(), 11u);  // four rooms, five counters, two sofas
    EXPECT_EQ(ui.foodCounter.size(), 5u);
    for (const engine::ObjectRef& station : ui.all_collider_go) EXPECT_TRUE(station);
    for (const char* child : {"fail_prompt/no_touch", "comp_prompt1/no_touch", "comp_prompt2/no_touch",
                              "comp_prompt3/no_touch", "excellent_particle/particle_show", "money_bg/gold"})
        EXPECT_NE(world->find_any(std::string("UI Root/") + child), nullptr) << child;
    // Zero in either would mean that the level's values had not reached the screen.
    EXPECT_GT(ui.time_seconds, 0);
    EXPECT_GT(ui.one_star_amount, 0);
}

TEST_F(Hospital2GameplayScreen, ALevelsEndLeadsThroughTheImageAndPanelToTheNextLevel) {
    load();
    Hospital2_UIManager& ui = screen();
    // Exactly the three-star amount, which counts as reaching it and leads to comp_prompt1.
    world->find("Player")->get_component<Hospital2_player>()->player_collect_money = ui.three_star_amount;
    Hospital2_customer_manager::level_com_check = 1;
    ui.patient_left();
    engine::Object* image = world->find_any("UI Root/comp_prompt1");
    ASSERT_TRUE(image->active_self());
    run(0.3);
    // The tap goes to the image's touch layer. It hides the image and opens the panel with the
    // button for the next level.
    tap(*world->find_any("UI Root/comp_prompt1/no_touch"));
    EXPECT_FALSE(image->active_self());
    engine::Object* next = world->find_any("UI Root/level_complete_panel/Panel/next_level");
    ASSERT_TRUE(next->active_in_hierarchy());
    // This tap leaves the level, so the checks after it read only static values and the world's
    // scene name, and no longer use ui, image or next.
    tap(*next);
    EXPECT_EQ(tarvex_engine::scene_load_name, "Hospital_Mode2_Store");
    EXPECT_TRUE(loadingScript::loading_bar_anim);
    // The switch goes through a scene in between. The store is named as the scene to load but
    // isn't loaded yet.
    EXPECT_EQ(world->scene_name(), "blank_scene_switch");
}

}  // namespace
}  // namespace game::testing
