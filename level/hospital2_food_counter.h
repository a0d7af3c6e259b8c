// Hospital2_food_counter: one of the item counters "Food1" to "Food5" on the second hospital's
// floor. It shows the look stage of its item level, in which every serving on the counter is a
// child named "item" (a serving the nurse took is hidden and renamed "item_change"), and keeps
// the number of servings in `health`. A tap queues the nurse to it. The coffee machine on
// "Food4" and the microwave on "Food3" refill it once the nurse finds it empty.
#pragma once

#include <string>

#include "engine/object_ref.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_player.h"
#include "level/item_counter_core.h"

namespace game {

class Hospital2_food_counter : public ItemCounterCore {
    WS_COMPONENT(Hospital2_food_counter)
public:
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital2_wayPointHolder";

    int max_upgrade = 0;  // look stages "upgrade1" .. "upgrade" + max_upgrade
    engine::CompRef<Hospital2_player> player_obj;
    Hospital2_counter_details rc_details;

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
};

}  // namespace game
