// The exit button of a second-hospital room interior.
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "hud/hospital2_exit_alert.h"
#include "hud/ui_objects.h"
#include "hud_scene.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

// Puts an open room interior on top of the loaded level, with just the objects the exit button
// deals with. The objects' names matter, since the tests look them up by path.
class ExitAlertTest : public HudScene<Hospital2_UIManager> {
protected:
    static constexpr const char* STATION = "floor_Counters/Food1";
    static constexpr const char* INSIDE = "room_interior/room_interior_11/room_inside";

    // Loads the level with room 11's interior open and the hall's taps off under it.
    void open_interior(LevelSetup setup = {}) {
        load(setup);
        engine::Object* interiors = world->create_object("room_interior");
        engine::Object* interior = world->create_object("room_interior_11", interiors);
        engine::Object* inside = world->create_object("room_inside", interior);
        engine::Object* exit = world->create_object("Exit_Btn", inside);
        engine::Object* alert = world->create_object("Alert", exit);
        alert->add_component<engine::Animator>();
        exit_alert = exit->add_component<Hospital2_ExitAlert>();
        // Set before the step below, so the button already knows its room when it starts.
        exit_alert->Room_Interior = engine::ObjectRef(interior);
        step();  // the exit button starts
        // These three lines put the level by hand into the state of an open room: the manager
        // knows the room, and the hall's colliders are off.
        customers().is_interior = true;
        customers().Active_Room_interior = engine::ObjectRef(interior);
        screen().set_counter_collider_false();
    }

    Hospital2_customer_manager& customers() { return *screen().cust_mang_obj.get(); }

    Hospital2_ExitAlert* exit_alert = nullptr;
};

TEST_F(ExitAlertTest, TapClosesTheInteriorAndGivesTheHallItsTapsBack) {
    open_interior();
    exit_alert->on_tap();
    // No frame is run after the tap, so the room closes and the hall's colliders come back within
    // on_tap() itself.
    EXPECT_FALSE(shown(INSIDE));
    EXPECT_FALSE(customers().is_interior);
    EXPECT_EQ(customers().Active_Room_interior.get(), nullptr);
    EXPECT_TRUE(collider_on(STATION));
    EXPECT_TRUE(SoundHandler::isButtonClick);
}

TEST_F(ExitAlertTest, DoesNothingOnceTheLevelHasEnded) {
    open_interior();
    Hospital2_UIManager::is_game_over = true;
    // The flag is static and may still be set from an earlier tap, so it is cleared to make the
    // last check mean something.
    SoundHandler::isButtonClick = false;
    exit_alert->on_tap();
    EXPECT_TRUE(shown(INSIDE));
    EXPECT_TRUE(customers().is_interior);
    EXPECT_NE(customers().Active_Room_interior.get(), nullptr);
    EXPECT_FALSE(collider_on(STATION));
    EXPECT_FALSE(SoundHandler::isButtonClick);
}

TEST_F(ExitAlertTest, InTheTutorialTheExitReleasesTimeAndKeepsTheHallBlocked) {
    open_interior({.level = 1, .tutorial = true});
    // The panel is made after the button has started, so the tap has to find it at that time. It
    // carries the same number as the room.
    engine::Object* exit_panel = world->create_object("tut_11", find("tutorial"));
    // The alert runs on unscaled time, so it keeps moving while the tutorial holds the time scale
    // at 0.
    EXPECT_EQ(find("room_interior/room_interior_11/room_inside/Exit_Btn/Alert")->get_component<engine::Animator>()->update_mode(),
              engine::AnimatorUpdateMode::Unscaled);
    world->time().time_scale = 0;
    exit_alert->on_tap();
    EXPECT_EQ(world->time().time_scale, 1.0f);
    EXPECT_FALSE(exit_panel->active_self());
    // The difference from the ordinary exit: the room closes and time runs again, but the hall's
    // stations stay off.
    EXPECT_FALSE(collider_on(STATION));
    EXPECT_FALSE(customers().is_interior);
}

}  // namespace
}  // namespace game::testing
