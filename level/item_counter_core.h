// ItemCounterCore: what the item counters "Food1" to "Food5" of both hospitals share. A counter
// shows the look stage of its item level ("upgrade" + level), in which every serving on it is a
// child named "item" (a serving the nurse took is hidden and renamed "item_change"), keeps the
// number of servings in `health`, and takes its capacity and a machine's refill time from the
// service data. Each hospital's counter adds its play-state record, its key prefix and its tap.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class CounterDetails;

class ItemCounterCore : public engine::Component {
public:
    static constexpr const char* SERVING = "item";
    static constexpr const char* TAKEN_SERVING = "item_change";
    static constexpr const char* LOOK_PREFIX = "upgrade";

    int counter_number = 0;  // the number after "Food"; names the level key and the nurse stop
    std::string food_name;   // the item served, key of its service-data entry
    int upgrade_value = 1;   // item level, read at start
    int max_health = 0;      // capacity by the service data
    int health = 0;          // servings on the counter now
    int waiting_time_in_sec = 0;    // a machine's refill time
    std::string food_counter_name;  // the object name: the station name in the task queue
    engine::ObjectRef wphold;       // "WaypointsHolder", the nurse's route builder
    std::vector<int> get_counter_details;  // the service-data query's result

    static void declare(engine::TypeBuilder<ItemCounterCore>& t);

    // The shown look stage, "upgrade" + `upgrade_value`; null when the scene has none.
    engine::Object* current_look() const;
    // Undoes one pick-up (the player gave the serving back from the cart): the first taken
    // serving of the current look is shown again as "item", and `health` rises by one.
    void give_back_serving();

protected:
    // Writes item level 1 under `level_key` when the store has none.
    void write_missing_level(const std::string& level_key) const;
    // The set-up when the level starts: the name and number, the item level from `level_key_of`
    // the number, looks 1 .. `last_hidden_look` hidden and the item level's shown, the route
    // builder found and the badge hidden, capacity and refill time from `details`.
    void set_up(std::string (*level_key_of)(int), int last_hidden_look, CounterDetails& details);
};

}  // namespace game
