// CompanionTrips: the companion's side of a couple's visit in the second hospital. The companion
// is a second patient object that follows its patient; once during the visit it takes its
// patient's food or drink request out of the room to one of the two request sofas ("way 30" on
// sofa 30, "way 31" on sofa 31), where the nurse serves it, and walks back into the room. Here:
// the walk to a free sofa (claiming it), the walk back (freeing it, and letting the first
// companion that waits for a sofa go), and the companion's release to follow its patient to the
// cash desk and out of the building.
//
// The operations act on visit holders (Hospital2_wayHolder), which answer them by name; the
// sofa occupants are the play-state record's, the queue of waiting companions the customer
// manager's. A companion that reaches its room's entrance with a request while both sofas have
// been taken in the meantime waits at the front of that queue instead of standing there for good.
#pragma once

#include <array>
#include <string_view>

#include "engine/routine.h"
#include "engine/types.h"

namespace game {

class Hospital2_customer;
class Hospital2_player;
class Hospital2_wayHolder;

class CompanionTrips {
public:
    static constexpr const char* SOFA1_POINT = "way 30";
    static constexpr const char* SOFA2_POINT = "way 31";
    // The second sofa lies past this point, both ways.
    static constexpr const char* SOFA2_PASSAGE = "way 3_2";
    static constexpr std::array<std::string_view, 3> TO_SOFA_ROAD = {"way 1_1", "way 00", "way 3_1"};
    static constexpr std::array<std::string_view, 4> FROM_SOFA_ROAD = {"way 3_1", "way 00", "way 1_1", "way 2_1"};
    // The interior route from the companion's table out to the room's entrance.
    static constexpr std::array<std::string_view, 4> OUT_OF_INTERIOR = {"way_room1 3", "way_room1 1", "way_room1 0",
                                                                        "way_room1 100"};
    static constexpr engine::Seconds FOLLOW_TO_CASH_DESK_DELAY = 0.2;
    static constexpr engine::Seconds FOLLOW_OUT_DELAY = 0.17;

    // True when either sofa is free.
    static bool sofa_free(const Hospital2_player& player);

    // From its room's entrance to a free sofa, which it claims; with both sofas taken it waits
    // for one (at the front of the waiting companions).
    static void move_to_sofa(Hospital2_wayHolder& companion);
    // From its sofa back into its patient's room: the sofa frees, its request is done, and the
    // first companion waiting for a sofa may go.
    static void send_childback_room(Hospital2_wayHolder& companion);
    // With a sofa free, the first waiting companion leaves for it.
    static void check_Sofa_Status(Hospital2_wayHolder& caller);

    // Started on the patient's holder: the companion follows the patient's route to the cash
    // desk, from the route's first point.
    static engine::Routine enable_child2(Hospital2_wayHolder& patient);
    // Started on the patient's holder: the companion follows the patient out of the building
    // from where it stands, and goes at the end of that route.
    static engine::Routine enable_child_Exit(Hospital2_wayHolder& patient);

private:
    static Hospital2_customer* record(const Hospital2_wayHolder& holder);
    // Sends a waiting companion on: out of the interior, or (waiting at the entrance) to the sofa.
    static void release_waiting(Hospital2_wayHolder& waiting);
    // The companion walks the patient's route again, visible, with its walker on.
    static void follow_patient(Hospital2_wayHolder& patient, Hospital2_wayHolder& companion);
};

}  // namespace game
