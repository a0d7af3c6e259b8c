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

constexpr const char* RECEPTIONIST_OBJECT = "receptionist";
constexpr const char* CASH_RECEPTIONIST_OBJECT = "floor_Counters/Exit_reception/Exitreceptionist";
constexpr const char* ROOM_SELECTION_OBJECT = "room_black_screen";
constexpr const char* PAUSE_PANEL = "UI Root/pause_panel";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* ROOMS_PREFIX = "rooms/";
constexpr const char* CASH_DESK = "floor_Counters/Exit_reception";
constexpr const char* CASH_DESK_TUTORIAL_STEP = "tut_collectMoney";
constexpr const char* XRAY_DOOR_PREFIX = "rooms/room19/upgrade";
constexpr const char* XRAY_LEVEL_KEY = "Hospitalroom6_upgrade";
constexpr const char* XRAY_POINT = "way 19";

// Receptionist looks.
constexpr const char* RECEPTIONIST_BUSY = "receptionist_anim";
constexpr const char* RECEPTIONIST_WAIT_TEXT = "Reception_wait_text";
constexpr const char* RECEPTIONIST_IDLE = "receptionist_idle";

// The patient's children.
constexpr const char* PICTURE = "img";
constexpr const char* PICTURE_SHADOW = "img/shadow";
constexpr const char* SITTING = "sitting_anim";
constexpr const char* SITTING_SPRITES = "sitting_anim/sitting_anim";
constexpr const char* BACK_SITTING = "back_sitting_anim";
constexpr const char* BUBBLE = "resuest_bar";
constexpr const char* BUBBLE_BACKGROUND = "resuest_bar/request_bg";
constexpr const char* BUBBLE_ITEM = "resuest_bar/request_item";

// The request bubble and the tap box at the desk, in the patient's own units.
constexpr engine::Vec3 DESK_BUBBLE_POSITION{0.61f, 2.47f, 0};
constexpr engine::Vec3 DESK_COLLIDER_CENTER{0.62f, 1.76f, 0};
constexpr float DESK_COLLIDER_WIDTH = 1.43f;
constexpr float DESK_COLLIDER_HEIGHT = 2.98f;

// Sorting of the patient's pictures as it walks through the hall.
constexpr const char* DEFAULT_LAYER = "Default";
constexpr const char* RECEPTION_FRONT_LAYER = "Recep_wall1";
constexpr const char* RECEPTION_BACK_LAYER = "Recep_wall2";
constexpr int BACK_CHAIR_ORDER = -3011;
constexpr int BEHIND_RECEPTION_ORDER = -4000;
constexpr int HALL_ORDER = -1000;
constexpr int SOFA_ORDER = -1800;
constexpr float CHARACTER_SCALE = PatientRecord::CHARACTER_SCALE;

// The first level's tutorial steps shown when a patient reaches the desk, by step counter.
constexpr int TUTORIAL_COUNT_TAP_PATIENT = 1;
constexpr int TUTORIAL_COUNT_SECOND_PATIENT = 2;

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void erase_first(std::vector<std::string>& list, const std::string& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

engine::Sprite* sprite_of(engine::Object* o) { return o ? o->get_component<engine::Sprite>() : nullptr; }

void set_layer(engine::Object* o, const std::string& layer) {
    if (engine::Sprite* s = sprite_of(o)) s->set_sorting_layer(layer);
}

void set_order(engine::Object* o, int order) {
    if (engine::Sprite* s = sprite_of(o)) s->set_sorting_order(order);
}

// Every sprite of an object and its descendants.
void set_layer_of_tree(engine::Object* root, const std::string& layer) {
    if (!root) return;
    std::function<void(engine::Object&)> visit = [&](engine::Object& o) {
        for (engine::Sprite* s : o.get_components<engine::Sprite>()) s->set_sorting_layer(layer);
        for (const auto& child : o.children()) visit(*child);
    };
    visit(*root);
}

}  // namespace

void Hospital2_waymover::declare(engine::TypeBuilder<Hospital2_waymover>& t) {
    using W = Hospital2_waymover;
    declare_walker_settings(t);
    declare_walker_state(t);
    t.field("wayHolder", &W::wayHolder)
        .field("customer_StartMoving", &W::customer_StartMoving)
        .field("check_wait_on_enter", &W::check_wait_on_enter)
        .field("reset_check_wait_on_enter", &W::reset_check_wait_on_enter)
        .field("ps_obj", &W::ps_obj)
        .field("cust_manage_obj", &W::cust_manage_obj)
        .field("this_customer", &W::this_customer)
        .field("receptionist", &W::receptionist)
        .field("receptionistExit", &W::receptionistExit)
        .field("room_interior", &W::room_interior)
        .field("char_speed", &W::char_speed)
        .field("chair_no", &W::chair_no)
        .field("waitingtest", &W::waitingtest)
        .field("stop_next_bool", &W::stop_next_bool);
    t.method("add_wait_for_chiar", &W::add_wait_for_chiar)
        .method("Reception_Chair", &W::Reception_Chair)
        .method("waiting", &W::waiting)
        .method("type1", &W::type1)
        .method("type2", &W::type2)
        .method("type3", &W::type3)
        .method("type4", &W::type4)
        .method("layer_change", &W::layer_change)
        .method("layer_change_sitting", &W::layer_change_sitting)
        .method("sofa_sittind_layer", &W::sofa_sittind_layer)
        .method("cust_wall_layer", &W::cust_wall_layer)
        .method("way_Exit_fn", &W::way_Exit_fn)
        .method("cabin_to_outside", &W::cabin_to_outside)
        .method("way_19_fn", &W::way_19_fn)
        .method("Destroy_customer", &W::Destroy_customer)
        .method("destroy_outside", &W::destroy_outside)
        .method("way_1_1_fn", &W::way_1_1_fn)
        .method("way_2_1_fn", &W::way_2_1_fn)
        .method("way_1_2_fn", &W::way_1_2_fn)
        .method("way_2_2_fn", &W::way_2_2_fn)
        .method("way_1_aaa_fn", &W::way_1_aaa_fn)
        .method("way_1_bbb_fn", &W::way_1_bbb_fn)
        .method("way_1_ccc_fn", &W::way_1_ccc_fn)
        .method("way_1_ddd_fn", &W::way_1_ddd_fn)
        .method("set_player_t_f", &W::set_player_t_f)
        .method("set_player_t_f_2", &W::set_player_t_f_2);
    t.routine("rec_workingTime", &W::rec_workingTime)
        .routine("maintain_queue", &W::maintain_queue)
        .routine("delay_for_true", &W::delay_for_true);
}

// ---- partners ----

Hospital2_wayHolder* Hospital2_waymover::holder() const {
    if (Hospital2_wayHolder* h = wayHolder.get()) return h;
    return object().get_component<Hospital2_wayHolder>();
}

Hospital2_customer* Hospital2_waymover::record() const {
    if (Hospital2_customer* r = this_customer.get()) return r;
    return object().get_component<Hospital2_customer>();
}

Hospital2_customer_manager* Hospital2_waymover::manager() const { return cust_manage_obj.get(); }
Hospital2_player* Hospital2_waymover::player() const { return ps_obj.get(); }

engine::Object* Hospital2_waymover::companion() const {
    const Hospital2_wayHolder* h = holder();
    return h ? h->customer_child.get() : nullptr;
}

bool Hospital2_waymover::is_companion() const {
    const Hospital2_wayHolder* h = holder();
    return h && !h->customer_parent.empty();
}

const std::string& Hospital2_waymover::name() const { return object().name(); }

Route* Hospital2_waymover::walk_route() {
    Hospital2_wayHolder* h = holder();
    return h ? h->waypoints.get() : nullptr;
}

// ---- lifecycle ----

void Hospital2_waymover::start() {
    engine::World& w = world();
    cust_manage_obj = component_on<Hospital2_customer_manager>(w, CUSTOMER_MANAGER_OBJECT);
    ps_obj = component_on<Hospital2_player>(w, PLAYER_OBJECT);
    this_customer = engine::CompRef<Hospital2_customer>(object().get_component<Hospital2_customer>());
    room_interior = ref_of(w.find(ROOM_INTERIOR_OBJECT));
    if (!wayHolder) wayHolder = engine::CompRef<Hospital2_wayHolder>(object().get_component<Hospital2_wayHolder>());
    // A patient can be tapped only at the desk.
    set_collider(false);
    if (!is_companion()) check_wait_on_enter = true;
    reset_check_wait_on_enter = false;
    char_speed = movementSpeed;
    init_walk();
    receptionist = ref_of(w.find(RECEPTIONIST_OBJECT));
    receptionistExit = ref_of(w.find(CASH_RECEPTIONIST_OBJECT));
}

void Hospital2_waymover::update() {
    if (!customer_StartMoving) return;
    reception_bookkeeping();
    walk_step();
}

void Hospital2_waymover::on_heading(float heading) {
    Hospital2_customer* r = record();
    if (!r) return;
    const std::optional<PatientPose> pose =
        patient_walk_pose(heading, true, r->is_interior, world().time().time_scale);
    if (pose) r->call(pose_operation(*pose));
}

// ---- the reception queue ----

void Hospital2_waymover::reception_bookkeeping() {
    Hospital2_customer_manager* cm = manager();
    if (!cm) return;
    if (check_wait_on_enter) {
        // Heading for the desk: in the queue from now on. A room's check may have put it in
        // the queue already, from the chair it is walking to; it has joined all the same, or
        // its release from that chair would never be taken up.
        if (std::abs(currentWaypoint) == route_size() - 1) {
            if (!contains(cm->customer_onreception, name())) cm->customer_onreception.push_back(name());
            check_wait_on_enter = false;
        }
    } else if (reset_check_wait_on_enter && contains(cm->customer_onreception, name())) {
        release_from_chair();
    }
}

void Hospital2_waymover::release_from_chair() {
    Hospital2_customer_manager* cm = manager();
    customer_StartMoving = true;
    suspended = false;
    collisionPrevented = false;
    reset_check_wait_on_enter = false;
    ReceptionChairs chairs = ReceptionChairs::of(*cm);
    chairs.free_chair_of(name());
    Hospital2_customer* r = record();
    if (r && !cm->customer_chair_disease.empty()) erase_first(cm->customer_chair_disease, r->cust_disease);
    if (r) r->Switch_Walk();
    if (engine::Object* child = companion()) {
        if (auto* w = child->get_component<Hospital2_waymover>()) {
            w->suspended = false;
            w->collisionPrevented = false;
        }
        if (auto* child_record = child->get_component<Hospital2_customer>()) child_record->Switch_Walk();
        chairs.free_chair_of(child->name());
    }
}

void Hospital2_waymover::add_wait_for_chiar() {
    waitingtest = false;
    Hospital2_customer_manager* cm = manager();
    if (!cm) return;
    if (!cm->on_recption.empty()) cm->on_recption_standing = true;
    ReceptionChairs chairs = ReceptionChairs::of(*cm);
    const bool someone_first = !cm->customer_onreception.empty() && cm->customer_onreception.front() != name();
    if (someone_first && cm->on_recption_standing && chairs.has_free() && !chairs.holds(name())) {
        const int k = *chairs.take_first_free(name());
        Hospital2_customer* r = record();
        if (!is_companion() && r) cm->customer_chair_disease.push_back(r->cust_disease);
        if (Route* route = walk_route()) insert_chair_point(*route, currentWaypoint + 1, k);
        chair_no = k;
        set_collider(false);
        erase_first(cm->on_recption, name());
        if (cm->on_recption.empty()) cm->on_recption_standing = false;
        waitingtest = true;
    }
    erase_first(cm->cust_on_enter, name());
    if (cm->cust_on_enter.empty() && Hospital2_customer_manager::isTimeOut) {
        // The hospital is closing: the last patient on its way in has passed.
        if (engine::Object* ui = world().find(UI_ROOT_OBJECT)) {
            for (const char* sign : {"Close_Stand", "Hospital_Close_prompt"})
                if (engine::Object* shown = DeclaredFieldAccess::get_ref(*ui, UI_MANAGER_TYPE, sign).get())
                    shown->set_active(true);
        }
    }
}

void Hospital2_waymover::insert_chair_point(Route& route, int index, int chair) {
    const int at = std::clamp(index, 0, static_cast<int>(route.size()));
    route.insert(route.begin() + at, PatientRoutes::point(world(), CHAIR_POINT_PREFIX + std::to_string(chair)));
}

void Hospital2_waymover::Reception_Chair() {
    Hospital2_customer_manager* cm = manager();
    if (!cm || !ReceptionChairs::of(*cm).holds(name())) return;
    suspended = true;
    show_child(BUBBLE, false);
    engine::Object* spot = world().find(SITTING_SPOT_PREFIX + std::to_string(chair_no));
    if (chair_no >= FIRST_BACK_CHAIR) {
        show_child(PICTURE, false);
        show_child(SITTING, false);
        engine::Object* back = object().find_child(BACK_SITTING);
        if (!back) return;
        if (spot) back->set_position(spot->position());
        back->set_active(true);
        set_layer(back, RECEPTION_BACK_LAYER);
        set_order(back, BACK_CHAIR_ORDER);
        return;
    }
    show_child(PICTURE, false);
    engine::Object* sitting = object().find_child(SITTING);
    if (!sitting) return;
    if (spot) sitting->set_position(spot->position());
    object().set_local_scale({CHARACTER_SCALE, CHARACTER_SCALE, CHARACTER_SCALE});
    sitting->set_active(true);
    set_layer_of_tree(sitting->find_child(SITTING), RECEPTION_FRONT_LAYER);
}

void Hospital2_waymover::waiting() {
    waitingtest = false;
    if (engine::Object* child = companion())
        if (auto* w = child->get_component<Hospital2_waymover>()) w->waitingtest = false;
}

engine::Routine Hospital2_waymover::rec_workingTime() {
    co_await engine::wait(RECEPTIONIST_BUSY_TIME);
    if (receptionist) play_receptionist(RECEPTIONIST_IDLE);
    stop_routine("rec_workingTime");
}

// ---- the reception desk ----

void Hospital2_waymover::arrive_at_desk() {
    if (waitingtest) return;
    play_receptionist(RECEPTIONIST_BUSY);
    Hospital2_customer_manager* cm = manager();
    if (cm) {
        cm->on_recption_standing = true;
        if (!contains(cm->on_recption, name())) cm->on_recption.push_back(name());
    }
    if (engine::Object* child = companion()) {
        if (auto* child_record = child->get_component<Hospital2_customer>()) child_record->counter_wait_anim();
        if (auto* w = child->get_component<Hospital2_waymover>()) w->suspended = true;
    }
    if (Hospital2_wayHolder* h = holder()) h->add_wait_on_reception();
    Hospital2_customer* r = record();
    if (r) r->counter_wait_anim();
    if (engine::Sprite* item = sprite_of(object().find_child(BUBBLE_ITEM)); item && r) item->set_picture(r->cust_disease);
    SoundHandler::is_reception = true;

    if (engine::Object* bubble = object().find_child(BUBBLE)) {
        bubble->set_active(true);
        bubble->set_local_position(DESK_BUBBLE_POSITION);
    }
    if (engine::Object* background = object().find_child(BUBBLE_BACKGROUND)) background->set_local_scale({1, 1, 1});
    if (auto* collider = object().get_component<engine::BoxCollider2D>()) {
        collider->center = DESK_COLLIDER_CENTER;
        collider->size = {DESK_COLLIDER_WIDTH, DESK_COLLIDER_HEIGHT, collider->size.z};
        collider->set_enabled(true);
    }

    if (!cm || !TutorialFlags::first_level_tutorial(world().prefs())) return;
    engine::Object* tutorial = world().find(TUTORIAL_OBJECT);
    if (cm->tuto_count == TUTORIAL_COUNT_SECOND_PATIENT) {
        if (engine::Object* step = tutorial ? tutorial->find_child("tut_20") : nullptr) step->set_active(true);
        world().time().time_scale = 0.0f;
    } else if (cm->tuto_count == TUTORIAL_COUNT_TAP_PATIENT) {
        if (engine::Object* step = tutorial ? tutorial->find_child("tut_3") : nullptr) step->set_active(true);
        set_collider(false);
        world().time().time_scale = 0.0f;
    }
}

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
    const std::optional<engine::Json> free = DeclaredFieldAccess::get(*room, ROOM_TYPE, "isroom_empty");
    if (free && free->is_boolean() && free->get<bool>()) {
        select_room(*room, room_no);
    } else {
        wait_on_chair(room_no);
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
    ps->Selected_Patient_Disease = room_no;
    ps->room_req_customer = name();
    ps->checking_rooms_empty(room.ref());
    set_collider(false);
    h->move_to_reception = false;
    start_routine("rec_workingTime");
}

void Hospital2_waymover::wait_on_chair(int room_no) {
    Hospital2_customer_manager* cm = manager();
    Hospital2_wayHolder* h = holder();
    if (cm && h) {
        ReceptionChairs chairs = ReceptionChairs::of(*cm);
        std::optional<int> k;
        if (!chairs.holds(name())) k = chairs.take_first_free(name());
        if (k) {
            cm->customer_chair_disease.push_back(std::to_string(room_no));
            if (Route* route = walk_route()) insert_chair_point(*route, static_cast<int>(route->size()) - 1, *k);
            chair_no = *k;
            h->moving();
            set_collider(false);
            engine::Object* child = companion();
            Hospital2_wayHolder* child_holder = Hospital2_wayHolder::of(child);
            if (child_holder) child_holder->moving();
            if (h->fillbar) h->reception_bar_bool = true;
            show_child(BUBBLE, false);
            if (!cm->on_recption.empty()) erase_first(cm->on_recption, name());
            cm->on_recption_standing = false;
            if (child_holder && chairs.has_free()) {
                const int j = *chairs.take_first_free(child->name());
                // The patient was just restarted, so this is the companion's second place.
                if (child_holder->waypoints) insert_chair_point(*child_holder->waypoints, currentWaypoint + 1, j);
                if (Hospital2_waymover* w = child_holder->walker()) w->chair_no = j;
            }
        }
    }
    play_receptionist(RECEPTIONIST_WAIT_TEXT);
}

// ---- the end of a route ----

void Hospital2_waymover::on_route_end() {
    Hospital2_wayHolder* h = holder();
    if (!h) return;
    Hospital2_customer* r = record();
    const Route* route = walk_route();
    RouteEndFlags flags;
    flags.end_customer = h->end_customer;
    flags.move_to_reception = h->move_to_reception;
    flags.ends_at_desk = route && PatientRoutes::name_at(*route, static_cast<int>(route->size()) - 1) == DESK_POINT;
    flags.move_to_room = h->move_to_room;
    flags.exit_customer = h->exit_customer;
    flags.isready_to_exit = r && r->isready_to_exit;
    flags.move_tosofa = h->move_tosofa;

    switch (route_end_case(flags)) {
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
    if (ps && ps->sofa1_request_customer == name()) {
        show_child(PICTURE, false);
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
    if (sitting) sitting->set_active(true);
}

// ---- poses and layers ----

void Hospital2_waymover::type1() {
    if (Hospital2_customer* r = record()) r->change_img_to_1_rotate();
}
void Hospital2_waymover::type2() {
    if (Hospital2_customer* r = record()) r->change_img_to_1();
}
void Hospital2_waymover::type3() {
    if (Hospital2_customer* r = record()) r->change_img_to_2_rotate();
}
void Hospital2_waymover::type4() {
    if (Hospital2_customer* r = record()) r->change_img_to_2();
}

engine::Object* Hospital2_waymover::allotted_room() const {
    const Hospital2_customer* r = record();
    return r ? world().find(ROOMS_PREFIX + r->alloted_room_name) : nullptr;
}

engine::Object* Hospital2_waymover::room_door(engine::Object& room) const {
    const std::optional<engine::Json> level = DeclaredFieldAccess::get(room, ROOM_TYPE, "upgrade_value");
    if (!level || !level->is_number()) return nullptr;
    return room.find_child("upgrade" + std::to_string(level->get<int>()) + "/door/door_Close");
}

void Hospital2_waymover::layer_change() {
    const Route* route = walk_route();
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    const Hospital2_customer* r = record();
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    const std::string suffix = PatientRoutes::room_suffix(room_name);
    const std::string room_point = PatientRoutes::room_point(suffix);
    engine::Object* room = allotted_room();
    engine::Object* door = room ? room_door(*room) : nullptr;
    // Into the room: drawn inside it, through the open door.
    const bool entering = PatientRoutes::name_at(*route, currentWaypoint + 1) == room_point;
    const std::string layer = entering ? room_name : std::string(DEFAULT_LAYER);
    set_layer(object().find_child(PICTURE), layer);
    set_layer(object().find_child(PICTURE_SHADOW), layer);
    if (entering && door) door->set_active(false);
    const bool coming_out = PatientRoutes::name_at(*route, currentWaypoint) == PatientRoutes::door_point(suffix) &&
                            PatientRoutes::name_at(*route, currentWaypoint - 1) == room_point;
    if (coming_out && door) door->set_active(true);
}

void Hospital2_waymover::layer_change_sitting() {
    const Route* route = walk_route();
    const Hospital2_player* ps = player();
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
    if (Hospital2_customer_manager* cm = manager()) {
        ReceptionChairs chairs = ReceptionChairs::of(*cm);
        if (engine::Object* child = companion()) chairs.free_chair_of(child->name());
        chairs.free_chair_of(name());
    }
}

// ---- the pay queue and the way out ----

void Hospital2_waymover::way_Exit_fn() {
    Hospital2_customer_manager* cm = manager();
    if (!cm) return;
    auto& paying = cm->customer_onExitreception;
    // A companion pays nothing, but it still stands in the queue with its patient.
    if (!is_companion() && std::find(paying.begin(), paying.end(), object().ref()) == paying.end())
        paying.push_back(object().ref());
    if (!paying.empty()) start_routine("maintain_queue");
}

// Locals held across the wait are kept at the routine's top scope (see the compiler note in
// the walking core).
engine::Routine Hospital2_waymover::maintain_queue() {
    Hospital2_customer_manager* cm = manager();
    if (!cm) co_return;
    auto& queue = cm->customer_onExitreception_Queue;
    if (std::find(queue.begin(), queue.end(), object().ref()) != queue.end()) co_return;
    queue.push_back(object().ref());
    if (is_companion()) suspended = true;
    // The slot is kept for the whole slide: whoever stands at that index is moved on to it.
    const std::size_t i = queue.size() - 1;
    const engine::Vec3 target = Hospital2_customer_manager::pay_slot(static_cast<int>(i));
    float d = engine::distance(queue[i]->position(), target);
    if (engine::Object* entry = queue[i].get())
        if (auto* entry_record = entry->get_component<Hospital2_customer>()) entry_record->change_img_to_1();
    // A step each frame, the first one now; it ends in the frame it comes near enough.
    while (d > Hospital2_customer_manager::SLOT_REACHED) {
        d = slide_toward(i, target);
        if (d <= Hospital2_customer_manager::SLOT_REACHED) break;
        co_await engine::next_frame();
    }
    stop_routine("maintain_queue");
    after_slide();
}

float Hospital2_waymover::slide_toward(std::size_t i, engine::Vec3 target) {
    Hospital2_customer_manager* cm = manager();
    if (!cm || i >= cm->customer_onExitreception_Queue.size()) return 0;
    engine::Object* entry = cm->customer_onExitreception_Queue[i].get();
    if (!entry) return 0;
    const float step = PAY_QUEUE_SPEED * static_cast<float>(world().time().delta);
    entry->set_position(engine::move_towards(entry->position(), target, step));
    return engine::distance(entry->position(), target);
}

void Hospital2_waymover::after_slide() {
    if (Hospital2_customer* r = record()) r->Exitcounter_wait_anim();
    if (engine::Object* cashier = receptionistExit.get())
        if (auto* animator = cashier->get_component<engine::Animator>()) animator->play(RECEPTIONIST_BUSY);
    Hospital2_customer_manager* cm = manager();
    // The request is hidden while nobody queues, so it is found from its desk.
    engine::Object* desk = world().find(CASH_DESK);
    engine::Object* request = desk ? desk->find_child("request_bg") : nullptr;
    if (!cm || cm->customer_onExitreception_Queue.empty()) {
        if (request) request->set_active(false);
        return;
    }
    if (request) request->set_active(true);
    SoundHandler::is_reception = true;
    const Hospital2_customer* r = record();
    if (TutorialFlags::first_level_tutorial(world().prefs()) && r && r->is_tuto_cust) {
        world().time().time_scale = 0.0f;
        engine::Object* tutorial = world().find(TUTORIAL_OBJECT);
        if (engine::Object* step = tutorial ? tutorial->find_child(CASH_DESK_TUTORIAL_STEP) : nullptr)
            step->set_active(true);
    }
    // The head of the queue waits with the cash-desk patience bar.
    if (engine::Object* head = cm->customer_onExitreception_Queue.front().get())
        head->send_message("Cash_counter_waiting", head->ref());
}

void Hospital2_waymover::cabin_to_outside() {
    const Route* route = walk_route();
    if (!route || currentWaypoint + 1 >= static_cast<int>(route->size())) return;
    const Hospital2_customer* r = record();
    const std::string suffix = PatientRoutes::room_suffix(r ? r->alloted_room_name : std::string{});
    if (PatientRoutes::name_at(*route, currentWaypoint) != PatientRoutes::room_point(suffix) ||
        PatientRoutes::name_at(*route, currentWaypoint + 1) != PatientRoutes::door_point(suffix))
        return;
    engine::Object* picture = object().find_child(PICTURE);
    if (picture) picture->set_active(true);
    if (engine::Sprite* s = sprite_of(picture)) s->set_enabled(true);
    set_layer(picture, DEFAULT_LAYER);
    set_layer(object().find_child(PICTURE_SHADOW), DEFAULT_LAYER);
    show_child(SITTING, false);
    engine::Object* room = allotted_room();
    if (engine::Object* door = room ? room_door(*room) : nullptr) door->set_active(false);
}

void Hospital2_waymover::way_19_fn() {
    const Route* route = walk_route();
    const int level = world().prefs().get_int(XRAY_LEVEL_KEY);
    engine::Object* door = world().find(XRAY_DOOR_PREFIX + std::to_string(level) + "/door");
    auto* clips = door ? door->get_component<engine::Animation>() : nullptr;
    if (!route || !clips) return;
    const bool going_in = PatientRoutes::name_at(*route, static_cast<int>(route->size()) - 1) == XRAY_POINT;
    clips->play(std::string(going_in ? "Xray_Door_Open" : "Xray_Door_Close"));
}

engine::Object* Hospital2_waymover::cloned_companion() const {
    engine::Object* child = companion();
    // Until the companion is cloned the link names its template, which must stay.
    const Hospital2_wayHolder* child_holder = Hospital2_wayHolder::of(child);
    return child_holder && child_holder->customer_parent == &object() ? child : nullptr;
}

void Hospital2_waymover::Destroy_customer() {
    Hospital2_customer_manager* cm = manager();
    if (engine::Object* child = cloned_companion()) {
        if (cm) ReceptionChairs::of(*cm).free_chair_of(child->name());
        world().destroy(child);
    }
    if (cm) ReceptionChairs::of(*cm).free_chair_of(name());
    world().destroy(&object());
}

void Hospital2_waymover::destroy_outside() {
    if (wayPoint* here = route_point(currentWaypoint)) here->callFunction_2.clear();
}

// ---- lifts ----

LiftRider Hospital2_waymover::lift_rider() {
    const Hospital2_wayHolder* h = holder();
    return LiftRider{world(), object(), walk_route(), currentWaypoint, h && h->customer_move_up_down, is_companion()};
}

void Hospital2_waymover::ride(bool (*call_back)(PatientLiftRide::Lift, LiftRider&), PatientLiftRide::Lift lift) {
    LiftRider rider = lift_rider();
    if (!call_back(lift, rider)) return;
    suspended = true;
    start_routine("delay_for_true");
}

using Lift = PatientLiftRide::Lift;
void Hospital2_waymover::way_1_1_fn() { ride(&PatientLiftRide::at_lower_floor, Lift::Left); }
void Hospital2_waymover::way_2_1_fn() { ride(&PatientLiftRide::at_upper_floor, Lift::Left); }
void Hospital2_waymover::way_1_2_fn() { ride(&PatientLiftRide::at_lower_floor, Lift::Right); }
void Hospital2_waymover::way_2_2_fn() { ride(&PatientLiftRide::at_upper_floor, Lift::Right); }
void Hospital2_waymover::way_1_aaa_fn() { ride(&PatientLiftRide::at_lower_cabin, Lift::Left); }
void Hospital2_waymover::way_1_bbb_fn() { ride(&PatientLiftRide::at_upper_cabin, Lift::Left); }
void Hospital2_waymover::way_1_ccc_fn() { ride(&PatientLiftRide::at_lower_cabin, Lift::Right); }
void Hospital2_waymover::way_1_ddd_fn() { ride(&PatientLiftRide::at_upper_cabin, Lift::Right); }
void Hospital2_waymover::set_player_t_f() {
    LiftRider rider = lift_rider();
    PatientLiftRide::hide_before_lower_cabin(Lift::Left, rider);
}
void Hospital2_waymover::set_player_t_f_2() {
    LiftRider rider = lift_rider();
    PatientLiftRide::hide_before_lower_cabin(Lift::Right, rider);
}

engine::Routine Hospital2_waymover::delay_for_true() {
    co_await engine::wait(LIFT_EXIT_PAUSE);
    suspended = false;
    show_child(PICTURE, true);
}

// ---- small helpers ----

void Hospital2_waymover::set_collider(bool on) {
    if (auto* collider = object().get_component<engine::BoxCollider2D>()) collider->set_enabled(on);
}

void Hospital2_waymover::play_receptionist(const char* state) {
    engine::Object* desk = receptionist.get();
    if (auto* animator = desk ? desk->get_component<engine::Animator>() : nullptr) animator->play(state);
}

void Hospital2_waymover::show_child(const char* path, bool shown) {
    if (engine::Object* child = object().find_child(path)) child->set_active(shown);
}

WS_REGISTER_COMPONENT(Hospital2_waymover)

}  // namespace game
