// Hospital_wayHolder: the visit holder of a first-hospital patient, one on every patient and
// every companion object beside its walker (Hospital_waymover) and its patient record
// (Hospital_customer). It owns the patient's current route, the visit flags the walker reads
// whenever a route ends, the patience bar, the coins the patient will pay and the link between
// a patient and its companion.
//
// Its stages, each in its own class and run on the holder:
//   - the routes to the desk, to the room and to the pay point, the bar and the companion
//     (here);
//   - paying, the unpaid ways out, the bar running out and the level's counters
//     (HospitalPatientPayment);
//   - the requests in the room, the sofa trips and the after-service step (HospitalRequestCycle);
//   - the stay in the room, the wheelchair trips and the X-ray countdown (HospitalRoomStay).
// The walker starts the room stay by name ("customer_hold", with the room object) on the
// patient; this holder carries that routine.
//
// Where the second hospital's holder (Hospital2_wayHolder) behaves alike, both use the same
// code (PatientRoutes, VisitHolderShared, the tip and bonus rules); the first hospital's own
// rules (5-second bars placed by room, run-out cases inside the bar, rooms 7 and 19) are here.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "visits/patient_routes.h"
#include "visits/visit_holder_shared.h"

namespace game {

class Hospital_customer;
class Hospital_customer_manager;

class Hospital_wayHolder : public engine::Component,
                           public visit_holder_shared::VisitHolderFields<Hospital_customer_manager, Hospital_customer> {
    WS_COMPONENT(Hospital_wayHolder)
public:
    // Seconds a patience bar takes to fill unless the template sets another value.
    static constexpr float DEFAULT_WAIT_TIME = 5.0f;
    // Seconds after the patient starts before its companion is cloned; the same before a
    // companion is sent after its patient.
    static constexpr engine::Seconds COMPANION_DELAY = 0.17;
    static constexpr const char* VIP = "vip";
    static constexpr const char* WHEELCHAIR_ROOM = "room7";
    static constexpr const char* XRAY_ROOM = "room19";
    static constexpr const char* BUBBLE = "request_bg";
    static constexpr const char* BUBBLE_ITEM = "request_item";
    static constexpr const char* STANDING = "img";
    static constexpr const char* EYE = "img/eye";
    static constexpr const char* SITTING = "sitting_anim";
    static constexpr const char* SITTING_PARTS = "sitting_anim/sitting_anim";
    static constexpr const char* BED_FIGURE = "Bedchar";

    engine::ObjectRef waymove_obj;  // the object whose walker walks this route (this one)
    engine::ObjectRef ps_obj;       // "Player", with the play-state record
    int onsecond_request = 0;       // ordinal of the request being prepared
    bool is_sofa_free = false;      // waits for a sofa to free
    // The running bar's fill (`bar_value`): room 19's X-ray countdown runs 1 to 0, and its
    // `fillbar` is the room's own countdown bar.

    Hospital_wayHolder() : VisitHolderFields(DEFAULT_WAIT_TIME) {}
    static void declare(engine::TypeBuilder<Hospital_wayHolder>& t);

    // Finds its partners and sends the patient (or the companion) to the reception desk; a
    // couple's companion is cloned shortly after.
    void start() override;
    // A patient waiting for a sofa goes as soon as one is free.
    void update() override;

    // Restarts the walker on the current route.
    void moving();
    // The route from the desk to the room named in the record's `alloted_room_name`.
    void move_cust_to_room();
    void add_wait_on_reception();
    // A patience bar placed by where the patient waits (room 19: the X-ray countdown).
    void add_bar_to_customer();
    // The bar: fills in `time` seconds (room 19 counts down) unless a stop flag ends it; a bar
    // that runs out decides what the patient does next.
    engine::Routine BarProgress(float time);
    // Frees the room and sends the patient to the pay point.
    void exit_counter();
    void reset_requestPos();
    void reset_customer_queue_onreception();

    // Paying and leaving (HospitalPatientPayment).
    void PayBill();
    engine::Routine pay_add_bar_wait();
    void player_collect_money();
    void chk_for_extra_bonus();
    void chkBonus(std::string required_key);
    void exit_customer_here();
    void Exit_Customer();

    // The request cycle (HospitalRequestCycle).
    void cust_next_request();
    void remove_food_item_gen_next();
    void send_childback_room();
    void move_custSofaToRoom();
    void Wait_Outside_room();
    void LeaveRoom();
    engine::Routine wait_to_gen_next_request();
    engine::Routine chkForPlayer();

    // The room stay and the wheelchair (HospitalRoomStay).
    engine::Routine customer_hold(engine::ObjectRef selected_room);
    void Wheelchair_to_room();
    void Wheelchair_to_Exit();

    // The companion.
    engine::Routine gen_child_customer();
    engine::Routine enable_child();
    engine::Routine enable_child2();

    // ---- shared by the stages ----
    static Hospital_wayHolder* of(const engine::Object* character);
    Hospital_customer* record() const;
    // The record's `alloted_room_name` ("" without room) and its number as text ("16").
    const std::string& room_name() const;
    std::string room_suffix() const;
    // The room object "rooms/" + room name; null without room.
    engine::Object* room_object() const;
    engine::Object* player() const { return ps_obj.get(); }
    // The companion this patient brought, once cloned (not its template).
    Hospital_wayHolder* companion() const;
    void new_route();
    void show_child(const std::string& path, bool shown);
    void hide_bubble();
    // The standing picture's renderer on or off.
    void show_standing(bool on);
    // The wing of room `suffix` into `rooms_desti_parent`; the index of its door point (the
    // last point when it has none).
    int find_wing(const std::string& suffix);
    // Adds the wing's points from the door point back to the first.
    void append_wing_backwards(int door);
    // Adds the wing's points from the first up to (not including) the door point, then the
    // door and room points.
    void append_wing_to_room(const std::string& suffix);
    // The bar goes (room 19: the room's own bar is hidden and is no longer the patient's).
    void put_bar_away();
    // Frees the room for the next patient (and, when asked, "rooms/room7" too).
    void free_room(bool wheelchair_room_too);

private:
    // The bar's pictures for the fill `v`.
    void show_bar_band(float v);
    // Where the bar stands over the patient.
    engine::Vec3 bar_position() const;
};

}  // namespace game
