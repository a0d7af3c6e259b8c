// Hospital_waymover: the first hospital's patient walker, one on every patient and companion
// object, switched on by the patient record when it starts. It walks the route of the visit
// holder on its object with the shared walking core (speed 5; a point's speed above 0 becomes
// the walker's), picks the hall pose by the heading of each step and stages the visit where
// the holder's routes lead:
//   - on the road in it joins the reception queue, may be sent to a free reception chair while
//     another patient stands at the desk, and is released from its chair to the desk again
//     (shared with the second hospital's walker, see patient_walker_shared.h);
//   - at the desk it shows its request bubble (a wheelchair patient the wheelchair picture) and
//     patience bar and becomes tappable; a tap starts the room selection when its room is free,
//     seats it on a reception chair when not, and for a patient seated in the wheelchair sends
//     the nurse for it;
//   - at the end of every route the holder's flags decide the next stage (route_end.h): in the
//     room the holder's room stay "customer_hold", on a sofa the next request, else paying;
//   - at the lift points it rides the lift to the other floor (see patient_lift_ride.h);
//   - at the pay point it joins the pay queue and slides to its slot; at the last exit point
//     it removes itself and its companion; leaving rooms 16 and 18 it sends the doctor back.
// The play-state record on "Player" is reached by its type and field names
// (HospitalVisitLinks), as are the rooms and the room doctors.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "visits/patient_lift_callbacks.h"
#include "visits/patient_walker_shared.h"
#include "visits/visit_lookups.h"
#include "visits/waypoint_walker.h"

namespace game {

class Hospital_customer;
class Hospital_customer_manager;
class Hospital_wayHolder;

class Hospital_waymover
    : public PatientWalker<Hospital_waymover, Hospital_wayHolder, Hospital_customer, Hospital_customer_manager>,
      public PatientLiftCallbacks<Hospital_waymover> {
    WS_COMPONENT(Hospital_waymover)
    friend struct PatientWalkerShared;
    friend class WaypointWalker<Hospital_waymover>;
    friend class PatientLiftCallbacks<Hospital_waymover>;
public:
    // Where this hospital stages the shared stages its own way (see patient_walker_shared.h).
    static constexpr const char* UI_MANAGER_TYPE = "Hospital_UIManager";
    static constexpr const char* RECEPTIONIST_IDLE = "rec_ideal";
    static constexpr bool HOLDS_COLLISION_ON_CHAIR = true;
    static constexpr const char* PAY_SLOT_LAYER = "Top";
    static constexpr bool HEAD_WAITS_AT_CASH_DESK = false;

    static constexpr float WALK_SPEED = 5.0f;
    static constexpr const char* WHEELCHAIR_ROOM = "rooms/room7";
    static constexpr int WHEELCHAIR_ROOM_NUMBER = 7;

    engine::ObjectRef ps_obj;  // "Player", with the play-state record

    Hospital_waymover() { movementSpeed = WALK_SPEED; }
    static void declare(engine::TypeBuilder<Hospital_waymover>& t);

    // The walking core's hooks.
    void on_route_end();
    void on_heading(float heading);

    // Finds its partners, switches the tap collider off, marks a patient (not a companion) as
    // still to join the reception queue and targets the route's first point.
    void start() override;
    // While walking: the reception-queue bookkeeping, then one step of the route.
    void update() override;
    // The player's tap on the patient at the desk (or seated in the wheelchair).
    void on_tap() override;

    // The picture's layer: the room's while the patient walks into it, else "Default".
    void layer_change();
    void layer_change_sitting();

    // On a room point, walking out of the room: seen walking again; rooms 16 and 18 send the
    // doctor back to his chair (room 16 also lays the blanket back).
    void cabin_to_outside();

    // The end of the desk road: bubble, patience bar and tap collider (nothing while the
    // patient was sent to a chair on its way).
    void arrive_at_desk();

private:
    engine::Object* player() const { return ps_obj.get(); }

    // A tap at the desk: the room selection, or a chair when the room (or the wheelchair room
    // on its way) is busy.
    void tap_at_desk();
    // A tap on a patient seated in the wheelchair: the nurse fetches it.
    void tap_in_wheelchair();
    // Whether the patient must wait on a chair before its room can take it.
    bool must_wait(const engine::Object* room, int room_no) const;
    void select_room(engine::Object& room, int room_no);
    void sit_on_sofa();
    engine::Object* room_look(engine::Object& room, const std::string& child) const;
    void hide_request_bubble();
};

}  // namespace game
