// The level prompts in the second hospital's real level scene: its buttons reach them.
#include <gtest/gtest.h>

#include "hospital2_screen_scene.h"
#include "hud/hospital2_level_prompts.h"
#include "hud/hospital2_ui_manager.h"

namespace game::testing {
namespace {

// Every path used here is looked up in the scene that the base loads, so a renamed object in that
// scene breaks these tests.
class Hospital2LevelPromptsScene : public Hospital2ScreenScene {
protected:
    // False covers a missing object as well as one under an inactive parent. That is why the pause
    // panel is first checked as shown at the same path before it is checked as hidden.
    bool shown(const std::string& path) const {
        engine::Object* o = world->find_any(path);
        return o && o->active_in_hierarchy();
    }
};

TEST_F(Hospital2LevelPromptsScene, PauseButtonAndResumeButtonPauseAndResume) {
    load();
    ASSERT_NE(world->find("UI Root")->get_component<Hospital2LevelPrompts>(), nullptr);
    world->step(FRAME * 60);  // the pause button has popped in
    tap("UI Root/pause_btn");
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_TRUE(shown("UI Root/pause_panel"));
    tap("UI Root/pause_panel/Panel/resume");
    EXPECT_EQ(world->time().time_scale, 1.0f);
    EXPECT_FALSE(shown("UI Root/pause_panel"));
}

TEST_F(Hospital2LevelPromptsScene, TappingStarFourThenStarTwoLeavesTwoLit) {
    load();
    // The prompt is opened by hand because tap() accepts only active objects. The touch blocker
    // goes up as well, so the stars must take their taps with it showing.
    world->find_any("UI Root/rate_us_prompt_new")->set_active(true);
    world->find_any("UI Root/sprite_no_touch")->set_active(true);
    tap("UI Root/rate_us_prompt_new/Panel/4");
    tap("UI Root/rate_us_prompt_new/Panel/2");
    int lit = 0;
    for (int n = 1; n <= 5; ++n) lit += shown("UI Root/rate_us_prompt_new/Panel/" + std::to_string(n) + "/fill") ? 1 : 0;
    // The tap on 4 lights four stars and the tap on 2 must put out 3 and 4 again, so a count of 4
    // here means stars are only ever lit.
    EXPECT_EQ(lit, 2);
    EXPECT_TRUE(shown("UI Root/rate_us_prompt_new/Panel/2/fill"));
}

}  // namespace
}  // namespace game::testing
