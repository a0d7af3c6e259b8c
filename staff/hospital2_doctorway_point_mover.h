// Hospital2_DoctorwayPointMover: the walker of a second-hospital room interior's doctor, on the
// interior object "room_interior_N" itself (so route points call their names here). It walks
// the doctor object along the route builder's `waypoints` with the shared walking core (speed
// 15), picks his walking clip by the heading of each step, and on each arrival poses him for
// the place, pops the task, fetches a medicine at the shelves or hands one to the room's
// patient, and goes on with the queue. The interior's objects may be closed all the while: he
// keeps walking and working unseen.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/sprite.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_customer_manager.h"
#include "visits/waypoint_walker.h"

namespace game {

class Hospital2_DoctorwayPointHolder;
class Hospital2_doctor;
class Hospital2_customer;

// The doctor's walking clips, by the pose operation that plays each.
enum class DoctorWalkClip { LeftSide, Front, RightSide, Back };

class Hospital2_DoctorwayPointMover : public WaypointWalker<Hospital2_DoctorwayPointMover> {
    WS_COMPONENT(Hospital2_DoctorwayPointMover)
public:
    static constexpr float WALK_SPEED = 15.0f;
    // The achievement counter of medicines handed over.
    static constexpr const char* SERVED_MEDICINES_KEY = "Hospital2_Served_Medicins";
    static constexpr const char* ROOMS_PREFIX = "rooms/room";
    static constexpr const char* ROOM_PREFIX = "room";
    static constexpr const char* CART_PANEL = "room_inside/Doctor_cart_panel";
    // Sorting orders of the doctor's figures by where he walks.
    static constexpr int TABLE_ORDER = 5;
    static constexpr int MIDDLE_ORDER = 7;
    static constexpr int BED_ORDER = 15;
    static constexpr int BED_EYE_ORDER = 16;
    static constexpr int BED_GLASS_ORDER = 17;

    engine::CompRef<Hospital2_DoctorwayPointHolder> waypointsHolder;
    engine::ObjectRef Doctor;              // the doctor object moved
    engine::CompRef<engine::Sprite> dr_walk;  // the walking figure's sprite
    bool isStartMoving = false;            // a route is being walked
    engine::CompRef<Hospital2_doctor> dr_obj;
    engine::CompRef<Hospital2_customer_manager> customer_manager;
    std::vector<int> get_counter_details;  // the last service-data answer
    Hospital2_counter_details rc_details;

    Hospital2_DoctorwayPointMover() { movementSpeed = WALK_SPEED; }
    static void declare(engine::TypeBuilder<Hospital2_DoctorwayPointMover>& t);

    // The clip for the heading of a step (see heading_degrees).
    static DoctorWalkClip walk_clip(float heading);

    // The walking core's hooks.
    Route* walk_route();
    engine::Object& walk_body();
    void on_route_end();
    void on_heading(float heading);

    void start() override;
    void update() override;

    // The arrival at a place: pose, pop, pick-up or hand-over, and the next task.
    void Doctor_reached();
    // The pick-up at the shelves for the front task.
    void add_item_in_cart();
    // The hand-over to the room's patient.
    void room_req_check();
    // Route-point call-backs: drawing orders by where he walks.
    void layer_for_table();
    void layer_for_middle();
    void layer_for_bed();
    void remove_item();

private:
    Hospital2_doctor* doctor() const;
    Hospital2_customer_manager* manager();
    int room_number() const;
    engine::Object* room_inside() const;
    // The shelf that the front task names.
    engine::Object* front_shelf() const;
    void redraw_cart();
    void set_figure_orders(int order);
    // The index of an item number in the manager's `total_food_items`; -1 when not there.
    int item_index(int item_number);
    // The patient in the room "rooms/room" + N, if the room has one.
    engine::Object* room_patient() const;
};

}  // namespace game
