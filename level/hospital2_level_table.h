// The second hospital's 50 levels: the fixed level table, the level record a level number
// gives (patients, seconds, maximum coins, coin target, item counts, per-room order mixes) and
// the shuffled demand pools from which the customer manager draws each patient's room, kind,
// order count and items.
//
// Pure data and functions: the level manager component loads a level through level_details()
// and keeps the result; the random source is passed in.
#pragma once

#include <array>
#include <deque>
#include <span>
#include <string>
#include <string_view>

#include "level/level_rules.h"

namespace game {

// One row of the level table, as the level manager holds it: counts joined by "_".
struct Hospital2LevelRow {
    int Total_Customer = 0;
    int Level_Time = 0;  // seconds
    // Order mixes of rooms 1 to 4: intensive-care, one-order, two-order, three-order patients.
    std::string_view Dermatology_Order;
    std::string_view ECG_Order;
    std::string_view BP_Order;
    std::string_view Ultrasound_Order;
    // newspaper, cold drink, chips, coffee, patties
    std::string_view Food_Items;
    // The 18 room items: room 1's three, room 2's four, room 3's five, room 4's six.
    std::string_view Medicines;
};

// The order mix of one treatment room for one level.
struct Hospital2Room {
    int order1_count = 0;    // walk-ins: kind 1, one order
    int order2_count = 0;    // sofa patients: kind 2, two orders
    int order3_count = 0;    // couples: kind 3, three orders
    int orderICU_count = 0;  // intensive-care patients: kind 4, two orders
};

// The level record: the totals of a level and the item counts its pools are built from.
struct Hospital2LevelRecord {
    int total_customer = 0;
    int level_target = 0;
    int max_money = 0;
    int level_time = 0;
    // Room 1: Food11 to Food13.
    int lotion11_count = 0, bandage12_count = 0, vitamin13_count = 0;
    // Room 2: Food21 to Food24.
    int tablet21_count = 0, syrup22_count = 0, glucose23_count = 0, injection24_count = 0;
    // Room 3: Food31 to Food35.
    int syrup31_count = 0, tablet32_count = 0, protien33_count = 0, vitamin34_count = 0, injection35_count = 0;
    // Room 4: Food41 to Food46.
    int tablet41_count = 0, syrup42_count = 0, glucose43_count = 0, injection44_count = 0, protien45_count = 0,
        vitamin46_count = 0;
    // Food stations: Food5, Food1, Food2, Food4, Food3.
    int newspaper_count = 0, cold_drink_count = 0, chips_count = 0, coffee_count = 0, paties_count = 0;
    std::array<Hospital2Room, 4> room{};
};

// The demand pools of a level, consumed front first and never refilled.
struct Hospital2DemandPools {
    // "room,kind,orders" per patient the order mixes describe (room 2's couple is "2,3,3").
    std::deque<std::string> R_T_O;
    // The kind of each R_T_O entry, in the same order.
    std::deque<int> custType;
    std::deque<std::string> room1_custItemNO;
    std::deque<std::string> room2_custItemNO;
    std::deque<std::string> room3_custItemNO;
    std::deque<std::string> room4_custItemNO;
    std::deque<std::string> food_custItemNO;

    // The item pool of table room 1 to 4; null for any other number.
    std::deque<std::string>* room_custItemNO(int room_no);
    const std::deque<std::string>* room_custItemNO(int room_no) const;
};

struct Hospital2Level {
    Hospital2LevelRecord record;
    Hospital2DemandPools pools;
};

class Hospital2LevelTable {
public:
    static constexpr int LEVEL_COUNT = 50;
    // Room number whose disease picture stands for table room 1 to 4 (entry r - 1).
    static constexpr std::array<int, 4> DISEASE_ROOM = {11, 12, 17, 16};
    // Coins a patient pays on top of its items when the maximum is reckoned.
    static constexpr int COINS_PER_PATIENT = 20;

    // Row i is level i + 1.
    static std::span<const Hospital2LevelRow> rows();
    // The level whose row a level number reads: numbers below 1 read level 1 and numbers above
    // 50 read level 50, since the number comes from stored progress that a restore can change.
    static int table_level(int level_no);

    // Loads a level: the record with its target and maximum, and the pools, shuffled with
    // `random` (the room, kind and order pool keeps its table order in the first level's
    // tutorial, whose patients must come in a fixed order).
    static Hospital2Level level_details(int level_no, bool is_first_level_tutorial, const UnitRandom& random);

    // The row of a level read into a record (totals, counts and mixes; no target or maximum).
    static Hospital2LevelRecord dataassign(int level_no);
    // Sum over all items of count times the item's service-data price, plus 20 per patient.
    static int calculate_Max_Money(const Hospital2LevelRecord& record);
    // Builds R_T_O room by room (walk-ins, sofa patients, couples, intensive care), shuffles it
    // unless `keep_order`, then custType from it.
    static void arrangeCustomerOrderNo(const Hospital2LevelRecord& record, bool keep_order,
                                       const UnitRandom& random, Hospital2DemandPools& pools);
    // Builds the four room pools and the food pool, then shuffles each in that order.
    static void arrangeCustomerItemNo(const Hospital2LevelRecord& record, const UnitRandom& random,
                                      Hospital2DemandPools& pools);
};

}  // namespace game
