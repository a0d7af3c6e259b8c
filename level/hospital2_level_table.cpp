/*
 * Holds the fixed level rows as text and expands one of them into a playable level. A compile-time
 * check proves that the texts parse, so a load ignores the parser's result. Loading reads the row
 * into a record, works out the maximum coins and from them the target, then builds the patient and
 * item pools from the same record. Two item lists tie each item column to a record field and an
 * item name, which keeps parsing, pricing and pool building in step.
 */
#include "level/hospital2_level_table.h"

#include <algorithm>
#include <utility>

#include "level/counter_details_tables.h"

namespace game {

namespace {

// Patients, seconds, room 1 to 4 order mixes, food row, the 18 room items.
constexpr std::array<Hospital2LevelRow, Hospital2LevelTable::LEVEL_COUNT> LEVEL_ROWS = {{
    {3, 150, "1_1_0_1", "0_0_0_0", "0_0_0_0", "0_0_0_0", "1_0_0_0_0", "4_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 1
    {3, 75, "0_3_0_0", "0_0_0_0", "0_0_0_0", "0_0_0_0", "0_0_0_0_0", "3_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 2
    {3, 80, "0_1_2_0", "0_0_0_0", "0_0_0_0", "0_0_0_0", "0_0_0_0_0", "3_2_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 3
    {3, 80, "1_1_1_0", "0_0_0_0", "0_0_0_0", "0_0_0_0", "0_0_0_0_0", "2_2_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 4
    {6, 125, "1_2_1_1", "0_1_0_0", "0_0_0_0", "0_0_0_0", "1_0_0_0_0", "4_4_0_1_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 5
    {6, 125, "0_1_1_1", "1_1_1_0", "0_0_0_0", "0_0_0_0", "0_1_0_0_0", "2_3_1_4_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 6
    {5, 100, "0_2_1_0", "0_1_1_0", "0_0_0_0", "0_0_0_0", "0_0_0_0_0", "1_2_1_3_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 7
    {5, 105, "0_1_2_0", "0_1_0_1", "0_0_0_0", "0_0_0_0", "0_1_0_0_0", "0_2_3_4_0_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 8
    {6, 125, "0_1_2_1", "0_1_1_0", "0_0_0_0", "0_0_0_0", "1_0_0_0_0", "3_2_3_2_1_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 9
    {6, 120, "0_2_1_0", "0_2_1_0", "0_0_0_0", "0_0_0_0", "0_0_0_0_0", "1_1_2_2_2_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 10
    {5, 110, "0_1_0_1", "0_0_2_1", "0_0_0_0", "0_0_0_0", "1_1_0_0_0", "1_2_1_3_4_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 11
    {7, 150, "1_2_1_1", "0_1_1_1", "0_0_0_0", "0_0_0_0", "0_2_0_0_0", "3_2_2_3_3_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 12
    {6, 125, "0_0_1_1", "1_1_2_0", "0_0_0_0", "0_0_0_0", "0_0_1_0_0", "1_1_3_3_3_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 13
    {7, 145, "0_1_1_1", "0_2_2_0", "0_0_0_0", "0_0_0_0", "1_0_0_0_0", "0_3_3_3_3_0_0_0_0_0_0_0_0_0_0_0_0_0"},  // level 14
    {8, 175, "0_1_1_2", "1_1_0_1", "0_1_0_0", "0_0_0_0", "1_1_1_0_0", "3_3_3_3_2_0_0_1_0_0_0_0_0_0_0_0_0_0"},  // level 15
    {8, 170, "0_0_1_2", "0_2_1_0", "1_1_0_0", "0_0_0_0", "0_2_0_0_0", "2_4_2_1_3_0_0_1_1_0_0_0_0_0_0_0_0_0"},  // level 16
    {8, 185, "1_1_0_0", "1_0_2_1", "0_1_2_0", "0_0_0_0", "1_0_0_0_0", "1_0_1_4_4_0_0_2_3_0_0_0_0_0_0_0_0_0"},  // level 17
    {9, 185, "0_0_2_1", "1_0_2_0", "1_1_1_0", "0_0_0_0", "1_0_0_0_0", "3_4_0_1_2_1_1_2_2_0_0_0_0_0_0_0_0_0"},  // level 18
    {9, 215, "1_1_1_1", "0_2_1_1", "0_0_1_1", "0_0_0_0", "1_1_1_0_0", "1_2_4_0_3_2_2_3_2_0_0_0_0_0_0_0_0_0"},  // level 19
    {8, 175, "1_0_0_0", "0_1_1_2", "0_1_1_1", "0_0_0_0", "1_2_0_0_0", "0_0_1_2_2_2_3_3_3_0_0_0_0_0_0_0_0_0"},  // level 20
    {9, 190, "0_2_0_1", "0_1_2_0", "0_0_2_1", "0_0_0_0", "1_0_1_0_0", "2_1_2_1_1_1_2_4_3_0_0_0_0_0_0_0_0_0"},  // level 21
    {9, 185, "0_1_2_0", "0_1_0_1", "0_2_2_0", "0_0_0_0", "0_1_0_0_0", "1_2_2_0_2_1_1_4_2_0_0_0_0_0_0_0_0_0"},  // level 22
    {10, 240, "0_0_0_2", "1_1_2_1", "0_1_2_1", "0_0_0_0", "1_1_2_0_0", "1_2_3_3_0_3_3_4_4_0_0_0_0_0_0_0_0_0"},  // level 23
    {12, 250, "0_2_2_0", "0_2_0_2", "1_2_1_0", "0_0_0_0", "1_1_0_0_0", "2_2_2_2_2_2_2_2_3_0_0_0_0_0_0_0_0_0"},  // level 24
    {11, 210, "1_2_1_1", "0_1_2_1", "1_0_1_0", "0_0_0_0", "0_1_1_0_0", "3_2_3_2_2_2_2_1_1_1_0_0_0_0_0_0_0_0"},  // level 25
    {11, 245, "0_0_1_2", "1_1_1_2", "0_1_1_1", "0_0_0_0", "2_1_2_0_0", "3_3_2_3_3_3_1_2_2_2_0_0_0_0_0_0_0_0"},  // level 26
    {10, 230, "1_2_2_0", "0_2_1_0", "0_0_1_2", "0_0_0_0", "1_0_0_1_0", "1_2_4_1_1_1_1_3_3_2_0_0_0_0_0_0_0_0"},  // level 27
    {13, 315, "0_2_1_1", "1_0_2_1", "1_1_2_0", "0_1_1_1", "0_1_1_1_0", "2_2_3_2_3_1_2_2_2_2_0_0_3_3_0_0_0_0"},  // level 28
    {13, 275, "1_1_2_0", "0_1_0_2", "0_2_1_1", "1_1_0_0", "1_1_0_1_0", "3_3_0_3_2_1_1_4_3_0_0_0_1_1_0_0_0_0"},  // level 29
    {12, 270, "0_1_0_2", "1_2_1_0", "1_0_2_0", "0_1_2_0", "0_0_1_1_0", "0_3_4_2_1_1_1_2_1_2_0_0_3_2_0_0_0_0"},  // level 30
    {14, 330, "1_1_2_0", "0_1_2_1", "1_2_0_1", "1_2_1_0", "1_1_0_0_0", "2_2_2_0_2_3_3_2_2_2_0_0_2_3_0_0_0_0"},  // level 31
    {14, 295, "1_1_1_0", "1_1_2_0", "0_0_1_2", "0_1_2_1", "1_0_1_1_0", "1_1_2_1_0_2_3_1_1_1_2_3_4_4_0_0_0_0"},  // level 32
    {13, 290, "0_0_1_1", "0_1_1_1", "0_2_1_2", "0_1_0_2", "0_2_2_1_1", "2_2_1_2_2_2_0_2_2_2_2_2_3_4_0_0_0_0"},  // level 33
    {14, 290, "0_2_1_0", "0_2_2_0", "0_1_2_1", "0_1_1_1", "0_0_0_1_1", "0_2_2_1_1_1_3_1_2_3_1_1_2_2_1_1_0_0"},  // level 34
    {12, 270, "0_0_1_2", "0_1_0_2", "0_2_1_1", "0_0_1_1", "1_1_1_2_1", "4_3_1_0_4_1_2_0_0_3_2_2_0_1_2_2_0_0"},  // level 35
    {15, 315, "0_1_2_1", "0_2_2_0", "0_1_0_2", "1_1_2_0", "0_0_1_1_1", "4_2_2_3_1_1_1_1_1_1_2_2_0_0_3_3_0_0"},  // level 36
    {14, 305, "0_0_1_2", "0_0_2_1", "1_1_2_0", "0_1_1_2", "1_1_0_1_2", "1_3_4_2_2_2_1_2_1_1_1_1_3_2_2_2_0_0"},  // level 37
    {14, 300, "1_1_0_0", "1_2_0_0", "0_1_1_2", "0_2_1_2", "0_1_1_1_1", "0_0_2_1_1_1_0_2_2_2_2_1_3_3_3_1_0_0"},  // level 38
    {13, 285, "0_0_1_1", "0_0_2_1", "0_2_1_2", "0_0_2_1", "1_1_1_1_1", "2_2_1_1_2_2_2_1_0_3_3_3_2_1_2_2_0_0"},  // level 39
    {14, 300, "0_2_1_1", "0_1_1_2", "1_0_0_1", "1_2_1_0", "1_1_0_1_1", "2_3_2_2_2_3_2_1_1_1_0_1_1_1_1_1_1_0"},  // level 40
    {15, 325, "0_0_1_2", "0_2_1_1", "0_2_2_0", "0_1_1_2", "1_1_1_1_1", "3_3_2_1_2_2_2_1_2_1_1_1_1_0_2_2_2_2"},  // level 41
    {14, 310, "0_0_1_1", "0_2_0_1", "0_2_1_2", "0_0_2_2", "0_0_2_2_2", "1_2_2_1_2_1_1_2_2_3_1_2_2_2_2_2_1_1"},  // level 42
    {16, 355, "0_0_2_2", "0_0_1_1", "0_1_2_2", "0_0_3_2", "2_2_2_0_1", "4_3_3_0_1_1_3_3_2_2_2_2_2_2_2_2_2_2"},  // level 43
    {16, 340, "1_1_0_1", "1_2_0_1", "0_1_3_1", "1_1_1_1", "0_0_1_2_1", "3_2_0_2_2_2_0_1_0_3_3_3_1_3_0_0_2_1"},  // level 44
    {18, 390, "0_1_1_2", "1_1_1_1", "1_2_0_2", "1_2_1_1", "1_1_2_2_0", "3_3_3_1_3_2_1_2_0_2_3_2_0_0_0_2_3_3"},  // level 45
    {17, 360, "1_0_1_1", "1_2_1_0", "1_1_2_0", "0_2_1_3", "0_0_1_1_2", "2_2_2_1_1_1_2_0_1_1_2_2_0_3_1_3_3_3"},  // level 46
    {18, 390, "1_1_1_1", "1_2_0_1", "1_1_1_2", "1_0_2_2", "2_1_1_2_0", "3_2_2_0_2_2_2_2_2_0_3_3_2_2_1_2_2_2"},  // level 47
    {15, 325, "0_0_1_2", "1_0_1_0", "0_2_2_1", "2_1_0_2", "0_1_2_1_1", "1_3_4_1_0_1_1_2_2_2_2_1_0_3_0_0_3_3"},  // level 48
    {18, 390, "2_0_1_1", "0_1_2_2", "2_1_0_2", "0_0_3_1", "0_0_2_2_2", "2_2_3_1_2_4_4_0_1_2_3_3_3_0_3_3_0_0"},  // level 49
    {20, 430, "1_0_2_2", "1_2_1_0", "1_0_2_2", "1_2_1_2", "1_1_1_1_2", "3_4_4_1_1_1_2_2_2_3_3_1_0_1_1_3_3_3"},  // level 50
}};

// The sum of the rooms' items, 3 + 4 + 5 + 6. It sizes both the parsed array and ROOM_ITEMS, so a
// new item needs a change here, in the list and in the Medicines text of every row.
constexpr int ROOM_ITEM_COUNT = 18;
constexpr int FOOD_ITEM_COUNT = 5;
constexpr int MIX_COUNT = 4;

// Parses the six texts of a row into scratch arrays and keeps only the verdict. The arrays have
// the same sizes as those used by dataassign and read_mix, so the check covers the very parses
// that a load repeats. One mix array can serve all four rooms because its numbers are never read.
constexpr bool row_is_well_formed(const Hospital2LevelRow& row) {
    std::array<int, ROOM_ITEM_COUNT> items{};
    std::array<int, FOOD_ITEM_COUNT> food{};
    std::array<int, MIX_COUNT> mix{};
    return parse_counts(row.Medicines, '_', items) && parse_counts(row.Food_Items, '_', food) &&
           parse_counts(row.Dermatology_Order, '_', mix) && parse_counts(row.ECG_Order, '_', mix) &&
           parse_counts(row.BP_Order, '_', mix) && parse_counts(row.Ultrasound_Order, '_', mix);
}

// Evaluated during compilation by the assertion below, so a malformed row stops the build instead
// of giving a level wrong counts.
constexpr bool all_rows_well_formed() {
    for (const auto& row : LEVEL_ROWS) {
        if (!row_is_well_formed(row)) return false;
    }
    return true;
}

// Loading a row parses without checks at run time, so every row is proven here.
static_assert(all_rows_well_formed(), "every level row holds only counts joined by '_'");

// The count is a pointer to member, so one constant list can read or write the field of whichever
// record is at hand: for the first room entry, record.*(item.count) is record.lotion11_count. Room
// 0 has no pool in room_custItemNO, which returns null for it, so food entries have to go to the
// food pool directly.
struct ItemCount {
    int room;  // table room 1 to 4, or 0 for the food stations
    const char* item;
    int Hospital2LevelRecord::*count;
};

// Every item count with the item it puts into a pool, in the order of the Medicines and
// Food_Items rows; the pools and the maximum coins both walk this list.
constexpr std::array<ItemCount, ROOM_ITEM_COUNT> ROOM_ITEMS = {{
    {1, "Food11", &Hospital2LevelRecord::lotion11_count},
    {1, "Food12", &Hospital2LevelRecord::bandage12_count},
    {1, "Food13", &Hospital2LevelRecord::vitamin13_count},
    {2, "Food21", &Hospital2LevelRecord::tablet21_count},
    {2, "Food22", &Hospital2LevelRecord::syrup22_count},
    {2, "Food23", &Hospital2LevelRecord::glucose23_count},
    {2, "Food24", &Hospital2LevelRecord::injection24_count},
    {3, "Food31", &Hospital2LevelRecord::syrup31_count},
    {3, "Food32", &Hospital2LevelRecord::tablet32_count},
    {3, "Food33", &Hospital2LevelRecord::protien33_count},
    {3, "Food34", &Hospital2LevelRecord::vitamin34_count},
    {3, "Food35", &Hospital2LevelRecord::injection35_count},
    {4, "Food41", &Hospital2LevelRecord::tablet41_count},
    {4, "Food42", &Hospital2LevelRecord::syrup42_count},
    {4, "Food43", &Hospital2LevelRecord::glucose43_count},
    {4, "Food44", &Hospital2LevelRecord::injection44_count},
    {4, "Food45", &Hospital2LevelRecord::protien45_count},
    {4, "Food46", &Hospital2LevelRecord::vitamin46_count},
}};

// The order follows the columns of the food row, not the station numbers. Level 27's "1_0_0_1_0"
// therefore sets newspaper_count and coffee_count to 1, which later puts one "Food5" and one
// "Food4" into the food pool.
constexpr std::array<ItemCount, FOOD_ITEM_COUNT> FOOD_ITEMS = {{
    {0, "Food5", &Hospital2LevelRecord::newspaper_count},
    {0, "Food1", &Hospital2LevelRecord::cold_drink_count},
    {0, "Food2", &Hospital2LevelRecord::chips_count},
    {0, "Food4", &Hospital2LevelRecord::coffee_count},
    {0, "Food3", &Hospital2LevelRecord::paties_count},
}};

// The text starts with the intensive-care count, although the struct declares that field last. For
// "1_2_1_1" the room gets one intensive-care patient, two with one order, one with two orders and
// one with three.
void read_mix(std::string_view text, Hospital2Room& room) {
    std::array<int, MIX_COUNT> mix{};
    parse_counts(text, '_', mix);
    room.orderICU_count = mix[0];
    room.order1_count = mix[1];
    room.order2_count = mix[2];
    room.order3_count = mix[3];
}

// A count of zero adds nothing, so items that a level doesn't use never appear in its pools.
void append_copies(std::deque<std::string>& pool, const char* item, int copies) {
    for (int i = 0; i < copies; ++i) pool.emplace_back(item);
}

// The suffix brings its own leading comma, which arrangeCustomerOrderNo later searches for. Room 2
// with ",3,3" and two copies adds "2,3,3" twice.
void append_entries(std::deque<std::string>& pool, int room, const char* kind_and_orders, int copies) {
    for (int i = 0; i < copies; ++i) pool.push_back(std::to_string(room) + kind_and_orders);
}

}  // namespace

std::deque<std::string>* Hospital2DemandPools::room_custItemNO(int room_no) {
    // Shares the switch of the const overload. Without as_const the call would choose this same
    // overload and recurse without end. Casting the const away is allowed because this object was
    // reached through a non-const pointer.
    return const_cast<std::deque<std::string>*>(std::as_const(*this).room_custItemNO(room_no));
}

// The result points into this object, so it must not be used after the pools are destroyed.
// Callers passing a number that may lie outside 1 to 4 have to test for null.
const std::deque<std::string>* Hospital2DemandPools::room_custItemNO(int room_no) const {
    switch (room_no) {
        case 1: return &room1_custItemNO;
        case 2: return &room2_custItemNO;
        case 3: return &room3_custItemNO;
        case 4: return &room4_custItemNO;
        default: return nullptr;
    }
}

// The span views a constant with static storage, so it stays valid for the whole run.
std::span<const Hospital2LevelRow> Hospital2LevelTable::rows() { return LEVEL_ROWS; }

int Hospital2LevelTable::table_level(int level_no) { return std::clamp(level_no, 1, LEVEL_COUNT); }

Hospital2LevelRecord Hospital2LevelTable::dataassign(int level_no) {
    // Clamping comes before the subtraction, which keeps the index between 0 and 49 for any
    // number: level 0 reads index 0 and level 73 reads index 49.
    const Hospital2LevelRow& row = LEVEL_ROWS[static_cast<std::size_t>(table_level(level_no) - 1)];
    // The target and the maximum keep their initial 0 here; level_details fills them in
    // afterwards.
    Hospital2LevelRecord record;
    record.level_time = row.Level_Time;
    record.total_customer = row.Total_Customer;

    std::array<int, ROOM_ITEM_COUNT> items{};
    parse_counts(row.Medicines, '_', items);
    // Column i belongs to entry i of the list, so the list must keep the order of the text. Level
    // 3's text begins "3_2_0", which gives lotion11_count 3 and bandage12_count 2.
    for (std::size_t i = 0; i < ROOM_ITEMS.size(); ++i) record.*(ROOM_ITEMS[i].count) = items[i];

    std::array<int, FOOD_ITEM_COUNT> food{};
    parse_counts(row.Food_Items, '_', food);
    for (std::size_t i = 0; i < FOOD_ITEMS.size(); ++i) record.*(FOOD_ITEMS[i].count) = food[i];

    // Array index r - 1 stands for table room r; arrangeCustomerOrderNo relies on the same shift
    // when it writes room numbers into its entries.
    read_mix(row.Dermatology_Order, record.room[0]);
    read_mix(row.ECG_Order, record.room[1]);
    read_mix(row.BP_Order, record.room[2]);
    read_mix(row.Ultrasound_Order, record.room[3]);
    return record;
}

int Hospital2LevelTable::calculate_Max_Money(const Hospital2LevelRecord& record) {
    const CounterDetailsTables& prices = CounterDetailsTables::hospital2();
    // For level 3 this starts at 20 * 3 = 60. The loop then adds three times the price of "Food11"
    // and twice that of "Food12". An item without a price adds 0.
    int total = COINS_PER_PATIENT * record.total_customer;
    // The two arrays differ in length and so in type; viewing both as spans lets one loop walk
    // them.
    for (const auto& list : {std::span<const ItemCount>(ROOM_ITEMS), std::span<const ItemCount>(FOOD_ITEMS)}) {
        for (const ItemCount& item : list) total += record.*(item.count) * prices.item_price(item.item).value_or(0);
    }
    return total;
}

// Only appends, so the pools must come in empty. Level 1 has the mix "1_1_0_1" in room 1 and
// nothing elsewhere, which gives "1,1,1", "1,3,3" and "1,4,2" in that order. Unshuffled, custType
// becomes 1, 3, 4.
void Hospital2LevelTable::arrangeCustomerOrderNo(const Hospital2LevelRecord& record, bool keep_order,
                                                 const UnitRandom& random, Hospital2DemandPools& pools) {
    for (int r = 1; r <= static_cast<int>(record.room.size()); ++r) {
        const Hospital2Room& mix = record.room[static_cast<std::size_t>(r - 1)];
        append_entries(pools.R_T_O, r, ",1,1", mix.order1_count);
        append_entries(pools.R_T_O, r, ",2,2", mix.order2_count);
        append_entries(pools.R_T_O, r, ",3,3", mix.order3_count);
        // Added last within its room although its count stands first in the row. When the order is
        // kept, this position decides when the patient's turn comes.
        append_entries(pools.R_T_O, r, ",4,2", mix.orderICU_count);
    }
    if (!keep_order) shuffle_pool(pools.R_T_O, random);
    // The kinds are taken only after the shuffle, so that entry i of both pools describes the same
    // patient. Filling custType earlier would pair kinds with the wrong rooms and order counts.
    for (const std::string& entry : pools.R_T_O) {
        // Entries are built above as "<room>,<kind>,<orders>" with one-digit kinds.
        const std::size_t comma = entry.find(',');
        // In "2,3,3" the comma is at index 1, so the character '3' at index 2 becomes the number
        // 3.
        pools.custType.push_back(entry[comma + 1] - '0');
    }
}

void Hospital2LevelTable::arrangeCustomerItemNo(const Hospital2LevelRecord& record, const UnitRandom& random,
                                                Hospital2DemandPools& pools) {
    // The pool pointer is used without a null test, which holds because each entry of ROOM_ITEMS
    // names a room from 1 to 4.
    for (const ItemCount& item : ROOM_ITEMS) append_copies(*pools.room_custItemNO(item.room), item.item, record.*(item.count));
    for (const ItemCount& item : FOOD_ITEMS) append_copies(pools.food_custItemNO, item.item, record.*(item.count));
    // The shuffles share one random source, so their order decides which numbers each pool
    // receives. Reordering them would change the pools that a repeatable source produces.
    for (int r = 1; r <= 4; ++r) shuffle_pool(*pools.room_custItemNO(r), random);
    shuffle_pool(pools.food_custItemNO, random);
}

Hospital2Level Hospital2LevelTable::level_details(int level_no, bool is_first_level_tutorial,
                                                  const UnitRandom& random) {
    // The clamped number also goes to coin_target, so an out-of-range level gets its target from
    // the same level as its row.
    const int level = table_level(level_no);
    Hospital2Level result;
    result.record = dataassign(level);
    // The maximum needs the finished counts, and the target on the next line needs the maximum, so
    // these steps cannot trade places.
    result.record.max_money = calculate_Max_Money(result.record);
    result.record.level_target = coin_target(level, result.record.max_money);
    arrangeCustomerOrderNo(result.record, is_first_level_tutorial, random, result.pools);
    arrangeCustomerItemNo(result.record, random, result.pools);
    return result;
}

}  // namespace game
