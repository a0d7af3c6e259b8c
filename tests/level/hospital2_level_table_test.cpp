/*
 * Checks the level table against its published coin figures, then the pools of patients and items
 * that are built from its rows. The tests ask level_details for a level, passing the tutorial flag
 * and a source of draws, and compare the record and the pools that come back. Fixed sources
 * replace chance, so the order after a shuffle can be written down and the number of draws
 * counted. Patient plans are texts of room, kind and number of orders, and the list of kinds has
 * to stay in step with them. The last tests cover level numbers and room numbers outside the
 * table.
 */
#include "level/hospital2_level_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace game {
namespace {

// One published row, in the column order of the array below. From level 2 on the target is a share
// of the maximum, rounded down: half up to level 10, 0.6 up to level 20, then 0.7. Level 11 gives
// 331 * 0.6 = 198.6, so 198. Level 1 stands apart with 30 of 206.
struct Expected {
    int level, max_money, level_target;
};

// The maximum-coins and coin-target columns published with the level table.
constexpr Expected PUBLISHED[Hospital2LevelTable::LEVEL_COUNT] = {
    {1, 206, 30},
    {2, 165, 82},
    {3, 185, 92},
    {4, 150, 75},
    {5, 321, 160},
    {6, 325, 162},
    {7, 230, 115},
    {8, 285, 142},
    {9, 391, 195},
    {10, 295, 147},
    {11, 331, 198},
    {12, 460, 276},
    {13, 395, 237},
    {14, 371, 222},
    {15, 551, 330},
    {16, 480, 288},
    {17, 481, 288},
    {18, 546, 327},
    {19, 726, 435},
    {20, 601, 360},
    {21, 656, 459},
    {22, 560, 392},
    {23, 871, 609},
    {24, 731, 511},
    {25, 810, 567},
    {26, 997, 697},
    {27, 821, 574},
    {28, 1135, 794},
    {29, 846, 592},
    {30, 950, 665},
    {31, 1071, 749},
    {32, 1181, 826},
    {33, 1275, 892},
    {34, 1145, 801},
    {35, 1366, 956},
    {36, 1280, 896},
    {37, 1281, 896},
    {38, 1220, 854},
    {39, 1406, 984},
    {40, 1161, 812},
    {41, 1486, 1040},
    {42, 1565, 1095},
    {43, 1797, 1257},
    {44, 1540, 1078},
    {45, 1816, 1271},
    {46, 1635, 1144},
    {47, 1702, 1191},
    {48, 1550, 1085},
    {49, 1805, 1263},
    {50, 1981, 1386},
};

// Draws 0 every time: every shuffle keeps the order the pools are built in.
double keep_order() { return 0.0; }
// Draws just below 1 every time: every shuffle moves the last entry to the front.
double last_to_front() { return 0.999999; }

// Draws 0 like keep_order but counts the draws, which shows how many shuffles ran even when the
// order does not change.
struct CountingRandom {
    int draws = 0;
    UnitRandom source() {
        // The function keeps a pointer to this object, so the object must outlive it, and a copy
        // made in between would not see the count.
        return [this] {
            ++draws;
            return 0.0;
        };
    }
};

// Sorts a copy, for comparisons where the contents matter and the order does not.
std::vector<std::string> sorted(const std::deque<std::string>& pool) {
    std::vector<std::string> v(pool.begin(), pool.end());
    std::sort(v.begin(), v.end());
    return v;
}

TEST(Hospital2LevelTable, EveryRowGivesThePublishedMaximumAndTarget) {
    // Stops the test if the table is short, since the loop below indexes rows up to 49.
    ASSERT_EQ(Hospital2LevelTable::rows().size(), 50u);
    for (const Expected& e : PUBLISHED) {
        const Hospital2Level level = Hospital2LevelTable::level_details(e.level, false, keep_order);
        EXPECT_EQ(level.record.max_money, e.max_money) << "level " << e.level;
        EXPECT_EQ(level.record.level_target, e.level_target) << "level " << e.level;
        // Levels count from 1 and rows from 0, so level 50 is row 49.
        const Hospital2LevelRow& row = Hospital2LevelTable::rows()[static_cast<std::size_t>(e.level - 1)];
        EXPECT_EQ(level.record.total_customer, row.Total_Customer);
        EXPECT_EQ(level.record.level_time, row.Level_Time);
    }
}

// How many items of each pool the patients of a level can ask for at most: a walk-in one of its
// room, a sofa patient two, a couple two of its room and one food item, an intensive-care patient
// one of its room (its bed comes from no pool).
TEST(Hospital2LevelTable, EveryPoolCoversWhatItsPatientsCanAskAndOnlyKnownLevelsDescribeSurplusPatients) {
    // Levels whose plans outnumber their total_customer, with the difference. Level 28 builds 15
    // plans for 13 patients, so it is listed with 2. A level not listed here must match exactly,
    // so a new mismatch in the table fails the test.
    const std::map<int, int> surplus_patients = {{12, 1}, {17, 1}, {19, 1}, {23, 1}, {27, 1}, {28, 2}, {30, 1}, {31, 2}};
    for (int level_no = 1; level_no <= Hospital2LevelTable::LEVEL_COUNT; ++level_no) {
        const Hospital2Level level = Hospital2LevelTable::level_details(level_no, false, keep_order);
        const auto& pools = level.pools;
        const int entries = static_cast<int>(pools.R_T_O.size());
        const auto it = surplus_patients.find(level_no);
        EXPECT_EQ(entries - level.record.total_customer, it == surplus_patients.end() ? 0 : it->second)
            << "level " << level_no;
        // The two lists are read side by side, one kind for each plan.
        ASSERT_EQ(pools.custType.size(), pools.R_T_O.size());

        int food_demand = 0;
        for (int r = 1; r <= 4; ++r) {
            const Hospital2Room& mix = level.record.room[static_cast<std::size_t>(r - 1)];
            // In level 19, room 2 has two walk-ins, one sofa patient and one couple, which makes 2
            // + 2 + 2 = 6 items. Its pool holds 7, and such a surplus is allowed.
            const int demand = mix.order1_count + 2 * mix.order2_count + 2 * mix.order3_count + mix.orderICU_count;
            // Couples of all four rooms share one food pool, so their demand is added up and
            // compared once after the loop.
            food_demand += mix.order3_count;
            EXPECT_GE(static_cast<int>(pools.room_custItemNO(r)->size()), demand) << "level " << level_no << " room " << r;
        }
        EXPECT_GE(static_cast<int>(pools.food_custItemNO.size()), food_demand) << "level " << level_no;
    }
}

TEST(Hospital2LevelTable, Level1OutsideTheTutorial) {
    CountingRandom random;
    const Hospital2Level level = Hospital2LevelTable::level_details(1, false, random.source());
    EXPECT_EQ(level.record.total_customer, 3);
    EXPECT_EQ(level.record.level_time, 150);
    EXPECT_EQ(level.record.max_money, 206);
    EXPECT_EQ(level.record.level_target, 30);
    EXPECT_EQ(sorted(level.pools.R_T_O), (std::vector<std::string>{"1,1,1", "1,3,3", "1,4,2"}));
    EXPECT_EQ(level.pools.room1_custItemNO, (std::deque<std::string>{"Food11", "Food11", "Food11", "Food11"}));
    EXPECT_EQ(level.pools.food_custItemNO, std::deque<std::string>{"Food5"});
    EXPECT_TRUE(level.pools.room2_custItemNO.empty());
    EXPECT_TRUE(level.pools.room3_custItemNO.empty());
    EXPECT_TRUE(level.pools.room4_custItemNO.empty());
    // Two draws shuffle the three patients, three the four room-1 items.
    EXPECT_EQ(random.draws, 5);
}

TEST(Hospital2LevelTable, KindsFollowTheShuffledPatientOrder) {
    const Hospital2Level level = Hospital2LevelTable::level_details(1, false, last_to_front);
    EXPECT_EQ(level.pools.R_T_O, (std::deque<std::string>{"1,4,2", "1,1,1", "1,3,3"}));
    // The kind is the middle number of each plan, so this list has to be read from the plans after
    // their shuffle. Taken before it, the kinds would be 1, 3, 4 and belong to other patients.
    EXPECT_EQ(level.pools.custType, (std::deque<int>{4, 1, 3}));
}

TEST(Hospital2LevelTable, TheFirstLevelsTutorialKeepsThePatientOrderButShufflesTheItems) {
    CountingRandom random;
    // Counting draws tells a skipped shuffle from one that merely kept the order, which the lists
    // alone could not show with draws of 0.
    const Hospital2Level level = Hospital2LevelTable::level_details(1, true, random.source());
    EXPECT_EQ(level.pools.R_T_O, (std::deque<std::string>{"1,1,1", "1,3,3", "1,4,2"}));
    EXPECT_EQ(level.pools.custType, (std::deque<int>{1, 3, 4}));
    EXPECT_EQ(random.draws, 3);  // the four room-1 items only

    // Level 3 uses draws that do move entries, so an unchanged patient order proves that the
    // tutorial flag left that shuffle out.
    const Hospital2Level mixed = Hospital2LevelTable::level_details(3, true, last_to_front);
    EXPECT_EQ(mixed.pools.R_T_O, (std::deque<std::string>{"1,1,1", "1,2,2", "1,2,2"}));
    // The pool is built as three Food11 and two Food12. The shuffle brought the last Food12 to the
    // front, so the items are still mixed in the tutorial.
    EXPECT_EQ(mixed.pools.room1_custItemNO, (std::deque<std::string>{"Food12", "Food11", "Food11", "Food11", "Food12"}));
}

TEST(Hospital2LevelTable, PoolsAreBuiltRoomByRoomInFieldOrder) {
    const Hospital2Level level49 = Hospital2LevelTable::level_details(49, false, keep_order);
    EXPECT_EQ(level49.pools.room4_custItemNO,
              (std::deque<std::string>{"Food41", "Food41", "Food41", "Food43", "Food43", "Food43", "Food44", "Food44",
                                       "Food44"}));
    // Food row 0_0_2_2_2: chips, coffee and patties.
    EXPECT_EQ(level49.pools.food_custItemNO,
              (std::deque<std::string>{"Food2", "Food2", "Food4", "Food4", "Food3", "Food3"}));

    // Room mixes 1_1_1_1 and 0_2_1_1: walk-ins, sofa patients, couples, then intensive care.
    const Hospital2Level level19 = Hospital2LevelTable::level_details(19, false, keep_order);
    // Plans are grouped by room and by kind within a room. The last number is the count of orders:
    // one for a walk-in, two for a sofa or intensive-care patient, three for a couple.
    EXPECT_EQ(level19.pools.R_T_O,
              (std::deque<std::string>{"1,1,1", "1,2,2", "1,3,3", "1,4,2", "2,1,1", "2,1,1", "2,2,2", "2,3,3", "3,2,2",
                                       "3,3,3"}));
    EXPECT_EQ(level19.pools.room2_custItemNO,
              (std::deque<std::string>{"Food22", "Food22", "Food22", "Food23", "Food23", "Food24", "Food24"}));
}

TEST(Hospital2LevelTable, Level28BringsTheFirstPatientsOfRoom4) {
    const Hospital2Level level = Hospital2LevelTable::level_details(28, false, keep_order);
    EXPECT_EQ(level.record.total_customer, 13);
    EXPECT_EQ(level.pools.R_T_O.size(), 15u);
    // Rooms are stored from index 0, so index 3 is room 4.
    const Hospital2Room& room4 = level.record.room[3];
    EXPECT_EQ(room4.order1_count, 1);
    EXPECT_EQ(room4.order2_count, 1);
    EXPECT_EQ(room4.order3_count, 1);
    EXPECT_EQ(room4.orderICU_count, 0);
    for (int earlier = 1; earlier < 28; ++earlier) {
        // dataassign gives the record of a level without building pools, so it needs no source of
        // draws.
        const Hospital2Room mix = Hospital2LevelTable::dataassign(earlier).room[3];
        EXPECT_EQ(mix.order1_count + mix.order2_count + mix.order3_count + mix.orderICU_count, 0) << earlier;
    }
}

TEST(Hospital2LevelTable, Level50) {
    const Hospital2Level level = Hospital2LevelTable::level_details(50, false, keep_order);
    EXPECT_EQ(level.record.total_customer, 20);
    EXPECT_EQ(level.record.level_time, 430);
    EXPECT_EQ(level.record.max_money, 1981);
    EXPECT_EQ(level.record.level_target, 1386);
}

TEST(Hospital2LevelTable, ALevelNumberOutsideTheTableReadsTheNearestLevel) {
    struct Case {
        int asked, loaded;
    };
    // Numbers below 1 load level 1 and numbers above 50 load level 50. The values just past each
    // end, 0 and 51, catch a limit that is off by one.
    for (const Case c : {Case{0, 1}, Case{-7, 1}, Case{51, 50}, Case{1000, 50}}) {
        EXPECT_EQ(Hospital2LevelTable::table_level(c.asked), c.loaded);
        const Hospital2Level level = Hospital2LevelTable::level_details(c.asked, false, keep_order);
        const Hospital2Level nearest = Hospital2LevelTable::level_details(c.loaded, false, keep_order);
        EXPECT_EQ(level.record.total_customer, nearest.record.total_customer) << c.asked;
        EXPECT_EQ(level.record.max_money, nearest.record.max_money) << c.asked;
        // The target follows the level actually loaded, not the factor of the number asked.
        EXPECT_EQ(level.record.level_target, nearest.record.level_target) << c.asked;
        EXPECT_EQ(level.pools.R_T_O, nearest.pools.R_T_O) << c.asked;
    }
}

// The call returns a pointer into the pools object itself, not to a copy, so taking an item
// through it changes that room's pool. For a room outside 1 to 4 it returns null, which callers
// have to check.
TEST(Hospital2LevelTable, RoomItemPoolsExistForTableRoomsOnly) {
    Hospital2DemandPools pools;
    EXPECT_EQ(pools.room_custItemNO(1), &pools.room1_custItemNO);
    EXPECT_EQ(pools.room_custItemNO(4), &pools.room4_custItemNO);
    EXPECT_EQ(pools.room_custItemNO(0), nullptr);
    EXPECT_EQ(pools.room_custItemNO(5), nullptr);
    // The const overload must find the same pools as the other one and refuse the same room
    // numbers.
    const Hospital2DemandPools& read_only = pools;
    EXPECT_EQ(read_only.room_custItemNO(2), &pools.room2_custItemNO);
    EXPECT_EQ(read_only.room_custItemNO(-1), nullptr);
}

}  // namespace
}  // namespace game
