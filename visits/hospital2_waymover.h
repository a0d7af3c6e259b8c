// Hospital2_waymover: the second hospital's patient walker, one on every patient and companion
// object, switched on by the patient record when it starts. It walks the route of the visit
// holder on its object with the shared walking core (speed 8, reset at every point, 8 inside
// a room interior), picks the walking pose by the heading of each step and stages the visit
// where the holder's routes lead:
//   - on the road in it joins the reception queue, may be sent to a free reception chair while
//     another patient stands at the desk, and is released from its chair to the desk again;
//   - at the desk it shows its request bubble and patience bar and becomes tappable; a tap
//     starts the room selection when its room is free, or seats it on a reception chair;
//   - at the pay point it joins the pay queue and slides to its slot; at the last exit point
//     it removes itself and its companion;
//   - at the lift points it rides the lift to the other floor (see patient_lift_ride.h);
//   - at the end of every route the holder's flags decide the next stage (see route_end.h);
//   - the hall's route points call its layer and pose call-backs by name.
#pragma once

#include <cstddef>
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "visits/patient_lift_callbacks.h"
#include "visits/patient_walker_shared.h"
#include "visits/waypoint_walker.h"

namespace game {

class Hospital2_customer;
class Hospital2_customer_manager;
class Hospital2_player;
class Hospital2_wayHolder;

class Hospital2_waymover
    : public PatientWalker<Hospital2_waymover, Hospital2_wayHolder, Hospital2_customer, Hospital2_customer_manager>,
      public PatientLiftCallbacks<Hospital2_waymover> {
    WS_COMPONENT(Hospital2_waymover)
    friend struct PatientWalkerShared;
    friend class WaypointWalker<Hospital2_waymover>;
    friend class PatientLiftCallbacks<Hospital2_waymover>;
public:
    // Where this hospital stages the shared stages its own way (see patient_walker_shared.h).
    static constexpr const char* UI_MANAGER_TYPE = visit_lookups::UI_MANAGER_TYPE;
    static constexpr const char* RECEPTIONIST_IDLE = "receptionist_idle";
    static constexpr bool HOLDS_COLLISION_ON_CHAIR = false;
    static constexpr const char* PAY_SLOT_LAYER = nullptr;
    static constexpr bool HEAD_WAITS_AT_CASH_DESK = true;
    static constexpr SpeedRule SPEED_RULE = SpeedRule::ResetAtEveryPoint;
    static constexpr float WALK_SPEED = 8.0f;
    // The receptionist's busy look ends this long after a tap that starts a room selection.
    static constexpr engine::Seconds RECEPTIONIST_BUSY_TIME = PatientWalkerShared::RECEPTIONIST_BUSY_TIME;
    static constexpr const char* DESK_POINT = PatientWalkerShared::DESK_POINT;
    static constexpr const char* CHAIR_POINT_PREFIX = PatientWalkerShared::CHAIR_POINT_PREFIX;
    static constexpr const char* SITTING_SPOT_PREFIX = PatientWalkerShared::SITTING_SPOT_PREFIX;
    // Chairs from this number on face away from the player.
    static constexpr int FIRST_BACK_CHAIR = PatientWalkerShared::FIRST_BACK_CHAIR;
    // Pay-queue slide, units per second of game time.
    static constexpr float PAY_QUEUE_SPEED = PatientWalkerShared::PAY_QUEUE_SPEED;

    engine::CompRef<Hospital2_player> ps_obj;
    engine::ObjectRef room_interior;
    float char_speed = WALK_SPEED;  // the start speed

    Hospital2_waymover() { movementSpeed = WALK_SPEED; }
    static void declare(engine::TypeBuilder<Hospital2_waymover>& t);

    // The walking core's hooks.
    void on_route_end();
    void on_heading(float heading);

    // Finds its partners, switches the tap collider off, marks a patient (not a companion) as
    // still to join the reception queue and targets the route's first point.
    void start() override;
    // While walking: the reception-queue bookkeeping, then one step of the route.
    void update() override;
    // The player's tap on the patient at the desk.
    void on_tap() override;

    // Sorting layers and the room door as the patient walks through the hall.
    void layer_change();
    void layer_change_sitting();
    void sofa_sittind_layer();
    void cust_wall_layer();

    // On a room point, walking out of the room: seen again and the room door open.
    void cabin_to_outside();

    // The end of the desk road: bubble, patience bar and tap collider (nothing while the
    // patient was sent to a chair on its way).
    void arrive_at_desk();

private:
    Hospital2_player* player() const;

    // Why a tap at the desk counts for nothing now.
    bool tap_ignored() const;
    // The room is free: the room selection for it.
    void select_room(engine::Object& room, int room_no);
    void sit_on_sofa();
    void hide_request_bubble();
    // The room on the floor that the record names, and its look for its upgrade level.
    engine::Object* allotted_room() const;
    engine::Object* room_door(engine::Object& room) const;
};

}  // namespace game
