/*
 * Builds a level from its number in two stages: the row is copied into a record with item flags
 * and a coin target, then the counts in that record are unrolled into pools, one entry per count,
 * and shuffled. The rows are filled by position, so their columns must stay in the order in which
 * HospitalLevelRow declares its fields. No state is kept between calls; the result depends on the
 * level number and the random source alone. The arrange functions read the record without changing
 * it, so it must be complete before they run.
 */
#include "level/hospital_level_table.h"

namespace game {

namespace {

// Patients, seconds, max coins, syrup/glucose/injection/tablet, kinds 1-4, orders 1-3,
// teeth/lungs/kidney/brain/X-ray/heart.
constexpr std::array<HospitalLevelRow, HospitalLevelTable::LEVEL_COUNT> LEVEL_ROWS = {{
    {3, 99, 150, 0, 0, 0, 3, 3, 0, 0, 0, 3, 0, 0, 3, 0, 0, 0, 0, 0},  // level 1
    {3, 84, 150, 0, 0, 0, 3, 1, 2, 0, 0, 3, 0, 0, 1, 2, 0, 0, 0, 0},  // level 2
    {3, 90, 150, 0, 0, 0, 3, 1, 1, 1, 0, 3, 0, 0, 2, 1, 0, 0, 0, 0},  // level 3
    {3, 91, 204, 2, 0, 0, 2, 2, 0, 1, 0, 2, 1, 0, 2, 1, 0, 0, 0, 0},  // level 4
    {4, 129, 296, 3, 0, 0, 3, 2, 1, 1, 0, 3, 0, 1, 2, 1, 1, 0, 0, 0},  // level 5
    {6, 150, 438, 4, 0, 0, 5, 2, 2, 2, 0, 3, 3, 0, 1, 3, 2, 0, 0, 0},  // level 6
    {5, 156, 388, 4, 0, 0, 4, 2, 2, 1, 0, 2, 3, 0, 1, 2, 2, 0, 0, 0},  // level 7
    {5, 140, 418, 4, 0, 0, 5, 0, 3, 2, 0, 1, 4, 0, 3, 1, 1, 0, 0, 0},  // level 8
    {6, 133, 576, 3, 0, 3, 5, 3, 2, 1, 0, 1, 5, 0, 2, 2, 2, 0, 0, 0},  // level 9
    {6, 130, 504, 2, 0, 3, 4, 2, 2, 2, 0, 3, 3, 0, 1, 2, 3, 0, 0, 0},  // level 10
    {5, 110, 496, 3, 0, 2, 5, 1, 2, 2, 0, 0, 5, 0, 2, 1, 2, 0, 0, 0},  // level 11
    {7, 140, 650, 5, 0, 3, 4, 2, 2, 3, 0, 2, 5, 0, 1, 2, 2, 2, 0, 0},  // level 12
    {6, 110, 588, 4, 0, 2, 6, 1, 2, 3, 0, 0, 6, 0, 1, 2, 1, 2, 0, 0},  // level 13
    {7, 150, 730, 5, 0, 3, 6, 3, 2, 2, 0, 0, 7, 0, 2, 0, 3, 2, 0, 0},  // level 14
    {7, 150, 938, 4, 3, 3, 6, 4, 0, 3, 0, 1, 3, 3, 1, 3, 2, 1, 0, 0},  // level 15
    {8, 150, 910, 5, 3, 2, 5, 3, 2, 3, 0, 3, 3, 2, 2, 1, 2, 3, 0, 0},  // level 16
    {8, 175, 1162, 6, 3, 5, 6, 2, 3, 3, 0, 1, 2, 5, 2, 2, 2, 2, 0, 0},  // level 17
    {9, 173, 1170, 5, 3, 5, 7, 3, 3, 3, 0, 2, 3, 4, 2, 2, 3, 2, 0, 0},  // level 18
    {10, 200, 1178, 4, 3, 6, 6, 3, 4, 3, 0, 3, 5, 2, 0, 3, 2, 3, 2, 0},  // level 19
    {8, 164, 1174, 7, 3, 4, 7, 4, 2, 2, 0, 0, 3, 5, 0, 1, 2, 2, 3, 0},  // level 20
    {9, 180, 1230, 5, 3, 5, 9, 4, 3, 2, 0, 0, 5, 4, 2, 3, 2, 1, 1, 0},  // level 21
    {9, 150, 1110, 5, 3, 4, 7, 2, 3, 4, 0, 4, 0, 5, 1, 0, 3, 2, 3, 0},  // level 22
    {10, 160, 1406, 8, 3, 6, 8, 5, 2, 3, 0, 0, 5, 5, 3, 3, 2, 1, 1, 0},  // level 23
    {12, 205, 1446, 8, 3, 6, 8, 5, 4, 3, 0, 2, 7, 3, 2, 3, 3, 2, 2, 0},  // level 24
    {11, 170, 1504, 7, 5, 5, 8, 5, 3, 2, 1, 2, 4, 5, 2, 1, 1, 3, 2, 2},  // level 25
    {11, 180, 1582, 6, 6, 6, 7, 5, 2, 3, 1, 4, 0, 7, 3, 2, 0, 2, 1, 3},  // level 26
    {10, 158, 1574, 7, 5, 6, 9, 4, 2, 3, 1, 0, 3, 7, 1, 2, 2, 1, 2, 2},  // level 27
    {12, 203, 1896, 8, 6, 9, 8, 7, 2, 2, 1, 1, 3, 8, 3, 3, 2, 2, 1, 1},  // level 28
    {13, 184, 1814, 7, 6, 8, 8, 7, 2, 3, 1, 4, 2, 7, 2, 2, 3, 2, 3, 1},  // level 29
    {12, 186, 1674, 7, 4, 9, 8, 5, 3, 3, 1, 2, 4, 6, 2, 2, 1, 3, 2, 2},  // level 30
    {14, 180, 1816, 8, 6, 8, 6, 5, 4, 4, 1, 3, 8, 3, 3, 1, 2, 2, 3, 3},  // level 31
    {14, 210, 1936, 8, 6, 9, 8, 7, 3, 3, 1, 1, 9, 4, 2, 3, 2, 2, 2, 3},  // level 32
    {13, 190, 1724, 7, 6, 6, 9, 5, 4, 3, 1, 2, 7, 4, 0, 0, 5, 3, 2, 3},  // level 33
    {14, 190, 1876, 8, 6, 8, 8, 5, 5, 3, 1, 1, 10, 3, 3, 4, 2, 2, 1, 2},  // level 34
    {12, 190, 1824, 7, 6, 8, 9, 4, 2, 5, 1, 0, 6, 6, 1, 1, 4, 4, 0, 2},  // level 35
    {15, 220, 2166, 8, 8, 9, 9, 5, 4, 5, 1, 2, 7, 6, 3, 2, 3, 1, 2, 4},  // level 36
    {14, 200, 2014, 7, 8, 8, 8, 5, 4, 4, 1, 0, 11, 3, 3, 3, 2, 3, 2, 1},  // level 37
    {14, 220, 1954, 7, 7, 9, 7, 5, 4, 4, 1, 2, 8, 4, 2, 2, 2, 2, 3, 3},  // level 38
    {13, 210, 1916, 8, 7, 7, 9, 4, 5, 3, 1, 4, 0, 9, 2, 3, 2, 3, 1, 2},  // level 39
    {14, 202, 2164, 7, 9, 9, 8, 6, 5, 2, 1, 0, 9, 5, 4, 4, 0, 0, 2, 4},  // level 40
    {15, 230, 2184, 7, 9, 9, 8, 7, 3, 4, 1, 1, 10, 4, 3, 3, 2, 2, 3, 2},  // level 41
    {15, 230, 2208, 9, 9, 9, 6, 5, 5, 4, 1, 0, 12, 3, 2, 1, 4, 3, 2, 3},  // level 42
    {16, 230, 2144, 7, 8, 9, 9, 6, 4, 5, 1, 2, 11, 3, 4, 2, 2, 2, 3, 3},  // level 43
    {16, 230, 2318, 9, 9, 9, 9, 6, 4, 5, 1, 4, 4, 8, 2, 4, 3, 3, 2, 2},  // level 44
    {18, 245, 2358, 9, 9, 9, 9, 7, 4, 6, 1, 3, 12, 3, 0, 4, 5, 5, 4, 0},  // level 45
    {17, 235, 2308, 9, 9, 9, 8, 6, 5, 5, 1, 8, 0, 9, 3, 0, 3, 4, 3, 4},  // level 46
    {18, 243, 2358, 9, 9, 9, 9, 9, 4, 4, 1, 2, 14, 2, 4, 3, 5, 2, 2, 2},  // level 47
    {15, 243, 1944, 7, 7, 8, 8, 5, 5, 4, 1, 0, 15, 0, 3, 2, 3, 2, 2, 3},  // level 48
    {18, 243, 2316, 8, 9, 9, 9, 6, 5, 6, 1, 3, 13, 2, 3, 5, 3, 3, 1, 3},  // level 49
    {20, 330, 1858, 9, 9, 9, 9, 7, 6, 6, 1, 10, 4, 6, 5, 4, 2, 2, 3, 4},  // level 50
    {22, 360, 2635, 9, 8, 8, 8, 8, 6, 6, 1, 7, 7, 4, 3, 5, 3, 4, 4, 3},  // level 51
    {24, 360, 2980, 13, 9, 8, 13, 6, 10, 7, 1, 5, 10, 6, 4, 5, 5, 3, 3, 4},  // level 52
    {25, 360, 2955, 10, 9, 8, 9, 10, 8, 6, 1, 8, 8, 4, 5, 3, 4, 5, 5, 3},  // level 53
    {25, 420, 2850, 8, 7, 7, 12, 10, 8, 6, 1, 7, 9, 3, 5, 3, 3, 4, 6, 4},  // level 54
    {28, 420, 3125, 9, 8, 8, 10, 9, 12, 6, 1, 9, 10, 2, 4, 5, 4, 4, 7, 4},  // level 55
    {27, 420, 2890, 11, 7, 7, 9, 8, 12, 6, 1, 9, 11, 1, 5, 3, 5, 3, 6, 5},  // level 56
    {28, 420, 3115, 13, 7, 8, 14, 9, 12, 6, 1, 9, 9, 5, 3, 5, 5, 5, 5, 5},  // level 57
    {29, 420, 3145, 12, 9, 8, 13, 10, 10, 8, 1, 10, 13, 2, 5, 4, 6, 5, 4, 5},  // level 58
    {30, 420, 3230, 12, 9, 8, 10, 7, 15, 7, 1, 11, 11, 2, 7, 3, 4, 5, 6, 5},  // level 59
    {30, 420, 3320, 10, 9, 9, 12, 8, 12, 9, 1, 10, 12, 2, 7, 3, 4, 5, 6, 5},  // level 60
    {24, 360, 2815, 12, 8, 8, 9, 9, 6, 8, 1, 7, 9, 4, 5, 5, 3, 4, 4, 3},  // level 61
    {32, 330, 3680, 15, 9, 8, 15, 11, 10, 10, 1, 8, 12, 5, 5, 7, 3, 3, 7, 7},  // level 62
    {32, 450, 3415, 9, 7, 8, 10, 9, 12, 10, 1, 12, 8, 2, 3, 5, 5, 4, 10, 5},  // level 63
    {35, 450, 4065, 15, 9, 13, 10, 11, 12, 11, 1, 8, 15, 3, 6, 5, 3, 9, 9, 3},  // level 64
    {34, 450, 3920, 15, 9, 13, 15, 11, 15, 7, 1, 9, 14, 5, 3, 8, 3, 5, 6, 9},  // level 65
    {33, 450, 3925, 12, 9, 13, 13, 12, 11, 9, 1, 8, 12, 5, 6, 5, 8, 3, 8, 3},  // level 66
    {35, 450, 4025, 14, 9, 15, 15, 12, 13, 9, 1, 9, 16, 4, 3, 5, 9, 3, 6, 9},  // level 67
    {31, 450, 3900, 15, 9, 12, 15, 14, 13, 3, 1, 3, 15, 6, 6, 5, 4, 6, 7, 3},  // level 68
    {34, 450, 3905, 14, 9, 15, 15, 16, 10, 7, 1, 9, 16, 4, 3, 8, 5, 5, 5, 8},  // level 69
    {33, 450, 3790, 13, 7, 12, 15, 10, 16, 6, 1, 8, 12, 5, 8, 5, 4, 3, 8, 5},  // level 70
    {37, 540, 4200, 15, 9, 15, 15, 16, 13, 7, 1, 11, 14, 5, 5, 8, 5, 6, 7, 6},  // level 71
    {40, 540, 4240, 15, 9, 13, 15, 13, 18, 8, 1, 14, 16, 2, 10, 4, 9, 7, 8, 2},  // level 72
    {38, 540, 4185, 15, 9, 15, 14, 11, 16, 10, 1, 12, 16, 3, 9, 8, 6, 3, 7, 5},  // level 73
    {40, 540, 4850, 15, 14, 14, 15, 15, 15, 9, 1, 11, 13, 7, 5, 6, 9, 6, 9, 5},  // level 74
    {40, 540, 4800, 15, 15, 15, 15, 17, 14, 8, 1, 12, 15, 6, 5, 8, 5, 8, 7, 7},  // level 75
    {44, 540, 4990, 15, 14, 15, 15, 15, 19, 9, 1, 17, 12, 6, 8, 6, 8, 6, 9, 7},  // level 76
    {45, 540, 5140, 15, 15, 14, 15, 19, 18, 7, 1, 14, 18, 3, 8, 5, 6, 10, 10, 6},  // level 77
    {47, 540, 5405, 15, 15, 15, 14, 20, 20, 6, 1, 18, 10, 7, 3, 9, 8, 5, 12, 10},  // level 78
    {47, 540, 5570, 15, 15, 15, 13, 18, 22, 6, 1, 13, 15, 5, 10, 5, 3, 10, 14, 5},  // level 79
    {50, 540, 5800, 15, 15, 15, 15, 19, 22, 8, 1, 15, 15, 5, 7, 7, 7, 7, 15, 7},  // level 80
}};

// Adds the value at the back and keeps what the pool already holds. A count of zero, common in the
// table, adds nothing.
template <class T>
void append_copies(std::deque<T>& pool, const T& value, int copies) {
    for (int i = 0; i < copies; ++i) pool.push_back(value);
}

}  // namespace

// The span points at the constant table itself, so it stays valid for the whole program and
// nothing is copied.
std::span<const HospitalLevelRow> HospitalLevelTable::rows() { return LEVEL_ROWS; }

// Turns a level number into a record by copying the row and deriving the item flags from the
// number. The coin target stays 0 here; level_details fills it in.
HospitalLevelRecord HospitalLevelTable::load_row(int level_no) {
    // A fresh record each time: a number without a row loads nothing, not the previous level's
    // maximum or order counts.
    HospitalLevelRecord record;
    // The check must come before the lookup: level 0 would give index -1, which becomes a huge
    // unsigned number.
    if (has_row(level_no)) {
        // Assigns only the row part of the record; level 1 reads index 0 and level 80 reads index
        // 79. The flags and the target are not columns of the table and keep their defaults until
        // set.
        static_cast<HospitalLevelRow&>(record) = LEVEL_ROWS[static_cast<std::size_t>(level_no - 1)];
        record.newspaper_count = 1;
        // The flags follow from the level number, not from a column: level 20 gives 0 and level 21
        // gives 1. They say whether an item is offered, not how many are in stock.
        record.soup_count = level_no >= SOUP_FROM_LEVEL ? 1 : 0;
        // Level 19 is also the first row with X-ray patients (two of them), so the item is on
        // offer as soon as somebody needs it. Moving the limit up without changing the rows would
        // leave such patients without their item in the pool.
        record.skelton_count = level_no >= XRAY_FROM_LEVEL ? 1 : 0;
    } else if (level_no >= XRAY_FROM_LEVEL) {
        // Above the table only this flag is set: level 81 has no patients and no soup or
        // newspaper, yet still offers the X-ray item. Level 0 and negative numbers leave the
        // record at its defaults.
        record.skelton_count = 1;
    }
    return record;
}

// Unrolls the four kind counts into one entry per patient. Level 4 has counts 2, 0, 1 and 0, which
// gives 1, 1, 3 before the shuffle.
void HospitalLevelTable::arrangeCustomerType(const HospitalLevelRecord& record, const UnitRandom& random,
                                             HospitalDemandPools& pools) {
    append_copies(pools.custType, 1, record.customer_type1_count);
    append_copies(pools.custType, 2, record.customer_type2_count);
    append_copies(pools.custType, 3, record.customer_type3_count);
    append_copies(pools.custType, 4, record.customer_type4_count);
    shuffle_pool(pools.custType, random);
}

// Each entry is the number of orders for one patient, not an order itself. Level 9 has counts 1, 5
// and 0, so the pool holds one 1 and five 2s, which ask for 11 items in all.
void HospitalLevelTable::arrangeCustomerOrderNo(const HospitalLevelRecord& record, const UnitRandom& random,
                                                HospitalDemandPools& pools) {
    append_copies(pools.custOrderNO, 1, record.customer_order1_count);
    append_copies(pools.custOrderNO, 2, record.customer_order2_count);
    append_copies(pools.custOrderNO, 3, record.customer_order3_count);
    shuffle_pool(pools.custOrderNO, random);
}

// Fills the medicine pool with one entry per serving, then rebuilds the two lists of items that
// are not used up. Level 9 has 3 syrups, no glucose, 3 injections and 5 tablets: eight "Food3" and
// three "Food2", 11 entries, as many as its order counts add up to.
void HospitalLevelTable::arrangeCustomerItemNo(const HospitalLevelRecord& record, const UnitRandom& random,
                                               HospitalDemandPools& pools) {
    // The explicit std::string is needed: a bare literal would give the template a second,
    // conflicting type for T. Syrup and tablet share one item name, so after the shuffle nothing
    // tells them apart.
    append_copies(pools.custItemNO, std::string("Food3"), record.syrup_count);
    append_copies(pools.custItemNO, std::string("Food1"), record.glucose_count);
    append_copies(pools.custItemNO, std::string("Food2"), record.injection_count);
    append_copies(pools.custItemNO, std::string("Food3"), record.tablet_count);
    shuffle_pool(pools.custItemNO, random);

    // These lists are cleared and rebuilt, unlike the shuffled pools, which are appended to.
    // Calling an arrange function twice on the same pools therefore doubles the medicines but not
    // these items.
    pools.custItemNO_Unlimited.clear();
    if (record.soup_count > 0) pools.custItemNO_Unlimited.emplace_back("Food4");
    if (record.newspaper_count > 0) pools.custItemNO_Unlimited.emplace_back("Food5");
    // Kept apart from the unlimited items so that the X-ray item cannot be drawn as an ordinary
    // patient's extra order.
    pools.custItemNO_XRay.clear();
    if (record.skelton_count > 0) pools.custItemNO_XRay.emplace_back("Food10");
}

// Unrolls the disease counts as enum values; the level manager later turns them into picture
// names. Level 19 gives two kidney, three lungs, three brain and two X-ray entries, one for each
// of its 10 patients.
void HospitalLevelTable::arrangeDiseaseType(const HospitalLevelRecord& record, const UnitRandom& random,
                                            HospitalDemandPools& pools) {
    append_copies(pools.DiseaseType, HospitalDisease::heart, record.heart_count);
    append_copies(pools.DiseaseType, HospitalDisease::kidney, record.kidney_count);
    append_copies(pools.DiseaseType, HospitalDisease::teeth, record.teeth_count);
    append_copies(pools.DiseaseType, HospitalDisease::lungs, record.lungs_count);
    append_copies(pools.DiseaseType, HospitalDisease::brain, record.brain_count);
    append_copies(pools.DiseaseType, HospitalDisease::xray, record.xray_count);
    shuffle_pool(pools.DiseaseType, random);
}

// Starts from empty pools, so the appending arrange functions yield exactly this level's counts.
// All four take their randomness from the same source in turn, so with a repeatable source a
// change in the order of these calls can change the level that comes out.
HospitalLevel HospitalLevelTable::level_details(int level_no, const UnitRandom& random) {
    HospitalLevel result;
    result.record = load_row(level_no);
    // Must follow load_row, which supplies the maximum the target is worked out from. For a number
    // without a row that maximum is 0.
    result.record.level_target = coin_target(level_no, result.record.max_money);
    arrangeCustomerType(result.record, random, result.pools);
    arrangeCustomerOrderNo(result.record, random, result.pools);
    arrangeCustomerItemNo(result.record, random, result.pools);
    arrangeDiseaseType(result.record, random, result.pools);
    return result;
}

}  // namespace game
