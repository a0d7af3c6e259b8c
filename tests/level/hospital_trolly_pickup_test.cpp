// The luggage pieces on the first hospital's trolley carpet: a tap sends the nurse for a piece
// once per level and room, with its place in her queue on its badge, and in the first level's
// tutorial moves the tutorial on to the room.
#include "level/hospital_trolly_pickup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital_stations_scene.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

class HospitalTrollyPickupTest : public HospitalStationsScene {};

TEST_F(HospitalTrollyPickupTest, APieceJoinsTheQueueUnderItsStopWithItsPlaceOnTheBadge) {
    load();
    EXPECT_FALSE(shown("trolly_on_carpet/lugg11/orderNumber"));
    EXPECT_FALSE(shown("trolly_on_carpet/lugg11/order_img"));
    play_state().Food_counter_filling_list = {"1", "11"};
    play_state().Food_counter_name_list = {"Food1", "room11"};

    tap("trolly_on_carpet/lugg11");

    EXPECT_EQ(play_state().Food_counter_filling_list, (Strings{"1", "11", "41"}));
    // The queue names the piece by its stop; the carpet remembers the room's luggage.
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{"Food1", "room11", "lugg41"}));
    EXPECT_EQ(play_state().trolly_carpet_select, (Strings{"lugg11"}));
    EXPECT_TRUE(shown("trolly_on_carpet/lugg11/orderNumber"));
    EXPECT_TRUE(shown("trolly_on_carpet/lugg11/order_img"));
    EXPECT_EQ(badge("trolly_on_carpet/lugg11"), "3");
    EXPECT_EQ(nurse_starts(), 1);
}

TEST_F(HospitalTrollyPickupTest, ARoomsLuggageIsAskedForOncePerLevelEvenAfterTheNurseFetchedIt) {
    load();
    tap("trolly_on_carpet/lugg11");
    tap("trolly_on_carpet/lugg11");
    EXPECT_EQ(play_state().Food_counter_filling_list, (Strings{"41"}));
    // The nurse has been there: the task has left her queue, the room's entry stays.
    play_state().Food_counter_filling_list.clear();
    play_state().Food_counter_name_list.clear();
    tap("trolly_on_carpet/lugg11");
    EXPECT_TRUE(play_state().Food_counter_filling_list.empty());
    EXPECT_EQ(nurse_starts(), 1);

    tap("trolly_on_carpet/lugg12");
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{"lugg42"}));
    EXPECT_EQ(play_state().trolly_carpet_select, (Strings{"lugg11", "lugg12"}));
    EXPECT_EQ(badge("trolly_on_carpet/lugg12"), "1");
}

// The carpet's pointer holds the game in the first level's tutorial; the piece's tap at it lets
// time run and points at the clinic. Without the pointer up the tap is an ordinary one.
TEST_F(HospitalTrollyPickupTest, OnlyTheTapAtTheFirstLevelsPointerMovesOnToTappingTheRoom) {
    struct Case {
        int level;
        bool tutorial_flag;
        bool pointer_shown;
        bool moves_on;
    };
    for (const Case c : {Case{1, true, true, true}, Case{2, true, true, false}, Case{1, false, true, false},
                         Case{1, true, false, false}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.tutorial_flag ? " with" : " without") + " the flag" +
                     (c.pointer_shown ? ", pointer up" : ", no pointer"));
        fresh_world();
        home_script::mode1_level_no = c.level;
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, c.tutorial_flag ? 1 : 0);
        load();
        world->find_any("tutorial/tut_tapLug")->set_active(c.pointer_shown);
        world->time().time_scale = 0;
        // The paused tutorial takes taps through the real-time input.
        tap("trolly_on_carpet/lugg11");
        EXPECT_EQ(play_state().Food_counter_filling_list, (Strings{"41"}));
        EXPECT_EQ(world->time().time_scale, c.moves_on ? 1.0f : 0.0f);
        EXPECT_EQ(shown("tutorial/tut_tapRoom1"), c.moves_on);
        EXPECT_EQ(shown("tutorial/tut_tapLug"), c.pointer_shown && !c.moves_on);
    }
}

TEST_F(HospitalTrollyPickupTest, WithoutAPlayStateRecordATapDoesNothing) {
    load();
    world->find_any("trolly_on_carpet/lugg11")->get_component<Hospital_trolly_pickup>()->ps_obj = {};
    tap("trolly_on_carpet/lugg11");
    EXPECT_FALSE(shown("trolly_on_carpet/lugg11/order_img"));
    EXPECT_EQ(nurse_starts(), 0);
}

}  // namespace
}  // namespace game::testing
