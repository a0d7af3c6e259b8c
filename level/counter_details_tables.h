// Service data of both hospitals: what the current upgrade level of each item, room and staff
// member gives (servings, refill wait, price, cart size, walking speed).
//
// Callers reach an entry by its operation name, the entry name followed by "_fn" ("Food1_fn",
// "room3_fn", "Player_fn"), and get its values appended to their own list, as the stations, the
// rooms, the nurse and the spawner expect. Nothing is cached: every query asks the level lookup
// again, so an upgrade bought between levels shows at the next query. Item and room entries
// append integers, staff entries append text; a query with an unknown name, or into a list of
// the wrong element type, appends nothing.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class CounterDetailsTables {
public:
    // Reads an item level from the settings store by key; a missing key must read 0.
    using UpgradeLevelLookup = std::function<int(const std::string& key)>;

    // One level row of an item: appended in this order.
    struct ItemRow {
        int upgrade_value = 0;        // which upgrade picture the station shows (no caller reads it)
        int health_val = 0;           // servings a station holds
        int waiting_time_in_sec = 0;  // seconds a machine needs to refill
        int food_price = 0;           // coins earned when served
    };

    static constexpr std::string_view FN_SUFFIX = "_fn";
    // The nurse's (and the second hospital's doctor's) walking speed.
    static constexpr float PLAYER_SPEED = 4.5f;

    // The first hospital's table (keys prefixed "Hospital", 14 entries).
    static const CounterDetailsTables& hospital();
    // The second hospital's table (keys prefixed "Hospital2", 31 entries).
    static const CounterDetailsTables& hospital2();

    // Item and room entries: appends [stage, servings, wait s, price] or [0, room level].
    // Returns false, appending nothing, for an unknown name or a staff entry.
    bool append_details(std::string_view fn_name, const UpgradeLevelLookup& upgrade_level,
                        std::vector<int>& out) const;
    // Staff entries: appends [speed "4.5", cart capacity]. Returns false, appending nothing,
    // for an unknown name or an item or room entry.
    bool append_details(std::string_view fn_name, const UpgradeLevelLookup& upgrade_level,
                        std::vector<std::string>& out) const;

    // True when `fn_name` ("Food1_fn") names an entry of this table.
    bool has_entry(std::string_view fn_name) const;
    // Operation names of every entry, in name order.
    std::vector<std::string> entry_names() const;
    // The price of item `item_name` ("Food11"), which no upgrade level changes.
    std::optional<int> item_price(std::string_view item_name) const;

    // Reads the speed text back; the format is fixed ('.' decimal point) whatever the locale.
    static std::optional<float> parse_speed(std::string_view text);

private:
    struct RoomRow {
        int room_level = 0;
    };
    struct StaffRow {
        int player_cart_health = 0;
    };
    struct Entry {
        // Settings key holding the item level; empty for entries that take no level.
        std::string level_key;
        // By item level: level L in 1 .. n-1 selects row L-1, any other level the last row.
        std::variant<std::vector<ItemRow>, std::vector<RoomRow>, std::vector<StaffRow>> rows;
    };

    CounterDetailsTables() = default;
    static CounterDetailsTables build_hospital();
    static CounterDetailsTables build_hospital2();
    void add_item(std::string_view prefix, std::string name, std::vector<ItemRow> rows);
    void add_fixed_item(std::string name, ItemRow row);
    void add_room(std::string_view prefix, std::string name);
    void add_staff(std::string_view prefix, std::string name);
    const Entry* find(std::string_view fn_name) const;
    static std::size_t row_index(const Entry& entry, std::size_t row_count,
                                 const UpgradeLevelLookup& upgrade_level);

    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace game
