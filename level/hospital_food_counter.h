// Hospital_food_counter: one of the item counters "Food1" to "Food5" on the first hospital's
// floor (the counter itself: see ItemCounterCore). A tap queues the nurse to it once, and is
// refused while the nurse is asked to fetch a wheelchair; in the first level's tutorial the tap
// also lets time run again. Its "Food4" carries the soup machine, which makes one serving at a
// time and never lowers the counter's stock.
//
// The play-state record ("Hospital_player" on "Player") is reached through its declared fields.
#pragma once

#include <string>

#include "engine/object_ref.h"
#include "level/hospital_counter_details.h"
#include "level/item_counter_core.h"

namespace game {

class Hospital_food_counter : public ItemCounterCore {
    WS_COMPONENT(Hospital_food_counter)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    // The first hospital hides this many look stages before showing the item level's.
    static constexpr int HIDDEN_LOOKS = 3;

    engine::ObjectRef player_obj;  // "Player", with the play-state record
    Hospital_counter_details rc_details;

    // The settings key of counter `number`'s item level ("HospitalFood3_upgrade").
    static std::string upgrade_key(int number);

    static void declare(engine::TypeBuilder<Hospital_food_counter>& t);

    // Writes item level 1 when the counter's key is missing.
    void awake() override;
    // Looks by item level, partners, capacity and refill time from the service data.
    void start() override;
    // Queues the nurse to this counter, once; refused during a wheelchair request.
    void on_tap() override;

private:
    void first_level_tutorial_step();
};

}  // namespace game
