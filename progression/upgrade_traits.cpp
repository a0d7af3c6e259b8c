/*
 * Fills in one rule record per hospital and builds the settings keys from its prefix. Shared
 * screen code asks the record instead of testing which hospital it is in, so a difference between
 * the two belongs here as a field. The medicine prices stand in a separate table that does not
 * depend on the record.
 */
#include "progression/upgrade_traits.h"

namespace game {

namespace {

// The records hold spans and string views into these tables, not copies, so the tables must live
// as long as the program; moved inside the functions below as plain locals, they would leave the
// records dangling.
constexpr std::array<std::string_view, 1> HOSPITAL2_BOUGHT = {"room11"};
constexpr std::array<RoomSpot, 3> HOSPITAL2_SPOTS = {{
    {"room12", 7, 5},
    {"room17", 8, 15},
    {"room16", 9, 28},
}};
// In the order of the screen's food counter list: newspaper, cold drink, chips, coffee, patties.
constexpr std::array<FoodCounterFlag, 5> HOSPITAL2_FOOD = {{
    {"Hospital2food5_buy", 1},
    {"Hospital2food1_buy", 4},
    {"Hospital2food2_buy", 13},
    {"Hospital2food4_buy", 27},
    {"Hospital2food3_buy", 33},
}};

constexpr std::array<std::string_view, 2> HOSPITAL_BOUGHT = {"room11", "room12"};
constexpr std::array<RoomSpot, 4> HOSPITAL_SPOTS = {{
    {"room14", 8, 5},
    {"room18", 10, 12},
    {"room19", 11, 19},
    {"room16", 9, 25},
}};
constexpr std::array<FoodCounterFlag, 5> HOSPITAL_FOOD = {{
    {"Hospitalfood1_buy", 15},
    {"Hospitalfood2_buy", 9},
    {"Hospitalfood3_buy", 1},
    {"Hospitalfood4_buy", 21},
    {"Hospitalfood5_buy", 1},
}};

struct MedicineRow {
    std::string_view room;
    std::array<int, MedicinePrices::TOP_LEVEL> prices;
};

// Column 0 belongs to level 1: "room3" at level 1 costs 4750 and at level 2 costs 9250. The third
// column repeats the second.
constexpr std::array<MedicineRow, 4> MEDICINE_ROWS = {{
    {"room1", {1000, 2250, 2250}},
    {"room2", {2250, 4500, 4500}},
    {"room3", {4750, 9250, 9250}},
    {"room4", {6500, 13500, 13500}},
}};

std::string joined(std::string_view a, std::string_view b, std::string_view c) {
    std::string out(a);
    out += b;
    out += c;
    return out;
}

}  // namespace

std::string UpgradeTraits::item_level_key(std::string_view item_name) const {
    return joined(key_prefix, item_name, "_upgrade");
}

std::string UpgradeTraits::medicine_level_key(std::string_view room_name) const {
    return joined(key_prefix, room_name, "_medicine_upgrade");
}

std::string UpgradeTraits::room_buy_key(std::string_view room) const { return joined(key_prefix, room, "_buy"); }

std::string UpgradeTraits::room_ready_key(std::string_view room) const {
    return joined(key_prefix, room, "_ready_tobuy");
}

// Built once, on the first call, and shared by reference afterwards. Fields not set here keep the
// header's defaults, so unswitched_slot stays 0.
const UpgradeTraits& UpgradeTraits::hospital2() {
    static const UpgradeTraits t = [] {
        UpgradeTraits r;
        r.key_prefix = "Hospital2";
        r.slot_count = 18;
        r.gameplay_scene = "hospital2_gameplay";
        r.rooms_bought_at_start = HOSPITAL2_BOUGHT;
        r.spots = HOSPITAL2_SPOTS;
        r.food_counters = HOSPITAL2_FOOD;
        r.has_medicine = true;
        r.room_ignores_tap_while_counting = true;
        r.countdown_test_before_top = true;
        r.prompts_set_isprompt = true;
        r.has_upgraded_panel = true;
        r.briefing_close_waits_for_pointer = true;
        r.play_has_own_sound = true;
        return r;
    }();
    return t;
}

// has_medicine and has_upgraded_panel stay false by default, which sends finish_gem_fn through
// finish_at_once.
const UpgradeTraits& UpgradeTraits::hospital() {
    static const UpgradeTraits t = [] {
        UpgradeTraits r;
        r.key_prefix = "Hospital";
        r.slot_count = 16;
        r.gameplay_scene = "lunvek_gameplay";
        r.rooms_bought_at_start = HOSPITAL_BOUGHT;
        r.spots = HOSPITAL_SPOTS;
        r.food_counters = HOSPITAL_FOOD;
        r.unswitched_slot = 5;
        r.clamps_stored_level = true;
        r.has_level6_tutorial = true;
        r.has_room_buy_tutorial = true;
        return r;
    }();
    return t;
}

std::optional<int> MedicinePrices::price(std::string_view room_name, int medicine_level) {
    // Has to precede the lookup, as the level minus 1 becomes an unchecked array index.
    if (medicine_level < 1 || medicine_level > TOP_LEVEL) return std::nullopt;
    for (const MedicineRow& row : MEDICINE_ROWS) {
        if (row.room == room_name) return row.prices[static_cast<std::size_t>(medicine_level - 1)];
    }
    return std::nullopt;
}

}  // namespace game
