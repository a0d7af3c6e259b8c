// The second hospital's rules for a new patient's orders: which pool each order of a kind takes
// its item from, the intensive-care bed order, and the treatment spot where the doctor serves
// each room item. The customer manager applies them to the patient it has just cloned.
//
// Pure functions over the level manager's pools and the patient record's request lists; the
// random source is passed in.
#pragma once

#include <optional>
#include <string_view>

#include "level/hospital2_level_table.h"
#include "level/level_rules.h"

namespace game {

class Hospital2_customer;

// One entry of the room, kind and order pool ("2,3,3": room 2's couple with three orders).
struct Hospital2PatientPlan {
    int room = 0;    // table room 1 to 4
    int kind = 0;    // patient kind 1 to 4
    int orders = 0;  // number of orders
};

class Hospital2PatientCreation {
public:
    // The intensive-care bed order: item, counter number and treatment spot.
    static constexpr std::string_view ICU_ITEM = "Food111";
    static constexpr int ICU_COUNTER = 111;
    static constexpr int ICU_BED_SPOT = 40;
    // Treatment spots of a room interior.
    static constexpr int LEFT_CHAIR_SPOT = 10;
    static constexpr int RIGHT_CHAIR_SPOT = 20;
    static constexpr int BED_SPOT = 30;

    // Reads "room,kind,orders"; empty for any other text.
    static std::optional<Hospital2PatientPlan> parse_plan(std::string_view entry);

    // The spot of a patient's next room item: 20 after a 30, 30 after a 10, otherwise 10 or 30
    // by one draw (always 30 in the first level's tutorial, though the draw is still made).
    static int next_treatment_counter(const Hospital2_customer& patient, bool is_first_level_tutorial,
                                      const UnitRandom& random);

    // Assigns one order of `patient` (kind from its record) from table room `room_no`'s pool
    // or the food pool; `orderhandler` is the position of the order, 1 for the first, and moves
    // on as the kind's rule says. Nothing happens for a room or kind outside 1 to 4, or when the
    // pool the order would take from is empty.
    static void OrderHander(Hospital2_customer& patient, int room_no, int& orderhandler, Hospital2DemandPools& pools,
                            bool is_first_level_tutorial, const UnitRandom& random);
};

}  // namespace game
