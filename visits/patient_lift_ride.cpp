/*
 * Carries a rider between floors by editing its route and reading the name of the next point,
 * which tells whether it is going up or down. The floor call-backs put the cabin points into the
 * route, and the cabin call-backs later hide the rider and open the doors where it arrives. A true
 * result asks the walker to hold the rider, and only the cabin call-backs give one. The route is
 * changed in place, so whoever shares it sees the new points too.
 */
#include "visits/patient_lift_ride.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/world.h"

namespace game {

namespace {

struct Door {
    const char* object;
    const char* first_part;
    const char* second_part;
};

struct LiftPoints {
    const char* lower_floor;
    const char* upper_floor;
    const char* lower_cabin;
    const char* upper_cabin;
    Door lower_door;
    Door upper_door;
};

constexpr LiftPoints LEFT{"way 1_1", "way 2_1", "way 1_aaa", "way 1_bbb",
                          {"left_down1", "l_r_side", "l_l_side"}, {"left_up1", "lp_l_side", "lp_r_side"}};
constexpr LiftPoints RIGHT{"way 1_2", "way 2_2", "way 1_ccc", "way 1_ddd",
                           {"right_down", "r_r_side", "r_l_side"}, {"right_up2", "rp_l_side", "rp_r_side"}};

const LiftPoints& points(PatientLiftRide::Lift lift) { return lift == PatientLiftRide::Lift::Left ? LEFT : RIGHT; }

void open(engine::World& world, const Door& d) { PatientLiftRide::open_doors(world, d.object, d.first_part, d.second_part); }

}  // namespace

// Without a route the name is empty, which matches no lift point.
std::string PatientLiftRide::next_point(const LiftRider& r) {
    return r.route ? PatientRoutes::name_at(*r.route, r.current + 1) : std::string{};
}

bool PatientLiftRide::route_holds(const LiftRider& r, const char* point) {
    return r.route && PatientRoutes::index_of(*r.route, point) >= 0;
}

// With current 2 in a route of 5 points the pair lands at 3 and 4 and the old point 3 moves to 5.
// The route must not be null; callers make sure of it by first matching the next point's name.
void PatientLiftRide::insert_after_current(LiftRider& r, const char* first, const char* second) {
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(r.current + 1, 0, static_cast<int>(r.route->size())));
    r.route->insert(r.route->begin() + at, {PatientRoutes::point(r.world, first), PatientRoutes::point(r.world, second)});
}

void PatientLiftRide::hide(LiftRider& r) {
    if (engine::Object* picture = r.body.find_child(PICTURE)) picture->set_active(false);
}

void PatientLiftRide::open_doors(engine::World& world, const char* door_object, const char* first_part,
                                 const char* second_part) {
    engine::Object* door = world.find(door_object);
    if (!door) return;
    for (const char* part : {first_part, second_part})
        if (engine::Object* o = door->find_child(part)) o->send_message(DOOR_OPERATION);
}

bool PatientLiftRide::at_lower_floor(Lift lift, LiftRider& r) {
    const LiftPoints& p = points(lift);
    // Only a route that goes on to the upper floor is changed: "way 1_1, way 2_1" becomes "way
    // 1_1, way 1_aaa, way 1_bbb, way 2_1". One that merely passes this point stays as it is.
    if (r.move_up_down && !route_holds(r, p.lower_cabin) && next_point(r) == p.upper_floor) {
        insert_after_current(r, p.lower_cabin, p.upper_cabin);
        open(r.world, p.lower_door);
    }
    // A companion behind its patient finds the cabins already in their shared route, and still
    // opens the doors its patient opened before it.
    if (lift == Lift::Left && r.companion && next_point(r) == p.lower_cabin) open(r.world, p.lower_door);
    return false;
}

bool PatientLiftRide::at_upper_floor(Lift lift, LiftRider& r) {
    const LiftPoints& p = points(lift);
    if (r.move_up_down && !route_holds(r, p.upper_cabin) && next_point(r) == p.lower_floor) {
        insert_after_current(r, p.upper_cabin, p.lower_cabin);
        open(r.world, p.upper_door);
    }
    return false;
}

bool PatientLiftRide::at_lower_cabin(Lift lift, LiftRider& r) {
    const LiftPoints& p = points(lift);
    const std::string next = next_point(r);
    // Going up, the ride starts here and the rider only vanishes. Going down, it ends here, so the
    // doors open and the rider is held.
    if (next == p.upper_cabin) {
        hide(r);
    } else if (next == p.lower_floor) {
        open(r.world, p.lower_door);
        hide(r);
        return true;
    }
    return false;
}

bool PatientLiftRide::at_upper_cabin(Lift lift, LiftRider& r) {
    const LiftPoints& p = points(lift);
    const std::string next = next_point(r);
    // The last point of a route is never a cabin; finding nothing after it does nothing.
    if (next.empty()) return false;
    // Any next point but the lower cabin means the rider came from below and has arrived.
    // Otherwise it is about to go down and is only hidden.
    if (r.move_up_down && next != p.lower_cabin) {
        open(r.world, p.upper_door);
        hide(r);
        return true;
    }
    hide_before_lower_cabin(lift, r);
    return false;
}

void PatientLiftRide::hide_before_lower_cabin(Lift lift, LiftRider& r) {
    if (next_point(r) == points(lift).lower_cabin) hide(r);
}

}  // namespace game
