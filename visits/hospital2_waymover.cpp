/*
 * Walks a patient or its companion along the route of the visit holder on the same object and
 * starts the next stage of the visit when that route ends. While walking, an update does the queue
 * bookkeeping and then one step; the step sets the pose, and a finished route is turned by the
 * holder's flags into removal, desk, room, sofa, payment or plain standing. At the desk the
 * patient becomes tappable, and a tap leads to the room selection or to a chair. The choice is
 * shared through the player's fields, where a non-zero disease number marks a selection in
 * progress. The layer and door methods judge the place by the names of route points around
 * `currentWaypoint`, so they must be called while that index is at the point meant.
 */
#include "visits/hospital2_waymover.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "visits/hospital2_way_holder.h"
#include "visits/patient_lift_ride.h"
#include "visits/patient_routes.h"
#include "visits/reception_chairs.h"
#include "visits/route_end.h"
#include "visits/visit_lookups.h"
#include "visits/walk_poses.h"

namespace game {

namespace {

using namespace visit_lookups;
using namespace walker_parts;
using Shared = PatientWalkerShared;

// Finding this object, or the pause panel below, is enough for `tap_ignored` to turn a tap down.
constexpr const char* ROOM_SELECTION_OBJECT = "room_black_screen";
constexpr const char* PAUSE_PANEL = "UI Root/pause_panel";
// Put before a room's name to look it up by path: for disease "3", `on_tap` looks for
// "rooms/room3".
constexpr const char* ROOMS_PREFIX = "rooms/";

// Receptionist looks.
constexpr const char* RECEPTIONIST_BUSY = Shared::RECEPTIONIST_BUSY;

// The patient's children.
constexpr const char* PICTURE = "img";
constexpr const char* PICTURE_SHADOW = "img/shadow";
constexpr const char* SITTING = "sitting_anim";
// The child inside the sitting figure that carries the sprites. Layers are set on this one, while
// SITTING, its parent, is the one moved and switched on or off.
constexpr const char* SITTING_SPRITES = "sitting_anim/sitting_anim";
constexpr const char* BUBBLE = "resuest_bar";
constexpr const char* BUBBLE_BACKGROUND = "resuest_bar/request_bg";
constexpr const char* BUBBLE_ITEM = "resuest_bar/request_item";

// The request bubble and the tap box at the desk, in the patient's own units.
constexpr engine::Vec3 DESK_BUBBLE_POSITION{0.61f, 2.47f, 0};
// With the size below, the box reaches from about -0.10 to 1.34 across and from 0.27 to 3.25 up,
// so the bubble's position at (0.61, 2.47) lies inside the tappable area.
constexpr engine::Vec3 DESK_COLLIDER_CENTER{0.62f, 1.76f, 0};
constexpr float DESK_COLLIDER_WIDTH = 1.43f;
constexpr float DESK_COLLIDER_HEIGHT = 2.98f;

// Sorting of the patient's pictures as it walks through the hall.
constexpr const char* DEFAULT_LAYER = "Default";
constexpr const char* RECEPTION_FRONT_LAYER = "Recep_wall1";
// The lower the order, the further back the picture: -4000 passes behind the reception, -1800 is
// for the sofas and -1000 for the open hall.
constexpr int BEHIND_RECEPTION_ORDER = -4000;
constexpr int HALL_ORDER = -1000;
constexpr int SOFA_ORDER = -1800;
constexpr float CHARACTER_SCALE = PatientRecord::CHARACTER_SCALE;

// The first level's tutorial steps shown when a patient reaches the desk, by step counter.
constexpr int TUTORIAL_COUNT_TAP_PATIENT = 1;
constexpr int TUTORIAL_COUNT_SECOND_PATIENT = 2;

}  // namespace

// Route points and stages reach these call-backs by name, so a string changed here breaks its
// callers without any compile error.
void Hospital2_waymover::declare(engine::TypeBuilder<Hospital2_waymover>& t) {
    using W = Hospital2_waymover;
    Shared::declare_patient_walker(t);
    t.field("room_interior", &W::room_interior).field("char_speed", &W::char_speed);
    t.method("sofa_sittind_layer", &W::sofa_sittind_layer)
        .method("cust_wall_layer", &W::cust_wall_layer);
    declare_lift(t);
}

// ---- partners ----

Hospital2_player* Hospital2_waymover::player() const { return ps_obj.get(); }

// ---- lifecycle ----

void Hospital2_waymover::start() {
    engine::World& w = world();
    ps_obj = component_on<Hospital2_player>(w, PLAYER_OBJECT);
    room_interior = ref_of(w.find(ROOM_INTERIOR_OBJECT));
    // The constructor sets `movementSpeed` to WALK_SPEED; copying the field rather than the
    // constant keeps any value set on the object since then.
    char_speed = movementSpeed;
    Shared::begin_walk(*this);
}

// A patient that is not walking skips the queue bookkeeping too. For one that is, the bookkeeping
// is done before the step that may reach a point or end the route.
void Hospital2_waymover::update() {
    if (!customer_StartMoving) return;
    Shared::reception_bookkeeping(*this);
    walk_step();
}

void Hospital2_waymover::on_heading(float heading) {
    Hospital2_customer* r = record();
    if (!r) return;
    const std::optional<PatientPose> pose =
        patient_walk_pose(heading, true, r->is_interior, world().time().time_scale);
    // Without a pose for this heading, the one shown before stays.
    if (pose) apply_pose(*r, *pose);
}

// ---- the reception desk ----

void Hospital2_waymover::arrive_at_desk() {
    if (waitingtest) return;
    play_receptionist(RECEPTIONIST_BUSY);
    Hospital2_customer_manager* cm = manager();
    if (cm) {
        cm->on_recption_standing = true;
        // A patient can reach the desk more than once, from the road and again from a chair, so
        // its name is added only when the list lacks it.
        if (!contains(cm->on_recption, name())) cm->on_recption.push_back(name());
    }
    // The companion has a walker and a record of its own, which nothing set on this object
    // reaches, so it is put into the waiting pose and suspended here.
    if (engine::Object* child = companion()) {
        if (auto* child_record = child->get_component<Hospital2_customer>()) child_record->counter_wait_anim();
        if (auto* w = child->get_component<Hospital2_waymover>()) w->suspended = true;
    }
    if (Hospital2_wayHolder* h = holder()) h->add_wait_on_reception();
    Hospital2_customer* r = record();
    if (r) r->counter_wait_anim();
    // The disease text names the bubble's picture here and the room in `on_tap`, so the bubble
    // shows the treatment whose room a tap will look for.
    if (engine::Sprite* item = sprite_of(object().find_child(BUBBLE_ITEM)); item && r) item->set_picture(r->cust_disease);
    SoundHandler::is_reception = true;

    if (engine::Object* bubble = object().find_child(BUBBLE)) {
        bubble->set_active(true);
        bubble->set_local_position(DESK_BUBBLE_POSITION);
    }
    if (engine::Object* background = object().find_child(BUBBLE_BACKGROUND)) background->set_local_scale({1, 1, 1});
    // The collider has been off since `start`, so the patient takes no taps before this point;
    // `select_room` switches it off again.
    if (auto* collider = object().get_component<engine::BoxCollider2D>()) {
        collider->center = DESK_COLLIDER_CENTER;
        collider->size = {DESK_COLLIDER_WIDTH, DESK_COLLIDER_HEIGHT, collider->size.z};
        collider->set_enabled(true);
    }

    if (!cm || !TutorialFlags::first_level_tutorial(world().prefs())) return;
    engine::Object* tutorial = world().find(Shared::TUTORIAL_OBJECT);
    if (cm->tuto_count == TUTORIAL_COUNT_SECOND_PATIENT) {
        if (engine::Object* step = tutorial ? tutorial->find_child("tut_20") : nullptr) step->set_active(true);
        // A time scale of 0 stops everything that runs on game time, the patience bar's filling
        // included, until the scale is raised again.
        world().time().time_scale = 0.0f;
    } else if (cm->tuto_count == TUTORIAL_COUNT_TAP_PATIENT) {
        if (engine::Object* step = tutorial ? tutorial->find_child("tut_3") : nullptr) step->set_active(true);
        // Takes back the enabling done above, so the tutorial block has to stay after it. In this
        // step the patient's own collider takes no tap.
        set_collider(false);
        world().time().time_scale = 0.0f;
    }
}

// A selection in progress blocks the taps on all other patients, since 0 stands for no selection.
// A missing holder blocks as well, which is why `select_room` can use its holder unchecked; a
// missing player or manager does not block.
bool Hospital2_waymover::tap_ignored() const {
    engine::World& w = world();
    const Hospital2_player* ps = player();
    const Hospital2_customer_manager* cm = manager();
    const Hospital2_wayHolder* h = holder();
    return w.find(ROOM_SELECTION_OBJECT) || (ps && ps->Selected_Patient_Disease != 0) || (cm && cm->is_interior) ||
           !h || !h->move_to_reception || w.find(PAUSE_PANEL);
}

void Hospital2_waymover::on_tap() {
    if (tap_ignored()) return;
    Hospital2_customer* r = record();
    if (!r) return;
    engine::Object* room = world().find(ROOMS_PREFIX + std::string("room") + r->cust_disease);
    if (!room) {
        // Nothing in the hall treats this disease: the tap counts for nothing.
        engine::log("patient " + name() + ": no room for disease " + r->cust_disease);
        return;
    }
    const int room_no = r->disease_number();
    // The flag is read by name from the room's script. A missing or non-boolean value counts as
    // occupied, so the patient is sent to look for a chair.
    const std::optional<engine::Json> free = DeclaredFieldAccess::get(*room, ROOM_TYPE, "isroom_empty");
    if (free && free->is_boolean() && free->get<bool>()) {
        select_room(*room, room_no);
    } else {
        Shared::wait_on_chair(*this, room_no);
    }
}

void Hospital2_waymover::select_room(engine::Object& room, int room_no) {
    Hospital2_player* ps = player();
    if (!ps) return;
    // A room that takes no patients in this level (not bought) can never be picked in the
    // selection, which would then stay open for good; the patient goes on waiting instead.
    if (std::find(ps->all_rooms.begin(), ps->all_rooms.end(), room.ref()) == ps->all_rooms.end()) {
        engine::log("patient " + name() + ": room " + room.name() + " takes no patients in this level");
        return;
    }
    check_wait_on_enter = false;
    suspended = false;
    Hospital2_wayHolder* h = holder();
    // A stop flag raised with no bar running would end the patient's next bar at once.
    if (h->fillbar) h->reception_bar_bool = true;
    // Tells the player which disease and which patient the selection is for before the rooms are
    // checked. From here on `tap_ignored` turns down further taps.
    ps->Selected_Patient_Disease = room_no;
    ps->room_req_customer = name();
    ps->checking_rooms_empty(room.ref());
    set_collider(false);
    // Cleared so that this patient's taps count for nothing even if its collider is switched on
    // again.
    h->move_to_reception = false;
    start_routine("rec_workingTime");
}


// ---- the end of a route ----

void Hospital2_waymover::on_route_end() {
    Hospital2_wayHolder* h = holder();
    if (!h) return;
    Hospital2_customer* r = record();
    // One stage is chosen per finished route. Stand starts nothing: the patient stays where it
    // stopped until the holder restarts the walker.
    switch (Shared::route_end_of(*this)) {
    case RouteEnd::Remove:
        world().destroy(&object());
        break;
    case RouteEnd::DeskArrival:
        arrive_at_desk();
        break;
    case RouteEnd::RoomStay:
        // The stay in the room and in its interior are stages of their own, started by name.
        if (r && r->is_interior) {
            start_stage_routine(object(), "customer_hold_inside_room");
        } else {
            h->iscust_in_room = true;
            // The room goes along as the argument; it is an empty reference when there is no
            // record or no object of that name.
            start_stage_routine(object(), "customer_hold", ref_of(r ? world().find(r->alloted_room_name) : nullptr));
        }
        break;
    case RouteEnd::SofaSitting:
        sit_on_sofa();
        // The holder shows the request the patient brought to the sofa.
        object().send_message("cust_next_request1");
        break;
    case RouteEnd::PayBill:
        object().send_message("PayBill");
        break;
    case RouteEnd::Stand:
        break;
    }
}

void Hospital2_waymover::sit_on_sofa() {
    const Hospital2_player* ps = player();
    engine::Object* sitting = object().find_child(SITTING);
    // The player keeps the name of the patient on the first sofa. Anyone else, also when there is
    // no player, is seated on the second.
    if (ps && ps->sofa1_request_customer == name()) {
        show_child(PICTURE, false);
        // The numbers are copied without conversion, so the spot's offset under its sofa becomes
        // the figure's offset under the patient.
        if (engine::Object* spot = world().find("sofa30/sittingPosition"); spot && sitting)
            sitting->set_local_position(spot->local_position());
        object().set_local_scale({CHARACTER_SCALE, CHARACTER_SCALE, CHARACTER_SCALE});
    } else {
        if (engine::Object* background = object().find_child(BUBBLE_BACKGROUND)) background->set_local_scale({1, 1, 1});
        show_child(PICTURE, false);
        if (engine::Object* spot = world().find("sofa31/sittingPosition"); spot && sitting)
            sitting->set_local_position(spot->local_position());
        // The second sofa faces the other way.
        object().set_local_scale({-CHARACTER_SCALE, CHARACTER_SCALE, CHARACTER_SCALE});
    }
    // Shown last, so the figure appears already in place and facing the right way.
    if (sitting) sitting->set_active(true);
}

// ---- poses and layers ----

engine::Object* Hospital2_waymover::allotted_room() const {
    const Hospital2_customer* r = record();
    return r ? world().find(ROOMS_PREFIX + r->alloted_room_name) : nullptr;
}

engine::Object* Hospital2_waymover::room_door(engine::Object& room) const {
    // Each upgrade level has its own look with its own door: an `upgrade_value` of 2 gives
    // "upgrade2/door/door_Close". A missing or non-numeric value gives null, which callers take as
    // no door to switch.
    const std::optional<engine::Json> level = DeclaredFieldAccess::get(room, ROOM_TYPE, "upgrade_value");
    if (!level || !level->is_number()) return nullptr;
    return room.find_child("upgrade" + std::to_string(level->get<int>()) + "/door/door_Close");
}

void Hospital2_waymover::layer_change() {
    const Route* route = walk_route();
    // The layer depends on the next point, so at the last point of a route the layers stay as they
    // are.
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    const Hospital2_customer* r = record();
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    const std::string suffix = PatientRoutes::room_suffix(room_name);
    const std::string room_point = PatientRoutes::room_point(suffix);
    // Into the room: drawn inside it, through the open door.
    const bool entering = PatientRoutes::name_at(*route, currentWaypoint + 1) == room_point;
    // The room's name doubles as the name of its sorting layer, so renaming a room means renaming
    // that layer too.
    const std::string layer = entering ? room_name : std::string(DEFAULT_LAYER);
    set_layer(object().find_child(PICTURE), layer);
    set_layer(object().find_child(PICTURE_SHADOW), layer);
    // On a way out that begins room point, door point, this is true at index 1, with the room
    // point just behind.
    const bool coming_out = PatientRoutes::name_at(*route, currentWaypoint) == PatientRoutes::door_point(suffix) &&
                            PatientRoutes::name_at(*route, currentWaypoint - 1) == room_point;
    // The door is looked up only on the way into or out of the room (most wing points are
    // passed by).
    if (!entering && !coming_out) return;
    engine::Object* room = allotted_room();
    engine::Object* door = room ? room_door(*room) : nullptr;
    if (!door) return;
    // The object is the closed door, so switching it off opens the doorway and switching it on
    // shuts it behind the patient.
    if (entering) door->set_active(false);
    if (coming_out) door->set_active(true);
}

void Hospital2_waymover::layer_change_sitting() {
    const Route* route = walk_route();
    const Hospital2_player* ps = player();
    // The point is compared with the room number held by the player, while the layer name comes
    // from the patient's own record. Without a route, player or record, the figure goes to the
    // default layer.
    const bool in_room = route && ps &&
                         PatientRoutes::name_at(*route, currentWaypoint) ==
                             PatientRoutes::room_point(std::to_string(ps->room_no_allocate));
    const Hospital2_customer* r = record();
    set_layer_of_tree(object().find_child(SITTING_SPRITES),
                      in_room && r ? r->alloted_room_name : std::string(DEFAULT_LAYER));
}

void Hospital2_waymover::sofa_sittind_layer() {
    const Route* route = walk_route();
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    // Looks one point ahead, so the order changes before the patient gets to the sofas or back to
    // the hall. Other names leave it alone.
    const std::string next = PatientRoutes::name_at(*route, currentWaypoint + 1);
    if (next == "way 00") set_order(object().find_child(PICTURE), HALL_ORDER);
    else if (next == "way 30" || next == "way 31") set_order(object().find_child(PICTURE), SOFA_ORDER);
}

void Hospital2_waymover::cust_wall_layer() {
    const Route* route = walk_route();
    const std::string here = route ? PatientRoutes::name_at(*route, currentWaypoint) : std::string{};
    engine::Object* picture = object().find_child(PICTURE);
    if (here == "way 6") {
        // Behind the reception walls on the way to the lift.
        set_layer(picture, RECEPTION_FRONT_LAYER);
        set_layer(object().find_child(PICTURE_SHADOW), RECEPTION_FRONT_LAYER);
        set_order(picture, BEHIND_RECEPTION_ORDER);
    } else if (here == "way 5") {
        set_layer(picture, DEFAULT_LAYER);
        set_order(picture, HALL_ORDER);
    }
    // Runs at whatever point calls this method, not just the two above. Chairs are held by name,
    // so the patient and its companion each give up their own.
    if (Hospital2_customer_manager* cm = manager()) {
        ReceptionChairs chairs = ReceptionChairs::of(*cm);
        if (engine::Object* child = companion()) chairs.free_chair_of(child->name());
        chairs.free_chair_of(name());
    }
}

// ---- the pay queue and the way out ----

void Hospital2_waymover::cabin_to_outside() {
    const Route* route = walk_route();
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    const Hospital2_customer* r = record();
    const std::string suffix = PatientRoutes::room_suffix(r ? r->alloted_room_name : std::string{});
    // Acts only on the step from the room point to the door point, such as index 0 of a way out;
    // the same pair met while entering is in the reverse order and is passed by.
    if (PatientRoutes::name_at(*route, currentWaypoint) != PatientRoutes::room_point(suffix) ||
        PatientRoutes::name_at(*route, currentWaypoint + 1) != PatientRoutes::door_point(suffix))
        return;
    engine::Object* picture = object().find_child(PICTURE);
    if (picture) picture->set_active(true);
    // The object and its sprite are both switched on, since either one being off would keep the
    // picture hidden.
    if (engine::Sprite* s = sprite_of(picture)) s->set_enabled(true);
    set_layer(picture, DEFAULT_LAYER);
    set_layer(object().find_child(PICTURE_SHADOW), DEFAULT_LAYER);
    show_child(SITTING, false);
    engine::Object* room = allotted_room();
    // Opens the door for the way out; `layer_change` shuts it again once the patient is at the
    // door point.
    if (engine::Object* door = room ? room_door(*room) : nullptr) door->set_active(false);
}

// ---- small helpers ----

void Hospital2_waymover::hide_request_bubble() { show_child(BUBBLE, false); }


WS_REGISTER_COMPONENT(Hospital2_waymover)

}  // namespace game
