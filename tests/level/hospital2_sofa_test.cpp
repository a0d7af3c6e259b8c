// The second hospital's two request sofas in the level scene: their look by sofa level, the task
// queue with their refusals and badge rule, and the first level's sofa tutorial step.
#include "level/hospital2_sofa.h"

#include <gtest/gtest.h>

#include "hospital2_stations_fixture.h"

namespace game::testing {
namespace {

using SofasScene = Hospital2StationsScene;

// Tests pass these constants around as pointers, and one check below relies on that.
constexpr const char* SOFA30 = "sofa/sofa30";
constexpr const char* SOFA31 = "sofa/sofa31";

TEST_F(SofasScene, SofasTakeTheirNumberAndTheLookOfTheSofaLevel) {
    // Level 0 stands for a player without a stored sofa level: the key is left unwritten, and the
    // sofas are expected to store 1 and show the first look.
    for (int level : {0, 1, 2, 3}) {
        SCOPED_TRACE("sofa level " + std::to_string(level));
        fresh_world();
        if (level) world->prefs().set_int(Hospital2_sofa::SOFA_UPGRADE_KEY, level);
        load_with_levels();
        const int shown = level ? level : 1;
        EXPECT_EQ(world->prefs().get_int(Hospital2_sofa::SOFA_UPGRADE_KEY), shown);
        for (const char* path : {SOFA30, SOFA31}) {
            const auto& sofa = *station(path).get_component<Hospital2_sofa>();
            EXPECT_EQ(sofa.counter_name, station(path).name());
            // This compares addresses, not text. It works because the loop takes its paths from
            // the two constants themselves; a path typed out again or built as a string would need
            // a text comparison.
            EXPECT_EQ(sofa.counter_number, path == SOFA30 ? 30 : 31);
            // Exactly one look may be active. At level 2, "upgrade1" and "upgrade3" must be off
            // and "upgrade2" on.
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(station(path).find_child("upgrade" + std::to_string(k))->active_self(), k == shown)
                    << path << " at level " << level << ", look " << k;
            EXPECT_EQ(badge(path), "");
        }
    }
}

TEST_F(SofasScene, AQueuedSofaIgnoresASecondTapAndKeepsItsPlace) {
    load_with_levels();
    FakeRouteBuilder& nurse = install_route_builder();
    // The destination is a station that isn't tapped here, so the rule that hides the badge of the
    // nurse's own destination stays out of play.
    nurse.destination_point_name = "5";
    tap(SOFA30);
    tap("floor_Counters/Food1");
    tap(SOFA30);
    // The two lists run in parallel: entry 0 is "30" in one and "sofa30" in the other. The
    // repeated tap adds to neither, and of three taps only two start the nurse.
    EXPECT_EQ(player().Food_counter_filling_list, (std::vector<std::string>{"30", "1"}));
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"sofa30", "Food1"}));
    EXPECT_EQ(badge(SOFA30), "1");
    EXPECT_EQ(nurse.click_on_item_calls, 2);
}

TEST_F(SofasScene, WithThreeTasksQueuedASofaShowsBadgeFour) {
    load_with_levels();
    install_route_builder().destination_point_name = "2";
    tap("floor_Counters/Food1");
    tap("floor_Counters/Food2");
    tap(SOFA31);
    tap(SOFA30);
    // A badge shows the place in the queue counted from 1. The taps go Food1, Food2, sofa31,
    // sofa30, so the sofas stand third and fourth whatever their own numbers are.
    EXPECT_EQ(badge(SOFA31), "3");
    EXPECT_EQ(badge(SOFA30), "4");
    EXPECT_EQ(player().Food_counter_filling_list, (std::vector<std::string>{"1", "2", "31", "30"}));
}

TEST_F(SofasScene, TheSofaTheNurseWalksToOrLastWalkedToIsQueuedWithoutABadge) {
    struct Case {
        const char* destination;
        bool badge_shown;
    };
    // Only an exact match hides the badge. "31" is the other sofa, and "3" is merely the beginning
    // of "30", so both leave it visible, as does an empty destination.
    for (const Case& c : {Case{"", true}, Case{"30", false}, Case{"31", true}, Case{"3", true}}) {
        fresh_world();
        load_with_levels();
        FakeRouteBuilder& nurse = install_route_builder();
        nurse.destination_point_name = c.destination;
        tap("floor_Counters/Food1");
        tap(SOFA30);
        SCOPED_TRACE(std::string("nurse's destination \"") + c.destination + "\"");
        EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"Food1", "sofa30"}));
        EXPECT_EQ(badge(SOFA30), c.badge_shown ? "2" : "");
        EXPECT_EQ(badge_text(SOFA30), "2");  // its place is written all the same
        // Hiding the badge doesn't refuse the task: both taps still start the nurse.
        EXPECT_EQ(nurse.click_on_item_calls, 2);
    }
}

TEST_F(SofasScene, AWheelchairTripShutsTheSofas) {
    // The conditional below yields the chosen member itself, so the assignment sets just one of
    // the two flags per round. Either one alone must keep the tap out of the queue.
    for (int flag : {0, 1}) {
        SCOPED_TRACE(flag == 0 ? "pushing the wheelchair" : "wheelchair asked for");
        fresh_world();
        load_with_levels();
        (flag == 0 ? player().is_wheel_chair_Active : player().is_wheel_chair_req) = true;
        tap(SOFA30);
        EXPECT_TRUE(player().Food_counter_filling_list.empty());
        EXPECT_EQ(badge(SOFA30), "");
    }
}

TEST_F(SofasScene, InTheFirstLevelTutorialASofaTapClosesItsStepAndResumesTime) {
    // The tutorial flags go into the settings before loading, so they are in place when the
    // scene's components start.
    set_first_level_tutorial();
    load_with_levels();
    engine::Object* step = world->find("tutorial")->find_child("tut_23");
    step->set_active(true);
    // Time is stopped by hand, as during a tutorial step. The tap calls the components directly
    // and needs no frame to pass, so it works while the scale is 0.
    world->time().time_scale = 0.0f;
    tap(SOFA31);
    EXPECT_FALSE(step->active_self());
    EXPECT_FLOAT_EQ(world->time().time_scale, 1.0f);
    // Closing the step doesn't use up the tap; the sofa is queued as well.
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"sofa31"}));
}

}  // namespace
}  // namespace game::testing
