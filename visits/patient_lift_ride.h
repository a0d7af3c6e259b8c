// PatientLiftRide: what a patient (or companion) does at the lift points of either hospital.
// A route from one floor to the other passes the lift point of the floor it leaves and then the
// other floor's; arriving at the first, the ride puts the lift's two cabin points between them
// (once per route, so a route walked again or shared with a companion keeps a single pair) and
// opens the doors of that floor. The rider is hidden from the first cabin point on; at the
// second the doors of the floor reached open and the rider is held for the exit pause, after
// which its walker shows it again.
#pragma once

#include <string>

#include "visits/patient_routes.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The rider as its walker sees it at the point just reached.
struct LiftRider {
    engine::World& world;
    engine::Object& body;    // carries the picture "img"
    Route* route = nullptr;  // the route walked
    int current = 0;         // index of the point just reached
    bool move_up_down = false;  // the visit holder lets it ride the lifts
    bool companion = false;     // a couple's companion
};

class PatientLiftRide {
public:
    static constexpr const char* PICTURE = "img";
    static constexpr const char* DOOR_OPERATION = "open_door";

    enum class Lift { Left, Right };

    // Each call-back returns true when the walker must now be held for the exit pause.
    // At the lift point of the lower floor ("way 1_1", "way 1_2").
    static bool at_lower_floor(Lift lift, LiftRider& r);
    // At the lift point of the upper floor ("way 2_1", "way 2_2").
    static bool at_upper_floor(Lift lift, LiftRider& r);
    // At the lower cabin point ("way 1_aaa", "way 1_ccc").
    static bool at_lower_cabin(Lift lift, LiftRider& r);
    // At the upper cabin point ("way 1_bbb", "way 1_ddd").
    static bool at_upper_cabin(Lift lift, LiftRider& r);
    // Hides the rider when the next point is the lower cabin (`set_player_t_f`, `_2`).
    static void hide_before_lower_cabin(Lift lift, LiftRider& r);

    // Both door parts of a lift door object, in their order.
    static void open_doors(engine::World& world, const char* door_object, const char* first_part,
                           const char* second_part);

private:
    static std::string next_point(const LiftRider& r);
    static bool route_holds(const LiftRider& r, const char* point);
    static void insert_after_current(LiftRider& r, const char* first, const char* second);
    static void hide(LiftRider& r);
};

}  // namespace game
