// The first hospital's dustbin: one queued visit at a time, with its place on its badge, and in
// the first level's tutorial the tap that ends the first tutorial and brings room 12 into play.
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

TEST_F(HospitalDustbinTest, InTheFirstLevelTheTapEndsTheTutorialAndBringsRoom12IntoPlay) {
    struct Case {
        const char* what;
        bool room12_listed_already;
    };
    for (const Case c : {Case{"room 12 dimmed only", false}, Case{"room 12 also listed", true}}) {
        SCOPED_TRACE(c.what);
        fresh_world();
        set_tutorial(1);
        load();
        play_state().all_rooms = {room("room11")};
        if (c.room12_listed_already) play_state().all_rooms.push_back(room("room12"));
        play_state().disable_room = {room("room12")};
        world->time().time_scale = 0;

        tap(DUSTBIN);

        EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 0);
        EXPECT_TRUE(world->prefs().has_key(TutorialFlags::IS_HOSPITAL_TUTORIAL));
        ASSERT_EQ(play_state().all_rooms.size(), 2u) << "room 12 takes part once";
        EXPECT_EQ(play_state().all_rooms[1].get(), room("room12").get());
        EXPECT_TRUE(play_state().disable_room.empty());
        EXPECT_EQ(world->time().time_scale, 1.0f);
        EXPECT_FALSE(shown("tutorial/tut_tapDustbin"));
        EXPECT_EQ(screen_taps_on(), 1);
        EXPECT_EQ(play_state().Food_counter_name_list, (Strings{DUSTBIN}));
    }
    // The tutorial is over: the next visit is an ordinary one.
    play_state().Food_counter_filling_list.clear();
    play_state().Food_counter_name_list.clear();
    tap(DUSTBIN);
    EXPECT_EQ(screen_taps_on(), 1);
    EXPECT_EQ(play_state().Food_counter_name_list, (Strings{DUSTBIN}));
}

TEST_F(HospitalDustbinTest, TheTutorialStepIsTheFirstLevelsAndIsSkippedWhileAVisitIsQueued) {
    set_tutorial(2);
    load();
    play_state().disable_room = {room("room12")};
    tap(DUSTBIN);
    EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 1);
    EXPECT_TRUE(shown("tutorial/tut_tapDustbin"));
    EXPECT_EQ(play_state().disable_room.size(), 1u);
    EXPECT_EQ(screen_taps_on(), 0);

    // A refused tap in level 1 leaves the tutorial where it is.
    home_script::mode1_level_no = 1;
    tap(DUSTBIN);
    EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 1);
    EXPECT_EQ(screen_taps_on(), 0);
}

}  // namespace
}  // namespace game::testing
