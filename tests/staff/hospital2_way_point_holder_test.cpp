// The nurse's route builder over a hall built in code: which points each route walks, when it
// refuses to start one, and the order badges after the tasks are popped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nurse_hall_fixture.h"
#include "staff/nurse_route_rules.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Adds the common prefix, so w({"3_2"}) stands for the single point "waypoint 3_2".
Names w(std::initializer_list<const char*> numbers) {
    Names out;
    for (const char* n : numbers) out.push_back(std::string("waypoint ") + n);
    return out;
}

struct RouteCase {
    const char* what;
    Names stations;  // served in this order; the last one's route is checked
    Names route;
    bool up_down;
};

// Each RouteCase becomes a test of its own with a fresh hall, so the stops of one case don't
// affect where she stands in the next.
class NurseRoutes : public NurseHall, public ::testing::WithParamInterface<RouteCase> {
protected:
    // Serves each station as the walker would end its route: built, then popped.
    Names route_to_last(const Names& stations) {
        // The stations before the last one only bring her to a starting place. Tapping while she
        // is idle builds the route, and removing the task clears the walk flag. Without that
        // removal the next tap would just be queued and the old route read again.
        Names last;
        for (const std::string& s : stations) {
            tap(s);
            last = route();
            holder->remove_food_item();
        }
        return last;
    }
};

TEST_P(NurseRoutes, WalksThePointsOfTheRules) {
    const RouteCase& c = GetParam();
    EXPECT_EQ(route_to_last(c.stations), c.route) << c.what;
    // The flag belongs to the last route built. In this table it is true for routes between groups
    // and for the first route through the hub chain, and false within one group or on a first
    // route without the chain.
    EXPECT_EQ(holder->player_move_up_down, c.up_down) << c.what;
    EXPECT_FALSE(holder->init_start);
}

// Expected points may repeat. The first route to Food2 has 1_1 twice, once as the end of the hub
// chain and once as the start of the group. The first route to sofa31 is 31, 30, 31: the group's
// last point, the one before it, then the stop. Coming from bottom2, Food1 is entered straight at
// point 3, while Food2, further along the group, goes through waypoint 0 first.
INSTANTIATE_TEST_SUITE_P(
    Hall, NurseRoutes,
    ::testing::Values(
        RouteCase{"first route into bottom_Left: the hub chain, then the group up to the stop",
                  {"Food2"}, w({"3_2", "6", "5", "4", "1_1", "1_1", "1", "2"}), true},
        RouteCase{"first route into another group: its last point, then back to the stop",
                  {"Food4"}, w({"3_2", "6", "5", "4"}), false},
        RouteCase{"first route to the last point of a group", {"sofa31"}, w({"3_2", "31", "30", "31"}), false},
        RouteCase{"same group upward", {"Food1", "Food3"}, w({"1", "2", "3"}), false},
        RouteCase{"same group downward", {"Food3", "Food1"}, w({"3", "2", "1"}), false},
        RouteCase{"same stop again: a single point", {"Food2", "Food2"}, w({"2"}), false},
        RouteCase{"bottom2 to the first half of bottom_Left: no hub, in from its last point",
                  {"sofa30", "Food1"}, w({"30", "3_3", "3", "2", "1"}), true},
        RouteCase{"bottom2 to the second half of bottom_Left: through waypoint 0",
                  {"sofa30", "Food2"}, w({"30", "3_3", "0", "3", "2"}), true},
        RouteCase{"bottom2 to the first half of bottom_Right: through waypoint 0",
                  {"sofa31", "Food4"}, w({"31", "30", "3_3", "0", "3_1", "4"}), true},
        RouteCase{"bottom2 to the second half of bottom_Right: through waypoint 0",
                  {"sofa30", "Food5"}, w({"30", "3_3", "0", "3_1", "4", "5"}), true},
        RouteCase{"bottom_Left to bottom2 leaves up its group", {"Food2", "sofa30"}, w({"2", "3", "3_3", "30"}), true},
        RouteCase{"bottom_Right to bottom_Left: down, no hub, then up", {"Food4", "Food1"}, w({"4", "3_1", "1_1", "1"}), true}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(NurseHall, RouteStartsTheWalkerAtItsFirstPoint) {
    // A leftover index from an earlier walk. If the builder did not reset it, she would start in
    // the middle of the new route, or past its end.
    Hospital2_wayPointMover::currentWaypoint = 5;
    tap("Food4");
    EXPECT_TRUE(Hospital2_wayPointMover::isStartMoving);
    EXPECT_EQ(Hospital2_wayPointMover::currentWaypoint, 0);
    EXPECT_EQ(Hospital2_wayPointMover::previousWaypoint, 0);
    EXPECT_EQ(holder->destination_point_name, "4");
    EXPECT_EQ(holder->desti_parent_value, "waypoint_holder_bottom_Right");
    // Both are indexes within the group, which runs 3_1, 4, 5 and on to 6. Food4 stops at index 1,
    // and after the last point the route goes from index 2 down to it: 6, 5, 4.
    EXPECT_EQ(holder->dest_start_index, 1);
    EXPECT_EQ(holder->dest_end_index, 2);
}

TEST_F(NurseHall, RefusesWhileWalkingWithAnEmptyQueueOrANineteenQueued) {
    // With nothing queued no walk starts, the route still holds just its starting point and the
    // destination name stays empty.
    holder->click_on_item();  // empty queue
    EXPECT_FALSE(Hospital2_wayPointMover::isStartMoving);
    EXPECT_EQ(route(), w({"3_2"}));
    EXPECT_EQ(holder->destination_point_name, "");

    tap("Food4");
    // Kept as a copy, so it can be compared with the live route after each refused start.
    const Names first = route();
    tap("Food1");  // she walks: only queued
    EXPECT_EQ(route(), first);
    EXPECT_EQ(ps->Food_counter_filling_list, (Names{"4", "1"}));

    // A "19" behind the front blocks the next route as well.
    ps->Food_counter_filling_list.push_back("19");
    ps->Food_counter_name_list.push_back("Food19");
    // Removes Food4, which leaves Food1 in front and "19" behind it. She is idle and has a valid
    // front task, so the refusal can only come from the entry further back.
    holder->remove_food_item();
    holder->click_on_item();
    EXPECT_FALSE(Hospital2_wayPointMover::isStartMoving);
    EXPECT_EQ(route(), first);
    EXPECT_EQ(holder->destination_point_name, "4");
}

TEST_F(NurseHall, BadgesReadOneToNInQueueOrderAfterEachPop) {
    // The first tap starts her walk and the other three are queued behind it, so the badges run
    // from 1 to 4.
    for (const char* s : {"Food1", "Food3", "sofa30", "Food5"}) tap(s);
    EXPECT_EQ(badge("Food1"), "1");
    EXPECT_EQ(badge("Food5"), "4");
    holder->remove_food_item();
    // A served station loses its badge and the rest move up by one: Food5 goes from 4 to 3, then
    // to 2 after the second removal.
    EXPECT_EQ(badge("Food1"), "");
    EXPECT_EQ(badge("Food3"), "1");
    EXPECT_EQ(badge("sofa30"), "2");
    EXPECT_EQ(badge("Food5"), "3");
    // Removing a task renumbers the badges but does not start the next route by itself.
    EXPECT_FALSE(Hospital2_wayPointMover::isStartMoving);
    holder->remove_food_item();
    EXPECT_EQ(badge("Food3"), "");
    EXPECT_EQ(badge("sofa30"), "1");
    EXPECT_EQ(badge("Food5"), "2");
}

// The first hospital's hub table, column by column.
struct HubCase {
    // One lookup: the group she leaves, the group she enters, where the stop lies in it, and the
    // points to walk between the two.
    const char* from;
    const char* to;
    StopHalf where;
    Names hubs;
};

TEST(NurseRouteRulesTest, FirstHospitalHubTable) {
    const NurseRouteRules& r = NurseRouteRules::hospital();
    // An empty list means that she goes directly from one group to the other. The same pair can
    // differ by position: from bottom2 to top right, Middle needs no hub while Otherwise goes
    // through waypoint 0.
    const std::vector<HubCase> cases = {
        {GROUP_TOP_LEFT, GROUP_BOTTOM2, StopHalf::First, w({"1_1", "0"})},
        {GROUP_TOP_RIGHT, GROUP_BOTTOM2, StopHalf::Middle, w({"1_1"})},
        {GROUP_TOP_RIGHT, GROUP_BOTTOM2, StopHalf::Otherwise, w({"1_1"})},
        {GROUP_BOTTOM2, GROUP_BOTTOM_RIGHT, StopHalf::First, w({"0"})},
        {GROUP_BOTTOM2, GROUP_BOTTOM_LEFT, StopHalf::First, {}},
        {GROUP_BOTTOM2, GROUP_BOTTOM_LEFT, StopHalf::Middle, w({"0"})},
        {GROUP_BOTTOM2, GROUP_TOP_LEFT, StopHalf::First, w({"0"})},
        {GROUP_BOTTOM2, GROUP_TOP_RIGHT, StopHalf::Middle, {}},
        {GROUP_BOTTOM2, GROUP_TOP_RIGHT, StopHalf::Otherwise, w({"0"})},
        {GROUP_BOTTOM_LEFT, GROUP_TOP_LEFT, StopHalf::First, {}},
    };
    for (const HubCase& c : cases) EXPECT_EQ(r.hub_points(c.from, c.to, c.where), c.hubs) << c.from << " -> " << c.to;
    EXPECT_TRUE(r.chain_applies(GROUP_TOP_RIGHT));
    // The starting chain depends on the group of her first stop; one in bottom2 is reached without
    // it.
    EXPECT_FALSE(r.chain_applies(GROUP_BOTTOM2));
    EXPECT_EQ(r.first_route_chain, w({"3_2", "7", "6", "5", "4", "1_1"}));
}

// The first two numbers place the stop in its group, the last two describe where she comes from. 1
// against 2 is First. 1 against 1 is the middle, which the first hospital treats as Middle when
// she comes from 0 of 2, but as Otherwise from 2 of 0. The second hospital gives Otherwise for the
// middle.
TEST(NurseRouteRulesTest, WhereTheDestinationLies) {
    const NurseRouteRules& one = NurseRouteRules::hospital();
    const NurseRouteRules& two = NurseRouteRules::hospital2();
    EXPECT_EQ(one.half(1, 2, 0, 0), StopHalf::First);
    EXPECT_EQ(one.half(1, 1, 0, 2), StopHalf::Middle);   // middle, coming from her group's first half
    EXPECT_EQ(one.half(1, 1, 2, 0), StopHalf::Otherwise);
    EXPECT_EQ(two.half(1, 1, 0, 2), StopHalf::Otherwise);  // no middle column here
    EXPECT_EQ(two.half(2, 1, 0, 2), StopHalf::Otherwise);
    EXPECT_EQ(two.hub_points(GROUP_BOTTOM_LEFT, GROUP_BOTTOM_RIGHT, StopHalf::First), Names{});
}

}  // namespace
}  // namespace game::testing
