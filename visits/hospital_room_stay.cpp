/*
 * Seats arriving patients and their companions in a room and decides how the visit goes on from
 * there. customer_hold is the entry: after the seating it leaves the patient waiting on the
 * wheelchair, has it ask for the wheelchair, or passes on to the request cycle. A seated rider
 * goes on through Wheelchair_to_room or Wheelchair_to_Exit, which build a new route and start the
 * walk. These steps share the patient's record (is_on_wheel_chair, food_req_list) and the
 * wheelchair fields of the play-state record on the player. start_xray stands apart and hands over
 * to the BarProgress routine.
 */
#include "visits/hospital_room_stay.h"

#include <string_view>
#include <vector>

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "shell/sound_handler.h"
#include "visits/hospital_request_cycle.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"
#include "visits/patient_routes.h"
#include "visits/visit_lookups.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;
using H = Hospital_wayHolder;

constexpr const char* DEFAULT_LAYER = "Default";
constexpr const char* WHEELCHAIR_ROOM_PATH = "rooms/room7";
constexpr const char* XRAY_ROOM_PATH = "rooms/room19";
constexpr const char* PAY_POINT = "way Exit";
constexpr engine::Vec3 WHEELCHAIR_BUBBLE{-1, 2.49f, 0};
constexpr engine::Vec3 WHEELCHAIR_BUBBLE_ITEM{-1, 2.59f, 0};
constexpr engine::Vec3 WHEELCHAIR_TAP_CENTER{-0.99f, 2.44f, 0};
constexpr engine::Vec3 WHEELCHAIR_TAP_SIZE{1.28f, 1.13f, 1};
constexpr float COMPANION_SCALE = 0.7f;

// The two rooms whose doctor walks between chair and bed; a companion also faces the other way
// there.
bool doctor_room(const std::string& room) { return room == HospitalRoomStay::BED_ROOM || room == HospitalRoomStay::BRAIN_ROOM; }

// Path of a part under the room's current upgrade: with upgrade_value 2, "Doctor" gives
// "upgrade2/Doctor". room_int yields 0 for a missing value, so the path is then "upgrade0/Doctor".
std::string upgrade_child(const engine::Object& room, const char* what) {
    return "upgrade" + std::to_string(Links::room_int(room, "upgrade_value")) + "/" + what;
}

// Recurses through the whole subtree, since each sprite carries its own sorting layer. Null is
// accepted so that find_child results can be passed in unchecked.
void set_layer_below(engine::Object* o, const std::string& layer) {
    if (!o) return;
    if (auto* s = o->get_component<engine::Sprite>()) s->set_sorting_layer(layer);
    for (const auto& c : o->children()) set_layer_below(c.get(), layer);
}

void set_picture(engine::Object* o, const std::string& picture) {
    if (auto* s = o ? o->get_component<engine::Sprite>() : nullptr) s->set_picture(picture);
}

// The room doctor walks to the bed (or back to the chair).
void doctor_to_bed(engine::Object& room, bool to_bed) {
    // The doctor is a child of the current upgrade, so a room whose upgrade has none is skipped.
    // The flags are written before the operation is called, so that it runs with them already in
    // place.
    engine::Object* doctor = room.find_child(upgrade_child(room, "Doctor"));
    if (!doctor) return;
    Links::set_bool(doctor, Links::DOCTOR_TYPE, "move_chair_to_bed", to_bed);
    if (!to_bed) Links::set_bool(doctor, Links::DOCTOR_TYPE, "move_bed_to_chair", true);
    Links::call(doctor, Links::DOCTOR_TYPE, to_bed ? "Move_Chair_to_Bed" : "Move_Bed_to_Chair");
}

// A companion seated at its patient's side in `room`.
void seat_companion(H& c, const std::string& room) {
    engine::Object& o = c.object();
    // Hidden before the pose is looked up: a companion without a sitting pose ends up with neither
    // shown.
    c.show_child(H::STANDING, false);
    engine::Object* pose = o.find_child(H::SITTING);
    if (!pose) return;
    if (engine::Object* place = c.world().find("rooms/" + room + "/sitting_place_child")) pose->set_position(place->position());
    // A negative x scale mirrors the companion, so it faces one way in the two doctor rooms and
    // the other way elsewhere.
    const float sx = doctor_room(room) ? COMPANION_SCALE : -COMPANION_SCALE;
    o.set_local_scale({sx, COMPANION_SCALE, COMPANION_SCALE});
    engine::Vec3 local = pose->local_position();
    // Local x is kept at or below zero so that the sign of sx alone picks the side of the pose:
    // 0.5 becomes -0.5, which scales to -0.35 in a doctor room and to 0.35 in the others.
    if (local.x > 0) {
        local.x = -local.x;
        pose->set_local_position(local);
    }
    pose->set_active(true);
    set_layer_below(o.find_child(H::SITTING_PARTS), room);
}

// Room 16 shows a separate lying figure in place of the patient's own picture; other rooms swap
// the standing pose for the sitting one. Both cases use the room's name as the sorting layer, so a
// layer of that name has to exist for the patient to be drawn among the room's parts.
void seat_patient(H& h, engine::Object& room) {
    engine::Object& o = h.object();
    const std::string name = room.name();
    if (name == HospitalRoomStay::BED_ROOM) {
        if (const Hospital_customer* r = h.record())
            if (engine::Object* img = r->img_go.get()) img->set_active(false);
        engine::Object* figure = o.find_child(H::BED_FIGURE);
        // The figure is shown only if the current upgrade has a "bedchar" to place it on;
        // otherwise it stays as it was.
        if (engine::Object* bed = room.find_child(upgrade_child(room, "bedchar")); figure && bed) {
            figure->set_position(bed->position());
            const float s = HospitalRoomStay::BED_FIGURE_SCALE;
            figure->set_local_scale({s, s, s});
            figure->set_active(true);
            if (auto* sprite = figure->get_component<engine::Sprite>()) {
                sprite->set_sorting_layer(name);
                sprite->set_sorting_order(HospitalRoomStay::BED_FIGURE_ORDER);
            }
        }
        if (engine::Object* blanket = room.find_child(upgrade_child(room, "blanket"))) blanket->set_active(true);
    } else {
        h.show_child(H::STANDING, false);
        if (engine::Object* pose = o.find_child(H::SITTING)) {
            if (engine::Object* place = h.world().find("rooms/" + name + "/sitting_place")) pose->set_position(place->position());
            pose->set_active(true);
        }
        set_layer_below(o.find_child(H::SITTING_PARTS), name);
    }
    if (doctor_room(name)) doctor_to_bed(room, true);
}

// A kind-4 patient has reached the wheelchair room: it sits on the wheelchair and shows its
// real disease, for the nurse to push it there.
void wait_on_wheelchair(H& h, Hospital_customer& r) {
    engine::World& w = h.world();
    engine::Object& o = h.object();
    h.add_wait_on_reception();
    // The disease kept aside in cust_disease_temp goes back first, because the bubble's picture is
    // taken from cust_disease just below.
    r.cust_disease = r.cust_disease_temp;
    engine::Object* bubble = o.find_child(H::BUBBLE);
    engine::Object* item = o.find_child(H::BUBBLE_ITEM);
    set_picture(item, r.cust_disease);
    h.show_child(H::BUBBLE, true);
    h.show_child(H::BUBBLE_ITEM, true);
    SoundHandler::is_reception = true;
    // The tap area moves from the body to the bubble: centre -0.99, 2.44 with size 1.28 by 1.13
    // covers x from -1.63 to -0.35 and y from 1.875 to 3.005, which contains both bubble
    // positions. Change these constants together.
    if (auto* tap = o.get_component<engine::BoxCollider2D>()) {
        tap->set_enabled(true);
        tap->center = WHEELCHAIR_TAP_CENTER;
        tap->size = WHEELCHAIR_TAP_SIZE;
    }
    if (bubble) bubble->set_local_position(WHEELCHAIR_BUBBLE);
    if (item) item->set_local_position(WHEELCHAIR_BUBBLE_ITEM);
    // Records who is riding, and the wheelchair room stops taking taps while its seat is in use.
    // ask_for_wheelchair switches that collider on again once the room is empty.
    Links::set_ref_field(h.player(), "Cust_on_wheelchair", o.ref());
    if (engine::Object* room7 = w.find(WHEELCHAIR_ROOM_PATH))
        if (auto* c = room7->get_component<engine::BoxCollider2D>()) c->set_enabled(false);
}

// A kind-4 patient at its room's door asks for the wheelchair; no bar runs meanwhile.
void ask_for_wheelchair(H& h, Hospital_customer& r, engine::Object& room) {
    engine::World& w = h.world();
    engine::Object* player = h.player();
    // wheelchair_needed returns a copy, so the extended list must be written back. List and flag
    // are both stored before the check is called, so that it finds this request.
    std::vector<int> needed = Links::wheelchair_needed(player);
    needed.push_back(PatientRoutes::room_number(r.alloted_room_name));
    Links::set_wheelchair_needed(player, needed);
    Links::set_flag(player, "is_wheel_chair_req", true);
    Links::call(player, Links::PLAY_STATE_TYPE, "checking_wheel_chair_req");
    // Only the first patient to ask becomes wheelchair_Cust; a later one is recorded just by its
    // room number in the list.
    if (!Links::ref_field(player, "wheelchair_Cust")) Links::set_ref_field(player, "wheelchair_Cust", h.object_ref());
    if (engine::Object* room7 = w.find(WHEELCHAIR_ROOM_PATH))
        if (!Links::room_ref(*room7, "room_customer") && Links::room_bool(*room7, "isroom_empty"))
            if (auto* c = room7->get_component<engine::BoxCollider2D>()) c->set_enabled(true);
    set_picture(h.object().find_child(H::BUBBLE_ITEM), r.wheel_chair);
    h.show_child(H::BUBBLE, true);
    h.show_child(H::BUBBLE_ITEM, true);
    // From here on the seating that customer_hold has just done is undone: standing pose back on
    // the default layer, sitting pose and bed figure hidden, doctor sent back to the chair.
    h.show_child(H::STANDING, true);
    if (engine::Object* img = h.object().find_child(H::STANDING))
        if (auto* s = img->get_component<engine::Sprite>()) s->set_sorting_layer(DEFAULT_LAYER);
    h.show_child(H::SITTING, false);
    const std::string name = room.name();
    if (doctor_room(name)) doctor_to_bed(room, false);
    if (name == HospitalRoomStay::BED_ROOM) h.show_child(H::BED_FIGURE, false);
}

// Off the wheelchair where the nurse has brought the rider, to walk `route` from there.
void get_off_wheelchair(H& h, Hospital_customer& r, const std::string& first_point) {
    // The route starts afresh with this one point, and the walk target is set to the same place so
    // that no old target is left over. Callers may append further points and must call moving()
    // themselves.
    h.new_route();
    PatientRoutes::append(h.world(), *h.waypoints, first_point);
    if (engine::Object* at = h.world().find(first_point)) Links::set_walk_target(h.object(), at->position());
    // Must be cleared before the walk: customer_hold runs again when the route ends in the room
    // and would otherwise put the patient back on the wheelchair.
    r.is_on_wheel_chair = false;
    r.Switch_Walk();
}

}  // namespace

// Seats whoever has arrived, then takes one of three ways on. With a call-out the first request
// comes 0.05 + 1.0 + 5.25 = 6.3 seconds after arrival; in the X-ray room it comes after 0.05.
engine::Routine HospitalRoomStay::customer_hold(H& h, engine::ObjectRef selected_room) {
    co_await engine::wait(SETTLE_PAUSE);
    // The reference is resolved only after the pause, since the room object may have gone during
    // it.
    engine::Object* room = selected_room.get();
    Hospital_customer* r = h.record();
    if (!room || !r) co_return;
    const std::string name = room->name();
    engine::Object& o = h.object();
    // A holder with a customer_parent is itself a companion and takes the companion's seat below,
    // in its parent's room if the parent can be found.
    if (!h.customer_parent) seat_patient(h, *room);
    if (H* c = h.companion()) {
        Links::set_walking(c->object(), false);
        c->object().set_position(o.position());
        seat_companion(*c, name);
    } else if (h.customer_parent) {
        const H* parent = H::of(h.customer_parent.get());
        seat_companion(h, parent ? parent->room_name() : name);
    }
    if (engine::Object* img = o.find_child(H::STANDING))
        if (auto* s = img->get_component<engine::Sprite>()) s->set_sorting_layer(name);

    // The rider is tested first, as it may still have the wheelchair room at the front of its
    // list. Both wheelchair cases return without starting the request cycle.
    if (r->cust_type == PatientRecord::KIND_4 && r->is_on_wheel_chair) {
        wait_on_wheelchair(h, *r);
        co_return;
    }
    if (r->cust_type == PatientRecord::KIND_4 && !r->food_req_list.empty() && r->food_req_list.front() == H::WHEELCHAIR_ROOM) {
        ask_for_wheelchair(h, *r, *room);
        co_return;
    }
    if (has_call_out_pause(h)) {
        co_await engine::wait(HospitalRequestCycle::NEXT_REQUEST_PAUSE);
        // Kept as a reference, not a pointer, because it is used again after a wait. If no
        // call-out opened, the wait still runs its full length.
        const engine::ObjectRef call_out = open_call_out(h);
        co_await engine::wait(HospitalRequestCycle::CALL_OUT_TIME);
        if (engine::Object* c = call_out.get()) c->set_active(false);
    }
    h.cust_next_request();
}

bool HospitalRoomStay::has_call_out_pause(const H& h) {
    const std::string name = h.room_name();
    return !name.empty() && name != H::XRAY_ROOM && name != H::WHEELCHAIR_ROOM;
}

engine::ObjectRef HospitalRoomStay::open_call_out(H& h) {
    if (!has_call_out_pause(h)) return {};
    engine::Object* room = h.world().find("rooms/" + h.room_name());
    engine::Object* call_out = room ? Links::room_ref(*room, "Room_callouts").get() : nullptr;
    if (!call_out) return {};
    // The patient is set before the call-out is activated, so that it never shows without its
    // customer or with an earlier one.
    Links::set_ref(call_out, Links::CALL_OUT_TYPE, "cust", h.object_ref());
    call_out->set_active(true);
    return call_out->ref();
}

void HospitalRoomStay::Wheelchair_to_room(H& h) {
    Hospital_customer* r = h.record();
    if (!r) return;
    const std::string suffix = std::to_string(r->disease_number());
    // Two points, door then room, both numbered by the patient's disease. moving() comes last,
    // when the route is complete.
    get_off_wheelchair(h, *r, PatientRoutes::door_point(suffix));
    PatientRoutes::append(h.world(), *h.waypoints, PatientRoutes::room_point(suffix));
    if (Links::wheelchair_needed(h.player()).empty()) {
        // Nobody else waits: the wheelchair goes home.
        engine::World& w = h.world();
        Links::call(w.find(WHEELCHAIR_ROOM_PATH), Links::ROOM_TYPE, "Towords_WheelChair");
        Links::call(w.find(Links::ROUTE_BUILDER_OBJECT), Links::ROUTE_BUILDER_TYPE, "Wheel_chair_return");
    }
    h.moving();
}

void HospitalRoomStay::Wheelchair_to_Exit(H& h) {
    Hospital_customer* r = h.record();
    if (!r) return;
    get_off_wheelchair(h, *r, PAY_POINT);
    h.hide_bubble();
    h.LeaveRoom();
    h.moving();
}

void HospitalRoomStay::play_xray_door(H& h, const char* clip) {
    // The upgrade level comes from the saved preferences here, not from the room's upgrade_value:
    // level 2 plays the clip on "rooms/room19/upgrade2/door".
    const int level = h.world().prefs().get_int(XRAY_LEVEL_KEY);
    engine::Object* door = h.world().find(std::string(XRAY_ROOM_PATH) + "/upgrade" + std::to_string(level) + "/door");
    if (auto* animation = door ? door->get_component<engine::Animation>() : nullptr) animation->play(clip);
}

void HospitalRoomStay::start_xray(H& h) {
    engine::World& w = h.world();
    engine::Object* room = w.find(XRAY_ROOM_PATH);
    // The room's own bar takes the place of the patient's fillbar and has to be set before
    // BarProgress starts. Without the room it becomes an empty reference, and the countdown
    // routine is started all the same.
    h.fillbar = room ? Links::room_ref(*room, "Xray_Bar") : engine::ObjectRef{};
    if (engine::Object* bar = h.fillbar.get()) bar->set_active(true);
    Links::call(w.find(visit_lookups::PLAYER_OBJECT), Links::NURSE_WALKER_TYPE, "X_Ray_Amount", h.object_ref());
    if (engine::Object* img = h.img_go.get()) img->set_active(false);
    h.show_child(H::SITTING, false);
    h.hide_bubble();
    play_xray_door(h, XRAY_DOOR_CLOSE);
    // The companion is hidden in both poses, since it may be standing or seated when the door
    // closes.
    if (H* c = h.companion()) {
        c->show_child(H::STANDING, false);
        c->show_child(H::SITTING, false);
    }
    h.start_routine(h.BarProgress(XRAY_TIME));
}

}  // namespace game
