// Hospital2_food_counter: one of the item counters "Food1" to "Food5" on the second hospital's
// floor. It shows the look stage of its item level, in which every serving on the counter is a
// child named "item" (a serving the nurse took is hidden and renamed "item_change"), and keeps
// the number of servings in `health`. A tap queues the nurse to it. The coffee machine on
// "Food4" and the microwave on "Food3" refill it once the nurse finds it empty.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_player.h"

namespace game {

class Hospital2_food_counter : public engine::Component {
    WS_COMPONENT(Hospital2_food_counter)
public:
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital2_wayPointHolder";
    static constexpr const char* SERVING = "item";
    static constexpr const char* TAKEN_SERVING = "item_change";

    int counter_number = 0;  // the number after "Food"; names the level key and the nurse stop
    std::string food_name;   // the item served, key of its service-data entry
    int upgrade_value = 1;   // item level, read at start
    int max_upgrade = 0;     // look stages "upgrade1" .. "upgrade" + max_upgrade
    int max_health = 0;      // capacity by the service data
    int health = 0;          // servings on the counter now
    int waiting_time_in_sec = 0;  // a machine's refill time
    std::string food_counter_name;  // the object name: the station name in the task queue
    engine::CompRef<Hospital2_player> player_obj;
    engine::ObjectRef wphold;  // "WaypointsHolder", the nurse's route builder
    Hospital2_counter_details rc_details;
    std::vector<int> get_counter_details;  // the service-data query's result

    // The settings key of counter `number`'s item level ("Hospital2Food3_upgrade").
    static std::string upgrade_key(int number);

    static void declare(engine::TypeBuilder<Hospital2_food_counter>& t);

    // Writes item level 1 when the counter's key is missing.
    void awake() override;
    // Looks by item level, partners, capacity and refill time from the service data.
    void start() override;
    // Queues the nurse to this counter, once; refused during a wheelchair request.
    void on_tap() override;

    // A machine's refill: the first one serving (two from item level 2) of the current look
    // comes back, and `health` becomes that number.
    void refill_from_machine();

    // The shown look stage, "upgrade" + `upgrade_value`; null when the scene has none.
    engine::Object* current_look() const;
};

}  // namespace game
