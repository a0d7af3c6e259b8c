// The doctor's route builder: the route for every pair of his places, the immediate arrival at
// his own place, the start from the table, and the task queue's order badges as tasks pop.
#include "staff/hospital2_doctorway_point_holder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doctor_interior_fixture.h"

namespace game::testing {
namespace {

using DoctorRouteBuilder = DoctorInterior;

// One row is one walk: the name the route can be called by, the codes of the places it joins, and
// the waypoint numbers in walking order. In every row the first number equals from and the last
// equals to, so a place code is also the number of the waypoint where he stands there.
struct RouteCase {
    const char* operation;
    int from;
    int to;
    std::vector<int> points;
};

// The room's routes, as the doctor must walk them.
const std::vector<RouteCase> ROUTES = {
    {"Add_Waypoint_Leftchair_to_Bed", 10, 30, {10, 9, 8, 4, 19, 29, 30}},
    {"Add_Waypoint_Leftchair_to_Medi_self", 10, 40, {10, 9, 8, 39, 40}},
    {"Add_Waypoint_Leftchair_to_Table", 10, 1, {10, 9, 8, 4, 3, 2, 1}},
    {"Add_Waypoint_Leftchair_to_Rightchair", 10, 20, {10, 9, 8, 4, 19, 20}},
    {"Add_Waypoint_Leftchair_to_waiting", 10, 50, {10, 9, 8, 4, 50}},
    {"Add_Waypoint_Rightchair_to_Bed", 20, 30, {20, 19, 29, 30}},
    {"Add_Waypoint_Rightchair_to_Medi_self", 20, 40, {20, 19, 4, 39, 40}},
    {"Add_Waypoint_Rightchair_to_Table", 20, 1, {20, 19, 3, 2, 1}},
    {"Add_Waypoint_Rightchair_to_Leftchair", 20, 10, {20, 19, 4, 8, 9, 10}},
    {"Add_Waypoint_Rightchair_to_waiting", 20, 50, {20, 19, 4, 50}},
    {"Add_Waypoint_Bed_to_Table", 30, 1, {30, 29, 19, 3, 2, 1}},
    {"Add_Waypoint_Bed_to_Medi_self", 30, 40, {30, 29, 19, 4, 39, 40}},
    {"Add_Waypoint_Bed_to_Rightchair", 30, 20, {30, 29, 19, 20}},
    {"Add_Waypoint_Bed_to_Leftchair", 30, 10, {30, 29, 19, 4, 8, 9, 10}},
    {"Add_Waypoint_Bed_to_waiting", 30, 50, {30, 29, 19, 4, 50}},
    {"Add_Waypoint_table_to_Medi_self", 1, 40, {1, 2, 3, 40}},
    {"Add_Waypoint_table_to_Leftchair", 1, 10, {1, 2, 3, 4, 8, 9, 10}},
    {"Add_Waypoint_table_to_Rightchair", 1, 20, {1, 2, 3, 19, 20}},
    {"Add_Waypoint_table_to_Bed", 1, 30, {1, 2, 3, 19, 29, 30}},
    {"Add_Waypoint_Table_to_waiting", 1, 50, {1, 2, 3, 4, 50}},
    {"Add_Waypoint_Medi_self_to_Table", 40, 1, {40, 3, 2, 1}},
    {"Add_Waypoint_Medi_self_to_Leftchair", 40, 10, {40, 39, 8, 9, 10}},
    {"Add_Waypoint_Medi_self_to_Rightchair", 40, 20, {40, 39, 4, 19, 20}},
    {"Add_Waypoint_Medi_self_to_Bed", 40, 30, {40, 39, 4, 19, 29, 30}},
    {"Add_Waypoint_Medi_self_to_waiting", 40, 50, {40, 39, 4, 50}},
    {"Add_Waypoint_waiting_to_Leftchair", 50, 10, {50, 4, 8, 9, 10}},
    {"Add_Waypoint_waiting_to_Rightchair", 50, 20, {50, 4, 19, 20}},
    {"Add_Waypoint_waiting_to_Bed", 50, 30, {50, 4, 19, 29, 30}},
    {"Add_Waypoint_waiting_to_Medi_self", 50, 40, {50, 4, 39, 40}},
    {"Add_Waypoint_waiting_to_Table", 50, 1, {50, 4, 3, 2, 1}},
};

// Turns numbers into waypoint object names, so {10, 9} becomes "waypoint_room1 10",
// "waypoint_room1 9". Order is kept, which lets one vector comparison with route_names() check
// both the choice of points and their sequence.
std::vector<std::string> point_names(const std::vector<int>& numbers) {
    std::vector<std::string> out;
    for (int n : numbers) out.push_back("waypoint_room1 " + std::to_string(n));
    return out;
}

// Walks the table twice per row, once letting the builder choose from the codes and once calling
// the route by name, and expects the same outcome both ways.
TEST_F(DoctorRouteBuilder, EveryPairOfPlacesHasItsRouteChosenByCodeAndCallableByName) {
    // Six places (1, 10, 20, 30, 40, 50) with five others each give 30 ordered pairs. Without this
    // count, a row dropped from the table would go unnoticed.
    ASSERT_EQ(ROUTES.size(), 30u);
    for (const RouteCase& c : ROUTES) {
        SCOPED_TRACE(c.operation);
        for (bool by_name : {false, true}) {
            // All 60 passes share one world, so what the last pass left must be cleared first. A
            // moving flag still set would make the later check pass even if nothing started.
            walker->isStartMoving = false;
            holder->waypoints.clear();
            doctor->current_pos = c.from;
            // By codes the destination starts at 0, which is no place, so the check below passes
            // only if the builder took it from the queue. A call by name gets it set beforehand.
            doctor->destination_pos = by_name ? c.to : 0;
            doctor->Food_counter_filling_list = {"task"};
            doctor->Food_counter_name_list = {"task"};
            doctor->destination_pos_list = {c.to};
            if (by_name)
                ASSERT_TRUE(holder->call(c.operation));
            else
                holder->Room_Interior_Doctor();
            EXPECT_EQ(route_names(), point_names(c.points)) << (by_name ? "by name" : "by codes");
            EXPECT_TRUE(walker->isStartMoving);
            EXPECT_EQ(walker->currentWaypoint, 0);
            // From 0 this has to become the code at the front of destination_pos_list.
            EXPECT_EQ(doctor->destination_pos, c.to);
            // The front task stays queued until he arrives.
            EXPECT_EQ(doctor->destination_pos_list, std::vector<int>{c.to});
            EXPECT_TRUE(shown("doctor/walk"));
            EXPECT_FALSE(shown("doctor/Dr_sitting"));
        }
    }
}

// A start code that matches no route must leave both the walker and the queue as they were.
TEST_F(DoctorRouteBuilder, ACodeThatIsNoPlaceStartsNothingAndKeepsTheTask) {
    // Waypoint 3 lies on several routes but is not the start of one. The queued 10 is a valid
    // destination, so it is the start alone that finds no match.
    doctor->current_pos = 3;
    doctor->Food_counter_filling_list = {"10"};
    doctor->Food_counter_name_list = {"10"};
    doctor->destination_pos_list = {10};
    holder->click_on_item();
    EXPECT_FALSE(walker->isStartMoving);
    EXPECT_TRUE(holder->waypoints.empty());
    EXPECT_EQ(doctor->destination_pos_list, std::vector<int>{10});
    EXPECT_EQ(doctor->current_pos, 3);
}

// With start and destination equal there is no route to build, so the arrival must run inside the
// tap: figure, facing, badge and queue all change with no frame stepped.
TEST_F(DoctorRouteBuilder, TheSamePlaceIsReachedAtOnceWithoutAWalk) {
    struct Case {
        int place;
        const char* figure;  // the figure shown on arrival
        float facing;
    };
    // Only the left chair faces 1; the other four places face -1. The rows run in one world, and
    // the checks after the loop rely on 50 being last.
    for (const Case& c : {Case{10, "doctor/Side_idle", 1}, Case{20, "doctor/Side_idle", -1},
                          Case{30, "doctor/Back_idle", -1}, Case{40, "doctor/Back_idle", -1},
                          Case{50, "doctor/walk", -1}}) {
        SCOPED_TRACE(c.place);
        // A position set by hand and compared after the arrival and again one frame later, so
        // being moved to the place's own point would show.
        const engine::Vec3 at{7, 7, 0};
        body->set_position(at);
        doctor->current_pos = c.place;
        doctor->Food_counter_filling_list.clear();
        doctor->Food_counter_name_list.clear();
        doctor->destination_pos_list.clear();
        // Each kind of place is reached through its own entry. Shelf "11" belongs to place 40, so
        // the code to compare is 40 while the task and its badge go by the shelf's number.
        if (c.place == 50)
            doctor->Doctor_Idle();  // nothing queued: his own walk to the waiting spot
        else if (c.place == 40)
            tap_shelf("11");
        else
            tap(std::to_string(c.place));
        // All within the tap: no route, no walk, the task popped.
        EXPECT_FALSE(walker->isStartMoving);
        EXPECT_TRUE(holder->waypoints.empty());
        EXPECT_EQ(body->position(), at);
        EXPECT_EQ(doctor->current_pos, c.place);
        EXPECT_TRUE(doctor->Food_counter_filling_list.empty());
        EXPECT_TRUE(doctor->destination_pos_list.empty());
        EXPECT_TRUE(shown(c.figure));
        EXPECT_EQ(body->local_scale().x, c.facing);
        // The waiting spot is left out because its task has no badge. A shelf's badge sits under
        // its own path, "upgrade_1/11", not under the place code.
        if (c.place != 50) EXPECT_FALSE(badge_shown(c.place == 40 ? "upgrade_1/11" : std::to_string(c.place)));
        // One more frame shows that no walk was merely put off until the next update.
        world->step(DT);
        EXPECT_EQ(body->position(), at);
    }
    // At the waiting spot he shows the same "doctor/walk" figure as when walking, so only the clip
    // tells that he is standing.
    EXPECT_EQ(walk_clip(), "Doctor_Front_Idle");
    // The shelf's immediate arrival was a pick-up.
    EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food11"});
}

TEST_F(DoctorRouteBuilder, TheFirstWalkLeavesTheTableFromItsPoint) {
    // Guards the next check: if he already stood on point 1, finding him there after the tap would
    // prove nothing.
    ASSERT_NE(body->position(), point(1));
    tap("20");
    // The tap itself puts him on the route's first point, before any frame runs.
    EXPECT_EQ(body->position(), point(1));
    EXPECT_EQ(walker->targetPosition, point(1));
    world->step(DT);
    // Point 1 counted as reached where he stood; he heads down to point 2.
    EXPECT_EQ(body->position().x, 0.0f);
    EXPECT_LT(body->position().y, point(1).y);
    walk_until_still();
    EXPECT_EQ(body->position(), point(20));
    EXPECT_EQ(doctor->current_pos, 20);
    EXPECT_TRUE(shown("doctor/Side_idle"));
    EXPECT_FALSE(badge_shown("20"));
}

// Two tasks are queued while he is at the table; the test follows the chair's badge from 2 to 1 as
// the shelf's task pops.
TEST_F(DoctorRouteBuilder, AShelfThenTheLeftChairRenumbersTheChairsBadge) {
    tap_shelf("11");
    tap("10");
    EXPECT_EQ(badge_digit("upgrade_1/11"), "1");
    EXPECT_EQ(badge_digit("10"), "2");
    EXPECT_EQ(route_names(), point_names({1, 2, 3, 40}));
    // Stops at the arrival itself, before the next walk gets far. The limit of 10 simulated
    // seconds ends the loop if he never arrives, and the assertion after it then fails.
    for (double t = 0; t < 10 && doctor->current_pos != 40; t += DT) world->step(DT);
    ASSERT_EQ(doctor->current_pos, 40);
    EXPECT_FALSE(badge_shown("upgrade_1/11"));
    EXPECT_TRUE(badge_shown("10"));
    EXPECT_EQ(badge_digit("10"), "1");
    EXPECT_EQ(doctor->cart_items, std::vector<std::string>{"Food11"});
    // He goes straight on, by the short cut past the shelves.
    EXPECT_TRUE(walker->isStartMoving);
    EXPECT_EQ(route_names(), point_names({40, 39, 8, 9, 10}));
    walk_until_still();
    EXPECT_EQ(doctor->current_pos, 10);
    EXPECT_EQ(body->position(), point(10));
    EXPECT_FALSE(badge_shown("10"));
    EXPECT_TRUE(doctor->Food_counter_filling_list.empty());
}

// The walk to the waiting spot is a queued task like the others and takes the first place in the
// order, though no badge shows it.
TEST_F(DoctorRouteBuilder, TheWaitingSpotsTaskHasNoBadgeAndTheOthersRenumberFromOne) {
    doctor->Doctor_Idle();
    ASSERT_EQ(doctor->Food_counter_name_list, std::vector<std::string>{"50"});
    EXPECT_EQ(route_names(), point_names({1, 2, 3, 4, 50}));
    tap("10");
    tap_shelf("12");
    // With "50" first in the queue, the chair is second and the shelf third, so the first visible
    // badge reads 2.
    EXPECT_EQ(badge_digit("10"), "2");
    EXPECT_EQ(badge_digit("upgrade_1/12"), "3");
    for (double t = 0; t < 10 && doctor->current_pos != 50; t += DT) world->step(DT);
    ASSERT_EQ(doctor->current_pos, 50);
    EXPECT_EQ(doctor->Food_counter_name_list, (std::vector<std::string>{"10", "12"}));
    EXPECT_TRUE(badge_shown("10"));
    EXPECT_TRUE(badge_shown("upgrade_1/12"));
    EXPECT_EQ(badge_digit("10"), "1");
    EXPECT_EQ(badge_digit("upgrade_1/12"), "2");
    // Popping "50" starts the next task at once: the new route already begins at 50 and leads to
    // the chair.
    EXPECT_EQ(route_names(), point_names({50, 4, 8, 9, 10}));
}

// While he treats, a tap must queue and number its task without starting a walk.
TEST_F(DoctorRouteBuilder, TapsWhileHeTreatsOnlyQueueWithTheirBadge) {
    doctor->Doctor_Activity();
    tap("30");
    EXPECT_FALSE(walker->isStartMoving);
    EXPECT_TRUE(badge_shown("30"));
    EXPECT_EQ(badge_digit("30"), "1");
    // Ending the treatment takes up the queued bed. The same call with an empty queue would send
    // him to the waiting spot instead.
    doctor->Doctor_Idle();
    EXPECT_TRUE(walker->isStartMoving);
    EXPECT_EQ(route_names(), point_names({1, 2, 3, 19, 29, 30}));
}

// Closing the interior must not stop the walk or the popping of tasks; only the renumbering of the
// remaining badges is skipped.
TEST_F(DoctorRouteBuilder, AClosedInteriorsBadgesKeepTheirNumbers) {
    tap("10");
    tap("20");
    tap("30");
    close_interior();
    for (double t = 0; t < 10 && doctor->current_pos != 10; t += DT) world->step(DT);
    ASSERT_EQ(doctor->current_pos, 10);
    // His popped task's badge goes; the others are not found among the shown objects.
    EXPECT_FALSE(badge_shown("10"));
    // The chair at 20 is now first in the queue, yet its badge still reads 2, where an open
    // interior would have shown 1.
    EXPECT_EQ(badge_digit("20"), "2");
    EXPECT_EQ(badge_digit("30"), "3");
}

}  // namespace
}  // namespace game::testing
