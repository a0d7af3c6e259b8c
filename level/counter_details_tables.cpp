/*
 * Builds one table of service data per hospital and answers queries from it by operation name. An
 * entry pairs a settings key with a list of rows of one kind: item, room or staff. A query finds
 * the entry, asks the caller's lookup for the level under that key, lets row_index pick the row
 * and appends its values. The tables are built on first use and then shared as constants, so the
 * level is the only thing that varies between queries.
 */
#include "level/counter_details_tables.h"

#include <charconv>
#include <system_error>

namespace game {

namespace {

constexpr std::string_view HOSPITAL_PREFIX = "Hospital";
constexpr std::string_view HOSPITAL2_PREFIX = "Hospital2";
// Both staff entries share the cart upgrade, stored under the lower-case name.
constexpr std::string_view PLAYER_LEVEL_NAME = "player";

std::string level_key(std::string_view prefix, std::string_view name) {
    // Prefix "Hospital2" and name "Food1" give "Hospital2Food1_upgrade". The result must match the
    // stored key exactly, or the level reads as missing and the last row is used.
    std::string key(prefix);
    key += name;
    key += "_upgrade";
    return key;
}

std::string fn_name_of(std::string_view name) {
    std::string fn(name);
    fn += CounterDetailsTables::FN_SUFFIX;
    return fn;
}

std::string speed_text() {
    char buffer[32];
    // to_chars writes no terminating zero, so the string's length has to come from result.ptr. Its
    // output does not depend on the locale, which lets parse_speed read it back.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, CounterDetailsTables::PLAYER_SPEED);
    return std::string(buffer, result.ptr);
}

}  // namespace

const CounterDetailsTables& CounterDetailsTables::hospital() {
    // A function-local static is built once, on the first call, and lives until the program ends,
    // so CounterDetails can keep a plain pointer to it.
    static const CounterDetailsTables table = build_hospital();
    return table;
}

const CounterDetailsTables& CounterDetailsTables::hospital2() {
    static const CounterDetailsTables table = build_hospital2();
    return table;
}

CounterDetailsTables CounterDetailsTables::build_hospital2() {
    CounterDetailsTables t;
    const auto p = HOSPITAL2_PREFIX;
    // Counters and machines: columns for item level 1, 2 and any other level.
    t.add_item(p, "Food1", {{1, 3, 0, 15}, {2, 6, 0, 15}, {3, 9, 0, 15}});
    // Each row reads stage, servings, wait in seconds, price: at level 2 this item is at stage 2
    // with 6 servings, no wait and a price of 35.
    t.add_item(p, "Food2", {{1, 3, 0, 35}, {2, 6, 0, 35}, {3, 9, 0, 35}});
    // The coffee-type machines have two stages only.
    t.add_item(p, "Food3", {{1, 1, 5, 20}, {2, 2, 3, 20}, {2, 2, 3, 20}});
    t.add_item(p, "Food4", {{1, 1, 5, 60}, {2, 2, 3, 60}, {2, 2, 3, 60}});
    t.add_item(p, "Food5", {{1, 3, 0, 6}, {2, 6, 0, 6}, {3, 9, 0, 6}});
    t.add_item(p, "Food10", {{1, 100, 0, 100}, {2, 100, 0, 100}, {3, 100, 0, 100}});
    // The intensive-care bed has no upgrade.
    t.add_fixed_item("Food111", {1, 1, 0, 100});
    // Room-interior medicines take no level: stage 1, four servings, no wait.
    const std::pair<const char*, int> interior[] = {
        {"Food11", 35}, {"Food12", 10}, {"Food13", 30},
        {"Food21", 15}, {"Food22", 20}, {"Food23", 40}, {"Food24", 30},
        {"Food31", 25}, {"Food32", 20}, {"Food33", 70}, {"Food34", 35}, {"Food35", 35},
        {"Food41", 25}, {"Food42", 30}, {"Food43", 45}, {"Food44", 40}, {"Food45", 80}, {"Food46", 50},
    };
    for (const auto& [name, price] : interior) t.add_fixed_item(name, {1, 4, 0, price});
    for (int room = 1; room <= 4; ++room) t.add_room(p, "room" + std::to_string(room));
    t.add_staff(p, "Player");
    // The doctor entry has its own name but reads the same stored level as the player entry, so
    // one cart upgrade changes both.
    t.add_staff(p, "doctor");
    return t;
}

CounterDetailsTables CounterDetailsTables::build_hospital() {
    CounterDetailsTables t;
    const auto p = HOSPITAL_PREFIX;
    // Food1 to Food3: columns for item level 1, 2, 3 and any other level.
    t.add_item(p, "Food1", {{1, 3, 0, 90}, {2, 6, 0, 90}, {2, 9, 0, 90}, {3, 15, 0, 90}});
    // Level 3 picks the third row, stage 2 with 9 servings. Level 4 picks the fourth, stage 3 with
    // 15, and so does level 0. The stage is therefore not the same number as the level.
    t.add_item(p, "Food2", {{1, 3, 0, 60}, {2, 6, 0, 60}, {2, 9, 0, 60}, {3, 15, 0, 60}});
    t.add_item(p, "Food3", {{1, 6, 0, 35}, {2, 12, 0, 35}, {2, 18, 0, 35}, {3, 30, 0, 35}});
    // Three rows here, so level 3 already falls to the last one.
    t.add_item(p, "Food4", {{1, 1, 5, 10}, {2, 4, 3, 10}, {3, 6, 2, 10}});
    t.add_item(p, "Food5", {{1, 3, 0, 35}, {2, 6, 0, 35}, {3, 9, 0, 35}});
    t.add_item(p, "Food10", {{1, 100, 0, 100}, {2, 100, 0, 100}, {3, 100, 0, 100}});
    for (int room = 1; room <= 7; ++room) t.add_room(p, "room" + std::to_string(room));
    t.add_staff(p, "Player");
    return t;
}

void CounterDetailsTables::add_item(std::string_view prefix, std::string name, std::vector<ItemRow> rows) {
    // Assigning through the map means a name added twice keeps only its later entry.
    m_entries[fn_name_of(name)] = Entry{level_key(prefix, name), std::move(rows)};
}

void CounterDetailsTables::add_fixed_item(std::string name, ItemRow row) {
    // The empty key marks an entry without a level: row_index then returns the only row and never
    // calls the lookup.
    m_entries[fn_name_of(name)] = Entry{std::string(), std::vector<ItemRow>{row}};
}

void CounterDetailsTables::add_room(std::string_view prefix, std::string name) {
    // Levels 1 and 2 give themselves; any other value, a missing key included, gives room level 3.
    m_entries[fn_name_of(name)] = Entry{level_key(prefix, name), std::vector<RoomRow>{{1}, {2}, {3}}};
}

void CounterDetailsTables::add_staff(std::string_view prefix, std::string name) {
    // The key uses the fixed lower-case name, not the entry's own, and so equals the
    // CART_LEVEL_KEY of the cart panel. The capacities 3, 4 and 5 must stay equal to what
    // CartSliderCore::slots_for_level returns, or the nurse's capacity and the slots on screen
    // would differ.
    m_entries[fn_name_of(name)] =
        Entry{level_key(prefix, PLAYER_LEVEL_NAME), std::vector<StaffRow>{{3}, {4}, {5}}};
}

const CounterDetailsTables::Entry* CounterDetailsTables::find(std::string_view fn_name) const {
    const auto it = m_entries.find(fn_name);
    return it == m_entries.end() ? nullptr : &it->second;
}

std::size_t CounterDetailsTables::row_index(const Entry& entry, std::size_t row_count,
                                            const UpgradeLevelLookup& upgrade_level) {
    // Needs at least one row, since 0 - 1 would wrap around to a huge index. Each add function is
    // given or builds a non-empty list.
    const std::size_t last = row_count - 1;
    if (entry.level_key.empty() || !upgrade_level) return last;
    // Only the levels with a column of their own are matched; 0 (missing key) and anything
    // unexpected take the last column.
    const int level = upgrade_level(entry.level_key);
    // With four rows last is 3, so levels 1 to 3 give indices 0 to 2, and level 4 or 0 gives 3.
    // Testing for at least 1 first keeps a negative level from turning into a large unsigned
    // number in the cast.
    if (level >= 1 && static_cast<std::size_t>(level) <= last) return static_cast<std::size_t>(level) - 1;
    return last;
}

bool CounterDetailsTables::append_details(std::string_view fn_name, const UpgradeLevelLookup& upgrade_level,
                                          std::vector<int>& out) const {
    const Entry* entry = find(fn_name);
    if (!entry) return false;
    if (const auto* items = std::get_if<std::vector<ItemRow>>(&entry->rows)) {
        const ItemRow& row = (*items)[row_index(*entry, items->size(), upgrade_level)];
        out.insert(out.end(), {row.upgrade_value, row.health_val, row.waiting_time_in_sec, row.food_price});
        return true;
    }
    if (const auto* rooms = std::get_if<std::vector<RoomRow>>(&entry->rows)) {
        const RoomRow& row = (*rooms)[row_index(*entry, rooms->size(), upgrade_level)];
        // The leading 0 fills the place of the upgrade stage. The length matters as well:
        // CounterDetails::call_fn tells a room from an item by two values against four.
        out.insert(out.end(), {0, row.room_level});
        return true;
    }
    // A staff entry ends here with the list untouched; its values are given out only by the string
    // overload.
    return false;
}

bool CounterDetailsTables::append_details(std::string_view fn_name, const UpgradeLevelLookup& upgrade_level,
                                          std::vector<std::string>& out) const {
    const Entry* entry = find(fn_name);
    if (!entry) return false;
    const auto* staff = std::get_if<std::vector<StaffRow>>(&entry->rows);
    if (!staff) return false;
    const StaffRow& row = (*staff)[row_index(*entry, staff->size(), upgrade_level)];
    // Speed goes first and capacity second, because the reader in CounterDetails takes them by
    // position. The speed is the same at every level.
    out.push_back(speed_text());
    out.push_back(std::to_string(row.player_cart_health));
    return true;
}

bool CounterDetailsTables::has_entry(std::string_view fn_name) const { return find(fn_name) != nullptr; }

std::vector<std::string> CounterDetailsTables::entry_names() const {
    std::vector<std::string> names;
    names.reserve(m_entries.size());
    for (const auto& [name, entry] : m_entries) names.push_back(name);
    return names;
}

std::optional<int> CounterDetailsTables::item_price(std::string_view item_name) const {
    const Entry* entry = find(fn_name_of(item_name));
    if (!entry) return std::nullopt;
    const auto* items = std::get_if<std::vector<ItemRow>>(&entry->rows);
    if (!items) return std::nullopt;
    // No level is needed, because each item has the same price in all its rows. A price that
    // changed with the level would make this answer wrong for the lower levels.
    return items->back().food_price;
}

std::optional<float> CounterDetailsTables::parse_speed(std::string_view text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // The whole text has to be a number: "4.5" passes, while "4.5x" stops early and an empty text
    // fails to parse, and both give no value.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace game
