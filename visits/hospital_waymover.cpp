/*
 * Walks a patient along its holder's route and acts on taps and on the end of each route. update()
 * steps the walk while customer_StartMoving holds, and on_route_end() turns the finished route
 * into a desk arrival, a room stay, a sofa seat, a payment or removal. arrive_at_desk() makes the
 * patient tappable; on_tap() then leads to tap_at_desk() or tap_in_wheelchair(), which pass the
 * choice on through fields of the player's play state. The holder's flags link the two components:
 * selecting a room clears move_to_reception, and later taps are read differently from then on. The
 * layer methods and cabin_to_outside() compare point names to tell when the patient passes into or
 * out of its room.
 */
#include "visits/hospital_waymover.h"

#include <cstdlib>
#include <optional>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"
#include "visits/patient_routes.h"
#include "visits/route_end.h"
#include "visits/walk_poses.h"

namespace game {

namespace {

using namespace visit_lookups;
using namespace walker_parts;
using Shared = PatientWalkerShared;
using Links = HospitalVisitLinks;

// While an object of this name is found in the world, on_tap() ignores patients.
constexpr const char* ROOM_SELECTION_OBJECT = "room_black_screen";
constexpr const char* PAUSE_PANEL = "UI Root/pause_panel";
constexpr const char* ROOMS_PREFIX = "rooms/";
constexpr const char* TAP_TUTORIAL_STEP = "tut_tapKey";

// The patient's children: the bubble stands directly under the patient in this hospital.
constexpr const char* PICTURE = "img";
constexpr const char* SITTING = "sitting_anim";
constexpr const char* SITTING_SPRITES = "sitting_anim/sitting_anim";
constexpr const char* BUBBLE = "request_bg";
constexpr const char* BUBBLE_ITEM = "request_item";
constexpr const char* BED_FIGURE = "Bedchar";

// The request bubble and the tap box at the desk, in the patient's own units.
constexpr engine::Vec3 DESK_BUBBLE_POSITION{0.61f, 2.47f, 0};
// Used again on the second sofa, in sit_on_sofa().
constexpr engine::Vec3 DESK_BUBBLE_SCALE{0.8f, 1, 1};
constexpr engine::Vec3 DESK_ITEM_POSITION{0.6f, 2.57f, 0};
constexpr engine::Vec3 DESK_COLLIDER_CENTER{0.62f, 1.76f, 0};
constexpr float DESK_COLLIDER_WIDTH = 1.43f;
constexpr float DESK_COLLIDER_HEIGHT = 2.98f;

constexpr const char* DEFAULT_LAYER = "Default";
constexpr float CHARACTER_SCALE = PatientRecord::CHARACTER_SCALE;

// The rooms whose doctor walks to the bedside for the stay and back when the patient leaves;
// room 16 covers its bed with the blanket again.
constexpr const char* BED_ROOM = "room16";
constexpr const char* BRAIN_ROOM = "room18";

// Gives 0 for a missing player, a missing field and a value that is not an integer. on_tap() reads
// 0 as no patient selected, so a missing player does not block taps.
int play_state_int(const engine::Object* player, const char* field) {
    const auto v = player ? DeclaredFieldAccess::get(*player, Links::PLAY_STATE_TYPE, field) : std::nullopt;
    return v && v->is_number_integer() ? v->get<int>() : 0;
}

void set_play_state(engine::Object* player, const char* field, const engine::Json& value) {
    // Without a player the write is dropped silently.
    if (player) DeclaredFieldAccess::set(*player, Links::PLAY_STATE_TYPE, field, value);
}

// A room takes a patient: it exists and is empty. A missing room is never free.
bool room_free(const engine::Object* room) { return room && Links::room_bool(*room, "isroom_empty"); }

}  // namespace

void Hospital_waymover::declare(engine::TypeBuilder<Hospital_waymover>& t) {
    Shared::declare_patient_walker(t);
    declare_lift(t);
}

// ---- lifecycle ----

void Hospital_waymover::start() {
    ps_obj = ref_of(world().find(PLAYER_OBJECT));
    Shared::begin_walk(*this);
}

void Hospital_waymover::update() {
    // While this is false the desk bookkeeping stands still as well as the walk.
    if (!customer_StartMoving) return;
    // Runs before the step, so it sees the patient where the previous frame left it.
    Shared::reception_bookkeeping(*this);
    walk_step();
}

void Hospital_waymover::on_heading(float heading) {
    Hospital_customer* r = record();
    if (!r) return;
    const std::optional<PatientPose> pose = patient_walk_pose(heading, false, false, world().time().time_scale);
    // An empty result means the heading calls for no change, and the patient keeps its last pose.
    if (pose) apply_pose(*r, *pose);
}

// ---- the reception desk ----

void Hospital_waymover::arrive_at_desk() {
    // With this flag up the whole arrival is skipped: no queue entry, no bar, no bubble and no tap
    // box.
    if (waitingtest) return;
    play_receptionist(Shared::RECEPTIONIST_BUSY);
    Hospital_customer_manager* cm = manager();
    if (cm) {
        cm->on_recption_standing = true;
        // The queue holds names, each once, so a repeated arrival does not put the patient in it
        // twice.
        if (!contains(cm->on_recption, name())) cm->on_recption.push_back(name());
    }
    if (engine::Object* child = companion()) {
        if (auto* child_record = child->get_component<Hospital_customer>()) child_record->counter_wait_anim();
        // The companion takes its waiting pose and its walker is held, so it stays beside the
        // patient at the desk.
        if (auto* w = child->get_component<Hospital_waymover>()) w->suspended = true;
    }
    if (Hospital_wayHolder* h = holder()) h->add_wait_on_reception();
    Hospital_customer* r = record();
    if (r) r->counter_wait_anim();
    // Needs both the item and the record; without either, the bubble below still opens but keeps
    // its old picture.
    if (engine::Sprite* item = sprite_of(object().find_child(BUBBLE_ITEM)); item && r) {
        if (r->cust_type == PatientRecord::KIND_4) {
            // Bound for the wheelchair first: the wheelchair room lights up for the tap while
            // it can take the patient.
            item->set_picture(r->wheel_chair);
            engine::Object* wheelchair_room = world().find(WHEELCHAIR_ROOM);
            // Two tests must agree before the room can be tapped: nobody is entered as its
            // customer, and its own flag says it is empty.
            if (wheelchair_room && !Links::room_ref(*wheelchair_room, "room_customer") &&
                room_free(wheelchair_room))
                if (auto* collider = wheelchair_room->get_component<engine::BoxCollider2D>())
                    collider->set_enabled(true);
        } else {
            // The same text names the picture and the room: "16" is the picture shown here, and
            // tap_at_desk() looks for "rooms/room16".
            item->set_picture(r->cust_disease);
        }
    }
    SoundHandler::is_reception = true;

    if (engine::Object* bubble = object().find_child(BUBBLE)) {
        bubble->set_active(true);
        bubble->set_local_position(DESK_BUBBLE_POSITION);
        bubble->set_local_scale(DESK_BUBBLE_SCALE);
    }
    if (engine::Object* item = object().find_child(BUBBLE_ITEM)) {
        item->set_active(true);
        item->set_local_position(DESK_ITEM_POSITION);
    }
    // This box is what makes the patient tappable at the desk. Its depth keeps the old value, and
    // set_collider(false) closes it again once a room is selected.
    if (auto* collider = object().get_component<engine::BoxCollider2D>()) {
        collider->center = DESK_COLLIDER_CENTER;
        collider->size = {DESK_COLLIDER_WIDTH, DESK_COLLIDER_HEIGHT, collider->size.z};
        collider->set_enabled(true);
    }

    // The first level's tutorial waits here for the tap on its own patient.
    if (!r || !r->is_tuto_cust || !TutorialFlags::first_level_tutorial(world().prefs())) return;
    engine::Object* tutorial = world().find(Shared::TUTORIAL_OBJECT);
    if (engine::Object* step = tutorial ? tutorial->find_child(TAP_TUTORIAL_STEP) : nullptr) step->set_active(true);
    if (auto* animator = object().get_component<engine::Animator>()) animator->set_enabled(true);
    // Done last, when the hint is already showing. Scaled time then stands still for the whole
    // game until the scale is set again.
    world().time().time_scale = 0.0f;
}

void Hospital_waymover::on_tap() {
    engine::World& w = world();
    // Allows one selection at a time: a nonzero disease number in the play state means an earlier
    // patient is still being placed.
    if (w.find(ROOM_SELECTION_OBJECT) || play_state_int(player(), "Selected_Patient_Disease") != 0) return;
    const Hospital_wayHolder* h = holder();
    // The tap methods below use the holder and the record without checking them, so this test has
    // to come first.
    if (!h || !record()) return;
    // A patient on its way out (lost at the desk, or leaving after its visit) has no room to
    // take: a room given to it would keep it in the building for good.
    if (h->exit_customer) return;
    // Once a room is selected, a tap can only concern a patient in the wheelchair. With the pause
    // panel open the tap goes there too, and is dropped because that method tests for the panel
    // itself.
    if (!h->move_to_reception || w.find(PAUSE_PANEL)) {
        tap_in_wheelchair();
        return;
    }
    tap_at_desk();
}

// Sends a patient already in the wheelchair on to its treatment room. Nothing changes unless that
// room is free, so a tap made too early can simply be repeated.
void Hospital_waymover::tap_in_wheelchair() {
    engine::World& w = world();
    Hospital_customer* r = record();
    Hospital_wayHolder* h = holder();
    if (!r->is_on_wheel_chair || w.find(PAUSE_PANEL)) return;
    if (!room_free(w.find(ROOMS_PREFIX + std::string("room") + r->cust_disease))) return;
    check_wait_on_enter = false;
    suspended = false;
    if (engine::Object* bar = h->fillbar.get()) w.destroy(bar);
    h->fillbar = {};
    h->reception_bar_bool = false;
    engine::Object* ps = player();
    // The nonzero number also makes on_tap() refuse further taps on patients until it is cleared.
    set_play_state(ps, "Selected_Patient_Disease", r->disease_number());
    Links::set_flag(ps, "is_wheel_chair_req", true);
    Links::call(w.find(WHEELCHAIR_ROOM), Links::ROOM_TYPE, "Player_Move_to_WheelChair");
    // Closed so that a second tap cannot select the same patient again.
    set_collider(false);
    h->move_to_reception = false;
    set_play_state(ps, "room_req_customer", name());
    start_routine("rec_workingTime");
}

// Expects a record, which on_tap() has checked. A missing room counts as not free, so it makes the
// patient wait.
bool Hospital_waymover::must_wait(const engine::Object* room, int room_no) const {
    const Hospital_customer* r = record();
    engine::World& w = world();
    if (r->cust_type == PatientRecord::KIND_4) {
        // The wheelchair room first, then its treatment room: both must be free.
        return !room_free(room) || !room_free(w.find(ROOMS_PREFIX + std::string("room") + r->cust_disease_temp));
    }
    // A wheelchair patient in room 7 bound for the same room goes there first.
    if (room_no != WHEELCHAIR_ROOM_NUMBER) {
        if (engine::Object* wheelchair_room = w.find(WHEELCHAIR_ROOM)) {
            const engine::Object* rider = Links::room_ref(*wheelchair_room, "room_customer").get();
            const auto* rider_record = rider ? rider->get_component<Hospital_customer>() : nullptr;
            // Keeps the room for the rider. If the patient in room 7 is bound for "16", a desk
            // patient for room 16 waits even though room 16 is empty. Text that is no number turns
            // into 0.
            if (rider_record && std::atoi(rider_record->cust_disease_temp.c_str()) == room_no) return true;
        }
    }
    return !room_free(room);
}

// Builds the room's path from the disease text, so "16" leads to "rooms/room16", and then either
// seats the patient on a chair to wait or selects the room.
void Hospital_waymover::tap_at_desk() {
    Hospital_customer* r = record();
    engine::Object* room = world().find(ROOMS_PREFIX + std::string("room") + r->cust_disease);
    if (!room) {
        // Nothing in the hall treats this disease: the tap counts for nothing.
        engine::log("patient " + name() + ": no room for disease " + r->cust_disease);
        return;
    }
    const int room_no = r->disease_number();
    if (must_wait(room, room_no)) {
        Shared::wait_on_chair(*this, room_no);
        return;
    }
    select_room(*room, room_no);
}

// Expects a room that must_wait() has passed; it does not test again whether the room is free.
void Hospital_waymover::select_room(engine::Object& room, int room_no) {
    Hospital_wayHolder* h = holder();
    engine::Object* ps = player();
    check_wait_on_enter = false;
    suspended = false;
    // A stop flag raised with no bar running would end the patient's next bar at once.
    if (h->fillbar) h->reception_bar_bool = true;
    // Both fields are written before the call below, so the player's code finds the disease and
    // the patient's name in place when it receives the room.
    set_play_state(ps, "Selected_Patient_Disease", room_no);
    set_play_state(ps, "room_req_customer", name());
    Links::call(ps, Links::PLAY_STATE_TYPE, "checking_rooms_empty", room.ref());
    set_collider(false);
    // From here on the patient no longer counts as standing at the desk: on_tap() takes the
    // wheelchair branch, and the holder's exit_counter() adds no desk entry for it.
    h->move_to_reception = false;
    start_routine("rec_workingTime");
}

// ---- the end of a route ----

void Hospital_waymover::on_route_end() {
    Hospital_wayHolder* h = holder();
    // Without a holder there are no flags to tell what the route was for, so the patient just
    // stays where it is.
    if (!h) return;
    switch (Shared::route_end_of(*this)) {
    case RouteEnd::Remove:
        world().destroy(&object());
        break;
    case RouteEnd::DeskArrival:
        arrive_at_desk();
        break;
    case RouteEnd::RoomStay:
        // The stay is the holder's routine, started by name with the room it is in.
        start_stage_routine(object(), "customer_hold", ref_of(h->room_object()));
        break;
    case RouteEnd::SofaSitting:
        // Seated before the request is asked for, so whatever the request sets on the bubble or
        // the bar comes after the sofa's own settings.
        sit_on_sofa();
        object().send_message("cust_next_request");
        break;
    case RouteEnd::PayBill:
        object().send_message("PayBill");
        break;
    case RouteEnd::Stand:
        break;
    }
}

void Hospital_waymover::sit_on_sofa() {
    engine::Object* sitting = object().find_child(SITTING);
    // Just the first sofa is tested by name; a patient not found there is treated as sitting on
    // the second.
    const bool first_sofa = Links::sofa_customer(player(), 1) == name();
    if (!first_sofa)
        if (engine::Object* background = object().find_child(BUBBLE)) background->set_local_scale(DESK_BUBBLE_SCALE);
    show_child(PICTURE, false);
    // Copies the spot's local numbers into the sitting figure, so they are read in the patient's
    // space, not in the sofa's.
    if (engine::Object* spot = world().find(first_sofa ? "sofa30/sittingPosition" : "sofa31/sittingPosition");
        spot && sitting)
        sitting->set_local_position(spot->local_position());
    // The second sofa faces the other way.
    const float x = first_sofa ? CHARACTER_SCALE : -CHARACTER_SCALE;
    // A negative x mirrors the patient together with its children, so the bubble and the bar flip
    // as well.
    object().set_local_scale({x, CHARACTER_SCALE, CHARACTER_SCALE});
    if (sitting) sitting->set_active(true);
}

// ---- poses and layers ----

void Hospital_waymover::layer_change() {
    const Route* route = walk_route();
    // On the last point there is no next one to compare, so the layer stays as it is.
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    const Hospital_customer* r = record();
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    // Looks one point ahead, so the layer changes before the patient steps in. With "room16"
    // allotted and that room's point next, the picture goes to layer "room16"; on every other leg
    // it is on the default layer.
    const bool entering = PatientRoutes::name_at(*route, currentWaypoint + 1) ==
                          PatientRoutes::room_point(PatientRoutes::room_suffix(room_name));
    set_layer(object().find_child(PICTURE), entering ? room_name : std::string(DEFAULT_LAYER));
}

void Hospital_waymover::layer_change_sitting() {
    const Route* route = walk_route();
    engine::Object* ps = player();
    // Unlike layer_change(), this tests the point the patient is at now, and takes the room number
    // from the play state. The layer's name still comes from the record.
    const bool in_room = route && ps &&
                         PatientRoutes::name_at(*route, currentWaypoint) ==
                             PatientRoutes::room_point(std::to_string(play_state_int(ps, "room_no_allocate")));
    const Hospital_customer* r = record();
    // Applied to the whole tree, so the parts of the sitting figure do not end up on different
    // layers.
    set_layer_of_tree(object().find_child(SITTING_SPRITES),
                      in_room && r ? r->alloted_room_name : std::string(DEFAULT_LAYER));
}

// ---- the pay queue and the way out ----

engine::Object* Hospital_waymover::room_look(engine::Object& room, const std::string& child) const {
    // Each upgrade level has its own set of children: with upgrade_value 2, "Doctor" becomes
    // "upgrade2/Doctor". Callers check for null.
    return room.find_child("upgrade" + std::to_string(Links::room_int(room, "upgrade_value")) + "/" + child);
}

void Hospital_waymover::cabin_to_outside() {
    const Route* route = walk_route();
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    const Hospital_customer* r = record();
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    const std::string suffix = PatientRoutes::room_suffix(room_name);
    // Matches just the leg from the room point to the door point. The way in runs from door to
    // room, so it does not trigger this, and neither do the later legs of the way out.
    if (PatientRoutes::name_at(*route, currentWaypoint) != PatientRoutes::room_point(suffix) ||
        PatientRoutes::name_at(*route, currentWaypoint + 1) != PatientRoutes::door_point(suffix))
        return;
    engine::Object* picture = object().find_child(PICTURE);
    // The standing picture returns and the sitting and bed figures go, whichever of them the stay
    // had used.
    if (picture) picture->set_active(true);
    set_layer(picture, DEFAULT_LAYER);
    show_child(SITTING, false);
    show_child(BED_FIGURE, false);
    // A companion walks the same leg and would otherwise send the doctor back a second time. Rooms
    // other than 16 and 18 have nothing to put back here.
    if (is_companion() || (room_name != BED_ROOM && room_name != BRAIN_ROOM)) return;
    engine::Object* room = holder()->room_object();
    if (!room) return;
    if (room_name == BED_ROOM)
        if (engine::Object* blanket = room_look(*room, "blanket")) blanket->set_active(true);
    if (engine::Object* doctor = room_look(*room, "Doctor")) {
        // The flag is raised before the call, so it is already set when the doctor starts moving.
        Links::set_bool(doctor, Links::DOCTOR_TYPE, "move_bed_to_chair", true);
        Links::call(doctor, Links::DOCTOR_TYPE, "Move_Bed_to_Chair");
    }
}

// ---- small helpers ----

void Hospital_waymover::hide_request_bubble() {
    // The item is looked up directly under the patient, not under the bubble, so hiding the bubble
    // alone would leave the item showing.
    show_child(BUBBLE, false);
    show_child(BUBBLE_ITEM, false);
}

WS_REGISTER_COMPONENT(Hospital_waymover)

}  // namespace game
