// The first hospital's dustbin: one queued visit at a time, with its place on its badge, and in
// the first level's tutorial the tap at its pointer that lets the game go on and brings room 12
// into play.
#include "level/hospital_dustbin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital_stations_scene.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

class HospitalDustbinTest : public HospitalStationsScene {
protected:
    Hospital_dustbin& dustbin() { return *world->find(DUSTBIN)->get_component<Hospital_dustbin>(); }
};

TEST_F(HospitalDustbinTest, TappingTwiceBeforeTheNurseComesQueuesOneVisit) {
    load();
    EXPECT_EQ(dustbin().counter_name, DUSTBIN);
    EXPECT_FALSE(shown(std::string(DUSTBIN) + "/order_img"));
    play_state().Food_counter_filling_list = {"11"};
    play_state().Food_counter_name_list = {"room11"};

    tap(DUSTBIN);
    tap(DUSTBIN);

    EXPECT_EQ(play_state().Food_counter_filling_list, (Strings{"11", "40"}));
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{"room11", DUSTBIN}));
    EXPECT_TRUE(shown(std::string(DUSTBIN) + "/order_img"));
    EXPECT_TRUE(shown(std::string(DUSTBIN) + "/orderNumber"));
    EXPECT_EQ(badge(DUSTBIN), "2") << "the queue's length at the moment of the tap";
    EXPECT_EQ(nurse_starts(), 1);
}

TEST_F(HospitalDustbinTest, AVisitCanBeQueuedAgainOnceThePreviousOneLeftTheQueue) {
    load();
    tap(DUSTBIN);
    play_state().Food_counter_filling_list.clear();
    play_state().Food_counter_name_list.clear();
    tap(DUSTBIN);
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{DUSTBIN}));
    EXPECT_EQ(badge(DUSTBIN), "1");
    EXPECT_EQ(nurse_starts(), 2);
}

// The first level's tutorial holds the game at the dustbin's pointer when the first garbage
// comes; the dustbin's tap then lets time run, opens the hall and brings room 12 into play, and
// leaves "isHospitalTutorial" for the thank-you and the level-21 soup steps.
TEST_F(HospitalDustbinTest, AtItsPointerInTheFirstLevelsTutorialTheTapLetsTheGameGoOn) {
    struct Case {
        const char* what;
        bool room12_listed_already;
    };
    for (const Case c : {Case{"room 12 dimmed only", false}, Case{"room 12 also listed", true}}) {
        SCOPED_TRACE(c.what);
        fresh_world();
        set_tutorial(1);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
        load();
        play_state().all_rooms = {room("room11")};
        if (c.room12_listed_already) play_state().all_rooms.push_back(room("room12"));
        play_state().disable_room = {room("room12")};
        world->time().time_scale = 0;
        ASSERT_TRUE(shown("tutorial/tut_tapDustbin"));

        tap(DUSTBIN);

        EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 1);
        EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1), 1);
        ASSERT_EQ(play_state().all_rooms.size(), 2u) << "room 12 takes part once";
        EXPECT_EQ(play_state().all_rooms[1].get(), room("room12").get());
        EXPECT_TRUE(play_state().disable_room.empty());
        EXPECT_EQ(world->time().time_scale, 1.0f);
        EXPECT_FALSE(shown("tutorial/tut_tapDustbin"));
        EXPECT_EQ(screen_taps_on(), 1);
        EXPECT_EQ(play_state().Food_counter_name_list, (Strings{DUSTBIN}));
    }
    // The pointer is down: the next visit is an ordinary one, whatever holds the time then.
    play_state().Food_counter_filling_list.clear();
    play_state().Food_counter_name_list.clear();
    world->time().time_scale = 0;
    tap(DUSTBIN);
    EXPECT_EQ(screen_taps_on(), 1);
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{DUSTBIN}));
}

TEST_F(HospitalDustbinTest, ElsewhereTheTapIsAnOrdinaryVisit) {
    struct Case {
        const char* what;
        int level;
        int first_level_flag;  // "is_tuto_Level_1"
        bool pointer_shown;
    };
    for (const Case c : {Case{"level 2 in the hospital's tutorial", 2, 1, true},
                         Case{"level 1 played again after its thank-you", 1, 0, true},
                         Case{"the first level's tutorial before its pointer", 1, 1, false}}) {
        SCOPED_TRACE(c.what);
        fresh_world();
        set_tutorial(c.level);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, c.first_level_flag);
        load();
        world->find_any("tutorial/tut_tapDustbin")->set_active(c.pointer_shown);
        play_state().disable_room = {room("room12")};
        world->time().time_scale = 0;
        tap(DUSTBIN);
        EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 1);
        EXPECT_EQ(shown("tutorial/tut_tapDustbin"), c.pointer_shown);
        EXPECT_EQ(play_state().disable_room.size(), 1u);
        EXPECT_EQ(screen_taps_on(), 0);
        EXPECT_EQ(world->time().time_scale, 0.0f);
        EXPECT_EQ(play_state().Food_counter_name_list, (Strings{DUSTBIN}));
    }

    // A refused tap at the pointer leaves the tutorial where it is.
    home_script::mode1_level_no = 1;
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    world->find_any("tutorial/tut_tapDustbin")->set_active(true);
    tap(DUSTBIN);
    EXPECT_TRUE(shown("tutorial/tut_tapDustbin"));
    EXPECT_EQ(screen_taps_on(), 0);
}

}  // namespace
}  // namespace game::testing
