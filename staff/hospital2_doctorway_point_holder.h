// Hospital2_DoctorwayPointHolder: the route builder of a second-hospital room interior's doctor,
// on "room_interior_N/Doctor_WaypointHolder". It works the doctor's task queue: for the front
// task it builds the fixed route from his place to the task's place (DoctorRoutes) and starts
// his walker on it, or lets him arrive at once when he already stands there; on each arrival
// it pops the task, hides its station's order badge and renumbers the badges still queued.
//
// The interior's stations append tasks and call `click_on_item`; the walker calls
// `remove_food_item` on every arrival; the doctor calls `Room_Interior_Doctor` after queueing
// his walk to the waiting spot. The doctor points are looked up by name, among the active
// objects, each time a route is built.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_customer_manager.h"
#include "staff/doctor_routes.h"
#include "visits/way_point.h"

namespace game {

class Hospital2_doctor;
class Hospital2_DoctorwayPointMover;

class Hospital2_DoctorwayPointHolder : public engine::Component {
    WS_COMPONENT(Hospital2_DoctorwayPointHolder)
public:

    Route waypoints;  // the route being walked; each route replaces it whole
    engine::CompRef<Hospital2_doctor> doctor;
    engine::ObjectRef room_inside;  // the interior's "room_inside", where the stations lie
    engine::CompRef<Hospital2_customer_manager> cust_mng_obj;
    engine::CompRef<Hospital2_DoctorwayPointMover> way_mover;

    static void declare(engine::TypeBuilder<Hospital2_DoctorwayPointHolder>& t);

    void start() override;

    // Starts the walk to the front task, unless he walks or treats already or nothing is
    // queued: the task then waits in the queue.
    void click_on_item();
    // Chooses and starts the route for the front task, with no further test.
    void Room_Interior_Doctor();
    // The immediate arrival: he already stands where the front task is.
    void Add_Waypoint_Medi_self_to_Medi_self();
    // Restarts the walker on `waypoints`.
    void moving();
    // Puts the doctor on the route's first point and aims the walker there.
    void Doctor_pos_reset();
    // Pops the front task, hides its badge and renumbers the rest; the walk is over.
    void remove_food_item();
    // Each queued station's badge shows its 1-based place in the queue.
    void update_other_food_counter_index();

    // The route of `DoctorRoutes::table()[I]`; each is declared under that entry's operation.
    template <std::size_t I>
    void route_operation() {
        build_route(DoctorRoutes::table()[I]);
    }

private:
    template <std::size_t... I>
    static void declare_routes(engine::TypeBuilder<Hospital2_DoctorwayPointHolder>& t, std::index_sequence<I...>);

    void build_route(const DoctorRoute& route);
    Hospital2_doctor* doctor_of() const;
    Hospital2_DoctorwayPointMover* walker() const;
    Hospital2_customer_manager* manager();
    // The number of the room whose interior this is; 0 when the walker's name carries none.
    int room_number() const;
    engine::Object* station_of(const std::string& name) const;
};

}  // namespace game
