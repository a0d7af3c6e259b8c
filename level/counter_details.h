// The service-data query object that a station, room, patient or staff member keeps for its
// own lifetime. Callers build an entry's operation name from a station, room or item name
// ("Food1_fn", "room3_fn", "Player_fn") and run it by that name; the entry appends its values
// to the caller's list. Every query reads the item level from the settings store again, so an
// upgrade bought between levels shows at the next query.
//
// The six fields hold the values of the last query only; no caller reads them, but they are
// the record's declared state and `show` prints them.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/settings_store.h"
#include "level/counter_details_tables.h"

namespace game {

class CounterDetails : public engine::Component {
public:
    int waiting_time_in_sec = 0;
    int food_price = 0;
    int health_val = 0;
    int upgrade_value = 0;
    float Player_speed = 0.0f;
    int player_cart_health = 0;

    static void declare(engine::TypeBuilder<CounterDetails>& t);

    // Item and room entries: appends [stage, servings, wait s, price] or [0, room level].
    // An unknown name, or a staff entry, appends nothing and returns false.
    bool call_fn(const std::string& fn_name, const engine::SettingsStore& prefs, std::vector<int>& list);
    // Staff entries ("Player_fn", "doctor_fn"): appends [speed "4.5", cart capacity].
    // An unknown name, or an item or room entry, appends nothing and returns false.
    bool call_fn(const std::string& fn_name, const engine::SettingsStore& prefs, std::vector<std::string>& list);

    const CounterDetailsTables& tables() const { return *m_tables; }

protected:
    explicit CounterDetails(const CounterDetailsTables& tables) : m_tables(&tables) {}

private:
    const CounterDetailsTables* m_tables;
};

}  // namespace game
