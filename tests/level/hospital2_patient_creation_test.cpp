// The second hospital's order rules: which pool each order of a kind draws from, the
// intensive-care bed order and the treatment spots.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "level/hospital2_customer.h"
#include "level/hospital2_patient_creation.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

// Answers the given draws in turn (then 0) and counts the calls.
struct ScriptedDraws {
    // May be shorter than the number of draws made, because later draws answer 0.
    std::vector<double> values;
    // Also the index of the next scripted value. It keeps rising after the script has run out, so
    // extra draws are still counted.
    int calls = 0;
    UnitRandom source() {
        // The function points back at this object, which therefore has to stay alive while the
        // function is in use.
        return [this] { return calls < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(calls++)] : (++calls, 0.0); };
    }
};

// Draws for the 0-or-1 spot choice.
constexpr double DRAW_0 = 0.1;  // spot 10
// Together with the value above it lies well inside its half of the range from 0 to 1, so neither
// is close to the point where the choice changes.
constexpr double DRAW_1 = 0.9;  // spot 30

// No item appears in two pools and the fronts are not in sorted order, so an item in a patient's
// list shows which pool it came from and that it was taken from the front.
Hospital2DemandPools pools_with_items() {
    Hospital2DemandPools pools;
    pools.room1_custItemNO = {"Food11", "Food13", "Food12"};
    pools.room2_custItemNO = {"Food22", "Food24", "Food21"};
    pools.room3_custItemNO = {"Food35", "Food31"};
    pools.room4_custItemNO = {"Food44", "Food41"};
    pools.food_custItemNO = {"Food1", "Food5"};
    return pools;
}

// Assigns every order of a patient as the spawn does.
Hospital2_customer patient_with_orders(int kind, int room, int orders, Hospital2DemandPools& pools,
                                       const UnitRandom& random, bool tutorial = false) {
    Hospital2_customer patient;
    patient.cust_type = kind;
    // Declared outside the loop because one counter serves all the orders of a patient. A couple's
    // second order comes from the food pool and not from its room.
    int orderhandler = 1;
    for (int i = 0; i < orders; ++i) Hospital2PatientCreation::OrderHander(patient, room, orderhandler, pools, tutorial, random);
    return patient;
}

// One patient and what its orders should leave behind. The counters are the numbers in the item
// names, so Food35 gives 35. The spots can be fewer than the items.
struct CreationRow {
    const char* what;
    int kind;
    int room;
    int orders;
    std::vector<double> draws;
    Strings items;
    Ints counters;
    Ints spots;
};

TEST(Hospital2PatientCreation, OrdersOfEachKindComeFromTheirPools) {
    const CreationRow rows[] = {
        {"walk-in of room 1", 1, 1, 1, {DRAW_1}, {"Food11"}, {11}, {30}},
        {"sofa patient of room 3", 2, 3, 2, {DRAW_0}, {"Food35", "Food31"}, {35, 31}, {10, 30}},
        {"sofa patient drawing the bed first", 2, 3, 2, {DRAW_1}, {"Food35", "Food31"}, {35, 31}, {30, 20}},
        {"couple of room 2", 3, 2, 3, {DRAW_0}, {"Food22", "Food1", "Food24"}, {22, 1, 24}, {10, 30}},
        {"couple drawing the bed first", 3, 2, 3, {DRAW_1}, {"Food22", "Food1", "Food24"}, {22, 1, 24}, {30, 20}},
        {"intensive-care patient of room 4", 4, 4, 2, {DRAW_0}, {"Food44", "Food111"}, {44, 111}, {10, 40}},
        {"intensive-care patient on the bed", 4, 4, 2, {DRAW_1}, {"Food44", "Food111"}, {44, 111}, {30, 40}},
    };
    for (const CreationRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Orders take items out of the pools, so each row needs full ones.
        Hospital2DemandPools pools = pools_with_items();
        ScriptedDraws draws{row.draws};
        const Hospital2_customer patient = patient_with_orders(row.kind, row.room, row.orders, pools, draws.source());
        EXPECT_EQ(patient.food_req_list, row.items);
        EXPECT_EQ(patient.food_counter_list, row.counters);
        EXPECT_EQ(patient.treatment_counter_list, row.spots);
        EXPECT_EQ(draws.calls, 1) << "only the first room item draws its spot";
    }
}

TEST(Hospital2PatientCreation, IntensiveCareBedTakesNothingFromThePools) {
    Hospital2DemandPools pools = pools_with_items();
    ScriptedDraws draws{{DRAW_0}};
    patient_with_orders(4, 4, 2, pools, draws.source());
    // Two orders were placed but only Food44 is gone, because the second order, Food111, is the
    // bed.
    EXPECT_EQ(pools.room4_custItemNO, (std::deque<std::string>{"Food41"}));
    EXPECT_EQ(pools.food_custItemNO.size(), 2u);
    const Hospital2DemandPools untouched = pools_with_items();
    EXPECT_EQ(pools.room1_custItemNO, untouched.room1_custItemNO);
}

TEST(Hospital2PatientCreation, ACouplesFoodItemHasNoTreatmentSpotAndEachPoolGivesItsFront) {
    Hospital2DemandPools pools = pools_with_items();
    ScriptedDraws draws{{DRAW_0}};
    const Hospital2_customer couple = patient_with_orders(3, 2, 3, pools, draws.source());
    EXPECT_EQ(couple.food_req_list.size(), 3u);
    EXPECT_EQ(couple.treatment_counter_list.size(), 2u);
    // The couple took Food22 and then Food24 from its room's pool, with Food1 from the food pool
    // in between, so one item is left in each.
    EXPECT_EQ(pools.room2_custItemNO, (std::deque<std::string>{"Food21"}));
    EXPECT_EQ(pools.food_custItemNO, (std::deque<std::string>{"Food5"}));
}

TEST(Hospital2PatientCreation, TheTutorialPutsEveryFirstRoomItemOnTheBedButStillDraws) {
    Hospital2DemandPools pools = pools_with_items();
    // Draws of 0.1 would give spot 10 outside the tutorial, so the 30 expected below can only come
    // from the tutorial flag.
    ScriptedDraws draws{{DRAW_0, DRAW_0, DRAW_0}};
    const Hospital2_customer walk_in = patient_with_orders(1, 1, 1, pools, draws.source(), true);
    const Hospital2_customer couple = patient_with_orders(3, 1, 3, pools, draws.source(), true);
    EXPECT_EQ(walk_in.treatment_counter_list, (Ints{30}));
    EXPECT_EQ(couple.treatment_counter_list, (Ints{30, 20}));
    // One draw for each patient is used up even though its result is ignored, as many as the same
    // patients take outside the tutorial.
    EXPECT_EQ(draws.calls, 2);
}

TEST(Hospital2PatientCreation, SpotsFollowThoseAlreadyGiven) {
    struct Row {
        Ints given;
        int next;
    };
    // After 10 comes 30 and after 30 comes 20, and a list that already ends in 20 gets 20 again.
    // After {40} the low draw gives 10.
    const Row rows[] = {{{30}, 20}, {{10}, 30}, {{10, 30}, 20}, {{30, 20}, 20}, {{40}, 10}};
    for (const Row& row : rows) {
        Hospital2_customer patient;
        patient.treatment_counter_list = row.given;
        ScriptedDraws draws{{DRAW_0}};
        EXPECT_EQ(Hospital2PatientCreation::next_treatment_counter(patient, false, draws.source()), row.next)
            << ::testing::PrintToString(row.given);
    }
}

TEST(Hospital2PatientCreation, NoOrderForAnUnknownRoomOrKindOrAnEmptyPool) {
    struct Row {
        const char* what;
        int kind;
        int room;
    };
    // Rooms and kinds both run from 1 to 4, and each row steps just outside one end while the
    // other value stays valid.
    const Row rows[] = {{"room 0", 1, 0}, {"room 5", 1, 5}, {"kind 0", 0, 1}, {"kind 5", 5, 1}};
    for (const Row& row : rows) {
        Hospital2DemandPools pools = pools_with_items();
        ScriptedDraws draws;
        const Hospital2_customer patient = patient_with_orders(row.kind, row.room, 2, pools, draws.source());
        EXPECT_TRUE(patient.food_req_list.empty()) << row.what;
        EXPECT_TRUE(patient.treatment_counter_list.empty()) << row.what;
    }
    // With a valid kind and room but nothing to hand out, the orders must fail quietly: no item,
    // and no spot that lacks an item.
    Hospital2DemandPools empty;
    ScriptedDraws draws;
    const Hospital2_customer patient = patient_with_orders(3, 1, 3, empty, draws.source());
    EXPECT_TRUE(patient.food_req_list.empty());
    EXPECT_TRUE(patient.treatment_counter_list.empty()) << "no spot without a room item";
}

TEST(Hospital2PatientCreation, PlansReadRoomKindAndOrders) {
    const auto plan = Hospital2PatientCreation::parse_plan("2,3,3");
    // Stops here if nothing was parsed, since the lines below read through the result.
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->room, 2);
    EXPECT_EQ(plan->kind, 3);
    EXPECT_EQ(plan->orders, 3);
    // Refused are an empty text, too few or too many parts, parts that are not numbers and the
    // wrong separator.
    for (const char* bad : {"", "2,3", "2,3,3,1", "a,b,c", "2;3;3"}) EXPECT_FALSE(Hospital2PatientCreation::parse_plan(bad)) << bad;
}

}  // namespace
}  // namespace game
