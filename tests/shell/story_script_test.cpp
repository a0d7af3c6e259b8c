// The story as a new player meets it: the first panel comes in, each tap fades a panel out as
// the next comes in, and leaving it (skip at any panel, or the tap on the last) marks it seen
// and goes home through the loading bar, after which a new run starts at home.
#include <string>

#include "boot_fixture.h"
#include "engine/animator.h"
#include "engine/button.h"
#include "shell/story_script.h"

namespace game::testing {
namespace {

class StoryTest : public BootFixture {
protected:
    // A first run that has accepted the consent and reached the story.
    void boot_to_story() {
        boot();
        frames(2);
        find("PrivacyPolicy_Prompt/Panel/accept_btn")->get_component<engine::Button>()->press();
        run_until_scene("story", 3.0);
        ASSERT_EQ(world->scene_name(), "story");
        frame();  // the story starts
    }
    static std::string panel(int k) { return "Story/panel" + std::to_string(k); }
    std::string state(int k) const { return find(panel(k))->get_component<engine::Animator>()->current_state(); }
    void press(const std::string& path) { find(path)->get_component<engine::Button>()->press(); }
    int panels_shown() const {
        int n = 0;
        for (int k = 1; k <= 7; ++k) n += shown(panel(k)) ? 1 : 0;
        return n;
    }
    // Where a run that left the story ends up, and what the next run opens.
    void expect_story_left_for_home() {
        EXPECT_EQ(world->prefs().get_int("story_entry"), 1);
        EXPECT_EQ(tarvex_engine::scene_load_name, "home");
        run_until_scene("home", 3.0);
        EXPECT_EQ(world->scene_name(), "home");

        auto saved = world->prefs().snapshot();
        fresh_world();
        world->prefs().restore(saved);
        boot();
        run_until_scene("home", 3.0);
        EXPECT_EQ(world->scene_name(), "home") << "the next run starts at home";
    }
};

TEST_F(StoryTest, TheFirstPanelComesInWhenTheStoryStarts) {
    boot_to_story();
    EXPECT_FALSE(shown("Loading_root/LoadingPanel"));
    EXPECT_EQ(panels_shown(), 1);
    EXPECT_TRUE(shown(panel(1)));
    EXPECT_EQ(state(1), "start1");
    EXPECT_EQ(world->prefs().get_int("story_entry", -1), 0);
}

TEST_F(StoryTest, SkippingAtTheFirstPanelMarksTheStorySeenAndGoesHome) {
    boot_to_story();
    press("Story/skip_btn");
    expect_story_left_for_home();
}

TEST_F(StoryTest, TappingThroughEveryPanelEndsAsSkippingDoes) {
    boot_to_story();
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        press(panel(k));
        EXPECT_EQ(state(k), "exit");
        EXPECT_TRUE(shown(panel(k + 1)));
        EXPECT_EQ(state(k + 1), "start" + std::to_string(k + 1));
        run(0.45);
        EXPECT_TRUE(shown(panel(k))) << "still fading out";
        run(0.1);
        EXPECT_FALSE(shown(panel(k)));
        EXPECT_EQ(panels_shown(), 1);
        EXPECT_TRUE(tarvex_engine::scene_load_name.empty()) << "the story goes on";
    }
    press(panel(7));
    expect_story_left_for_home();
}

TEST_F(StoryTest, QuickTapsLandOnTheNewestPanel) {
    boot_to_story();
    press(panel(1));
    frame();
    // Panel 1 is still fading out; the panel in front of it takes the next tap.
    engine::Object* p2 = find(panel(2));
    engine::Vec3 c = p2->position();
    float sx = 0, sy = 0;
    world->input().world_to_screen(c, sx, sy);
    world->input().add_touch({0, engine::TouchPhase::Began, sx, sy, 0, 0});
    frame();
    EXPECT_EQ(world->last_tapped(), p2);
    EXPECT_TRUE(shown(panel(3)));
    run(0.6);
    EXPECT_EQ(panels_shown(), 1);
}

TEST_F(StoryTest, ASecondSkipDuringTheSwitchOpensHomeOnce) {
    boot_to_story();
    press("Story/skip_btn");
    run(0.5);
    press(panel(1));
    press("Story/skip_btn");
    run_until_scene("home", 3.0);
    EXPECT_EQ(world->scene_name(), "home");
    run(2);
    EXPECT_EQ(world->scene_name(), "home");
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
}

}  // namespace
}  // namespace game::testing
