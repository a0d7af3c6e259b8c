/*
 * Runs a named query against the shared tables and mirrors the newly appended values into the
 * declared fields. The two call_fn overloads split the entries by the caller's list type: integers
 * for items and rooms, strings for staff.
 */
#include "level/counter_details.h"

namespace game {

namespace {

CounterDetailsTables::UpgradeLevelLookup levels_from(const engine::SettingsStore& prefs) {
    // Holds the settings store by reference, so it must not outlive the call it is passed to.
    return [&prefs](const std::string& key) { return prefs.get_int(key); };
}

}  // namespace

void CounterDetails::declare(engine::TypeBuilder<CounterDetails>& t) {
    t.field("waiting_time_in_sec", &CounterDetails::waiting_time_in_sec)
        .field("food_price", &CounterDetails::food_price)
        .field("health_val", &CounterDetails::health_val)
        .field("upgrade_value", &CounterDetails::upgrade_value)
        .field("Player_speed", &CounterDetails::Player_speed)
        .field("player_cart_health", &CounterDetails::player_cart_health);
}

bool CounterDetails::call_fn(const std::string& fn_name, const engine::SettingsStore& prefs,
                             std::vector<int>& list) {
    const std::size_t before = list.size();
    if (!m_tables->append_details(fn_name, levels_from(prefs), list)) return false;
    // Taken after the append, which may have moved the list's storage. With 3 values already
    // present, a room at level 2 adds 0 and 2 at positions 3 and 4; two new values mean a room, so
    // health_val and food_price keep what they held.
    const int* added = list.data() + before;
    if (list.size() - before == 4) {
        upgrade_value = added[0];
        health_val = added[1];
        waiting_time_in_sec = added[2];
        food_price = added[3];
    } else {
        // A room entry hands its level over in the slot the items use for their wait.
        upgrade_value = added[0];
        waiting_time_in_sec = added[1];
    }
    return true;
}

bool CounterDetails::call_fn(const std::string& fn_name, const engine::SettingsStore& prefs,
                             std::vector<std::string>& list) {
    const std::size_t before = list.size();
    if (!m_tables->append_details(fn_name, levels_from(prefs), list)) return false;
    // The caller's list may hold earlier values, so the new pair is read from the old size onward.
    Player_speed = CounterDetailsTables::parse_speed(list[before]).value_or(0.0f);
    player_cart_health = std::stoi(list[before + 1]);
    return true;
}

}  // namespace game
