/*
 * Keeps one patient's route, patience bar and companion link through the whole visit. start(),
 * move_cust_to_room() and exit_counter() fill the shared list `waypoints` and then call moving(),
 * which restarts the walker on it, so the list has to be complete by that call. Flags set beside a
 * route, such as move_to_room and exit_customer, tell the walker what the end of that route means.
 * The bar is a routine that looks at two stop flags once a frame and otherwise ends in
 * HospitalPatientPayment::bar_ran_out(). The methods at the end hand over to the stage classes,
 * which work on this holder's fields.
 */
#include "visits/hospital_way_holder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "visits/hospital_patient_payment.h"
#include "visits/hospital_request_cycle.h"
#include "visits/hospital_room_stay.h"
#include "visits/hospital_visit_links.h"
#include "visits/visit_holder_shared.h"
#include "visits/visit_lookups.h"

namespace game {

namespace {

using namespace visit_lookups;
using Links = HospitalVisitLinks;

// From the desk to the upper floor, where the wing of every room begins.
constexpr std::array<std::string_view, 5> ROOM_ROUTE_START = {"way 0", "way 0_2", "way 4", "way 1_1", "way 2_1"};
// Rooms 7 and 19 lie on no wing: this list and the next are complete routes, and
// move_cust_to_room() appends no door or room point to them.
constexpr std::array<std::string_view, 2> WHEELCHAIR_ROOM_ROUTE = {"way 0", "way 0_2"};
constexpr std::array<std::string_view, 3> XRAY_ROOM_ROUTE = {"way 0", "way 6", "way 19"};
// From the foot of the lift to the pay point.
constexpr std::array<std::string_view, 6> PAY_ROUTE_END = {"way 1_1", "way 3", "way 2", "way 1", "way 00", "way Exit"};

// Where the bar stands over its patient, by room (no room: at the desk or on a chair).
constexpr engine::Vec3 BAR_ROOM16{0.2f, 2.97f, 0};
constexpr engine::Vec3 BAR_ROOM18{0.58f, 2.94f, 0};
constexpr engine::Vec3 BAR_ROOM7{-1.74f, 2.51f, 0};
constexpr engine::Vec3 BAR_NO_ROOM{1.23f, 2.49f, 0};
constexpr engine::Vec3 BAR_OTHER_ROOM{0.35f, 2.32f, 0};
constexpr engine::Vec3 BAR_SOFA1{0.35f, 2.32f, 0};
// The walker gives a patient on the second sofa a negative x scale. The bar is a child of the
// patient, so this negative x ends up on the positive side.
constexpr engine::Vec3 BAR_SOFA2{-1.02f, 2.8f, 0};

// Where the request bubble and its item stand, by room.
struct BubblePlace {
    engine::Vec3 bubble;
    engine::Vec3 item;
};
constexpr BubblePlace BUBBLE_ROOM16{{-0.27f, 2.85f, 0}, {-0.28f, 2.95f, 0}};
constexpr BubblePlace BUBBLE_ROOM18{{-0.41f, 2.95f, 0}, {-0.43f, 3.05f, 0}};
constexpr BubblePlace BUBBLE_OTHER{{-0.2697187f, 2.3f, 0}, {-0.28f, 2.4f, 0}};
// Rooms whose bubble is drawn mirrored.
constexpr std::array<std::string_view, 3> MIRRORED_BUBBLE_ROOMS = {"room11", "room12", "room14"};
constexpr engine::Vec3 MIRRORED_BUBBLE_SCALE{-0.8f, 1, 1};
constexpr engine::Vec3 INVOICE_POSITION{0.4f, 2.16f, 0};
constexpr engine::Vec3 INVOICE_SCALE{-0.6f, 0.6f, 0.6f};

constexpr const char* XRAY_DOOR_OPEN = "Xray_Door_Open";

}  // namespace

// The strings registered here are how other code reaches these methods: the walker starts
// "customer_hold" by its text alone. A renamed method therefore needs its string and every
// caller's string kept in step.
void Hospital_wayHolder::declare(engine::TypeBuilder<Hospital_wayHolder>& t) {
    using H = Hospital_wayHolder;
    visit_holder_shared::declare_visit_holder(t);
    t.field("onsecond_request", &H::onsecond_request).field("is_sofa_free", &H::is_sofa_free);
    t.method("move_custSofaToRoom", &H::move_custSofaToRoom)
        .method("Wait_Outside_room", &H::Wait_Outside_room)
        .method("LeaveRoom", &H::LeaveRoom)
        .routine("wait_to_gen_next_request", &H::wait_to_gen_next_request)
        .routine("chkForPlayer", &H::chkForPlayer);
    t.routine("customer_hold", &H::customer_hold)
        .method("Wheelchair_to_room", &H::Wheelchair_to_room)
        .method("Wheelchair_to_Exit", &H::Wheelchair_to_Exit)
        .routine("enable_child", &H::enable_child);
}

// ---- shared by the stages ----

Hospital_wayHolder* Hospital_wayHolder::of(const engine::Object* character) {
    // Null comes back both for a null character and for one without a holder, so callers test just
    // the result.
    return character ? character->get_component<Hospital_wayHolder>() : nullptr;
}

Hospital_customer* Hospital_wayHolder::record() const {
    // `this_customer` is filled in start(); the lookup below serves calls that come before that.
    // The result can still be null, and callers check it.
    if (Hospital_customer* r = this_customer.get()) return r;
    return object().get_component<Hospital_customer>();
}

const std::string& Hospital_wayHolder::room_name() const {
    // The method returns a reference, so the case without a record needs a string that outlives
    // the call. Otherwise the reference points into the record: it follows later changes of the
    // room and must not be kept longer than the record lives.
    static const std::string none;
    const Hospital_customer* r = record();
    return r ? r->alloted_room_name : none;
}

std::string Hospital_wayHolder::room_suffix() const { return PatientRoutes::room_suffix(room_name()); }

engine::Object* Hospital_wayHolder::room_object() const {
    const std::string name = room_name();
    return name.empty() ? nullptr : world().find("rooms/" + name);
}

// The link has to hold in both directions. `customer_child` alone may still be the template, whose
// `customer_parent` does not name this object, and a template must not be sent walking.
Hospital_wayHolder* Hospital_wayHolder::companion() const {
    Hospital_wayHolder* c = of(customer_child.get());
    return c && c->customer_parent == object_ref() ? c : nullptr;
}

// Makes a fresh list instead of clearing the old one. A companion may hold the same list through
// move_cust_to_room(), and clearing it would take the route from under its walk.
void Hospital_wayHolder::new_route() { waypoints = std::make_shared<Route>(); }

void Hospital_wayHolder::show_child(const std::string& path, bool shown) {
    if (engine::Object* child = object().find_child(path)) child->set_active(shown);
}

void Hospital_wayHolder::hide_bubble() {
    show_child(BUBBLE, false);
    show_child(BUBBLE_ITEM, false);
}

void Hospital_wayHolder::show_standing(bool on) {
    // Just the renderer is switched; the object itself stays active.
    engine::Object* img = img_go.get();
    if (auto* sprite = img ? img->get_component<engine::Sprite>() : nullptr) sprite->set_enabled(on);
}

// Overwrites `rooms_desti_parent` as a side effect, and the returned index is valid for that wing
// alone. With six points and the door at index 2 the result is 2; without a door point it is 5;
// for an empty wing it is -1, which makes the loops that use it add nothing.
int Hospital_wayHolder::find_wing(const std::string& suffix) {
    const std::string door = PatientRoutes::door_point(suffix);
    rooms_desti_parent = PatientRoutes::wing_of(world(), door);
    const int at = PatientRoutes::index_of(rooms_desti_parent, door);
    return at >= 0 ? at : static_cast<int>(rooms_desti_parent.size()) - 1;
}

// Takes the index from the latest find_wing() call and does not check it against the wing's size.
// Door 2 adds points 2, 1 and 0, and -1 adds nothing.
void Hospital_wayHolder::append_wing_backwards(int door) {
    for (int i = door; i >= 0; --i) waypoints->push_back(rooms_desti_parent[static_cast<std::size_t>(i)]);
}

void Hospital_wayHolder::append_wing_to_room(const std::string& suffix) {
    const int door = find_wing(suffix);
    // Stops before the door because the door point is added by name below; including it here would
    // put it in the route twice. Door 2 gives wing points 0 and 1, then the door, then the room.
    for (int i = 0; i < door; ++i) waypoints->push_back(rooms_desti_parent[static_cast<std::size_t>(i)]);
    PatientRoutes::append(world(), *waypoints, PatientRoutes::door_point(suffix));
    PatientRoutes::append(world(), *waypoints, PatientRoutes::room_point(suffix));
    save_room_index = door;
}

void Hospital_wayHolder::put_bar_away() {
    engine::Object* bar = fillbar.get();
    if (!bar) return;
    // The X-ray bar is part of the room and serves the next patient too, so it is hidden and let
    // go. The other bars are made anew for each wait and can be destroyed.
    if (room_name() == XRAY_ROOM) {
        bar->set_active(false);
        fillbar = {};
    } else {
        world().destroy(bar);
    }
}

void Hospital_wayHolder::free_room(bool wheelchair_room_too) {
    engine::World& w = world();
    engine::Object* room = room_object();
    // Without a room the whole method does nothing: the wheelchair room keeps its flag and the
    // manager gets no new entry.
    if (!room) return;
    Links::empty_room(*room);
    if (wheelchair_room_too)
        if (engine::Object* wheelchair_room = w.find(std::string("rooms/") + WHEELCHAIR_ROOM))
            Links::set_bool(wheelchair_room, Links::ROOM_TYPE, "istest", false);
    // Each freed room adds one entry to the manager's list, except while the tutorial preference
    // reads 1.
    if (w.prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1) != 1)
        if (Hospital_customer_manager* cm = cust_manage_obj.get()) cm->isGenerateCustomer.push_back(true);
    if (auto* collider = room->get_component<engine::BoxCollider2D>()) collider->set_enabled(false);
}

// ---- set-up and routes ----

void Hospital_wayHolder::start() {
    engine::World& w = world();
    customer_move_up_down = true;
    uiob = ref_of(w.find(UI_ROOT_OBJECT));
    cust_manage_obj = component_on<Hospital_customer_manager>(w, CUSTOMER_MANAGER_OBJECT);
    waymove_obj = object_ref();
    this_customer = engine::CompRef<Hospital_customer>(object().get_component<Hospital_customer>());
    ps_obj = ref_of(w.find(PLAYER_OBJECT));

    // A companion is told apart by its parent link alone, so `customer_parent` must be set before
    // its start() runs; otherwise it would count as a patient bound for the desk.
    if (customer_parent.empty()) move_to_reception = true;
    new_route();
    if (customer_child) start_routine("gen_child_customer");
    PatientRoutes::append(w, *waypoints, visit_holder_shared::ENTRANCE_ROUTE);
    // Comes after the append, so the walk begins on a filled route and not on the empty list from
    // new_route().
    moving();
    hide_bubble();
}

void Hospital_wayHolder::update() { HospitalRequestCycle::sofa_wait(*this); }

void Hospital_wayHolder::moving() {
    // start() points `waymove_obj` at this object; the fallback covers a call made before that.
    if (engine::Object* walker = waymove_obj ? waymove_obj.get() : &object()) Links::restart_walk(*walker);
}

// Needs the allotted room in the record beforehand, since the route is chosen from its number:
// "room16" gives the suffix "16". `move_to_room` is raised before the wheelchair branch returns,
// so it holds for walkers and riders alike.
void Hospital_wayHolder::move_cust_to_room() {
    hide_bubble();
    move_to_room = true;
    const std::string suffix = room_suffix();
    engine::World& w = world();
    const Hospital_customer* r = record();
    // Rooms 7 and 19 are left out, so a patient marked as a wheelchair user still gets their fixed
    // routes.
    if (suffix != "7" && suffix != "19" && r && r->is_on_wheel_chair) {
        // The nurse pushes the patient there on the wheelchair; its route stays as it is.
        Links::call(w.find("room" + suffix), Links::ROOM_TYPE, "Player_Move_to_WheelChair");
        return;
    }
    new_route();
    if (suffix == "7") {
        PatientRoutes::append(w, *waypoints, WHEELCHAIR_ROOM_ROUTE);
    } else if (suffix == "19") {
        PatientRoutes::append(w, *waypoints, XRAY_ROOM_ROUTE);
    } else {
        PatientRoutes::append(w, *waypoints, ROOM_ROUTE_START);
        // For a door at index 2 the route becomes the five start points, wing points 0, 1 and 2,
        // and the room point. Here the loop includes the door, unlike append_wing_to_room(), which
        // adds it by name.
        const int door = find_wing(suffix);
        // The points after the door lead to other rooms.
        for (int i = 0; i <= door; ++i) waypoints->push_back(rooms_desti_parent[static_cast<std::size_t>(i)]);
        PatientRoutes::append(w, *waypoints, PatientRoutes::room_point(suffix));
        save_room_index = door;
    }
    if (Hospital_wayHolder* c = companion()) {
        // Both walkers now share one list object. A later new_route() on the patient replaces just
        // the patient's pointer and leaves the companion on this route.
        c->waypoints = waypoints;
        c->moving();
    }
    moving();
}

void Hospital_wayHolder::exit_counter() {
    engine::World& w = world();
    const Hospital_customer* r = record();
    // A patient without a room, or one whose record already reads isready_to_exit, keeps the route
    // it has and frees nothing.
    if (!room_name().empty() && r && !r->isready_to_exit) {
        free_room(true);
        const std::string suffix = room_suffix();
        const int door = find_wing(suffix);
        new_route();
        PatientRoutes::append(w, *waypoints, PatientRoutes::room_point(suffix));
        // The way in, reversed: with the door at index 2 the patient walks room point, wing points
        // 2, 1, 0, and then the route to the pay point.
        append_wing_backwards(door);
        PatientRoutes::append(w, *waypoints, PAY_ROUTE_END);
    }
    if (customer_child) start_routine("enable_child2");
    // Raised before the walk restarts, so the end of this route is read as a departure. It also
    // makes the walker's on_tap() ignore the patient from here on.
    exit_customer = true;
    // Selecting a room clears `move_to_reception`. If it is still set, the patient leaves from the
    // desk stage, so the manager's entry is added here; the tutorial preference does not hold this
    // one back.
    if (move_to_reception)
        if (Hospital_customer_manager* cm = cust_manage_obj.get()) cm->isGenerateCustomer.push_back(true);
    moving();
}

// ---- the patience bar ----

void Hospital_wayHolder::add_wait_on_reception() { add_bar_to_customer(); }

engine::Vec3 Hospital_wayHolder::bar_position() const {
    const std::string name = object().name();
    // Sofas are tried before rooms, so a seated patient gets the sofa's place even when a room is
    // already allotted. The match is by object name, which must therefore differ between patients.
    // A patient on neither sofa falls through to the room rules.
    if (move_tosofa) {
        if (Links::sofa_customer(player(), 1) == name) return BAR_SOFA1;
        if (Links::sofa_customer(player(), 2) == name) return BAR_SOFA2;
    }
    const std::string room = room_name();
    if (room.empty()) return BAR_NO_ROOM;
    if (room == "room16") return BAR_ROOM16;
    if (room == "room18") return BAR_ROOM18;
    if (room == WHEELCHAIR_ROOM) return BAR_ROOM7;
    return BAR_OTHER_ROOM;
}

void Hospital_wayHolder::add_bar_to_customer() {
    const Hospital_customer* r = record();
    visit_holder_shared::raise_waiting_voice(r ? r->cust_name : std::string{});
    // A patient of room 19 whose record reads isready_to_exit goes past this branch and gets a bar
    // made from the template.
    if (room_name() == XRAY_ROOM && !(r && r->isready_to_exit)) {
        HospitalRoomStay::start_xray(*this);
        return;
    }
    engine::Object* bar_template = CustomerBar.get();
    if (!bar_template) {
        engine::log("visit holder: " + object().name() + " has no patience bar template");
        return;
    }
    // The bar becomes a child of the patient, so it moves along, and its scale and position below
    // are in the patient's own units.
    engine::Object* bar = world().instantiate(*bar_template, &object());
    bar->set_local_scale({1, 1, 1});
    bar->set_local_position(bar_position());
    bar->set_active(true);
    // Set before the routine starts, because BarProgress() draws through `fillbar` from its first
    // pass.
    fillbar = bar->ref();
    // Started directly: nothing stops a bar by its name, only the stop flags and its removal.
    start_routine(BarProgress(wait_time));
}

void Hospital_wayHolder::show_bar_band(float v) { visit_holder_shared::show_bar_band(*this, fillbar.get(), v); }

// Two values share one end test. An ordinary bar raises `fill` from 0 while `countdown` stays 1;
// the X-ray lowers `countdown` from 1 while `fill` stays 0; either is over once `fill` is no
// longer below `countdown`. With 5 seconds the rate is 0.2, so a frame of 0.02 seconds moves the
// bar by 0.004 and it takes about 250 frames.
engine::Routine Hospital_wayHolder::BarProgress(float time) {
    // Declared here, not in the loop: they live across the frame waits.
    const float rate = time > 0 ? 1.0f / time : 0.0f;
    float fill = 0;
    float countdown = 1;
    bool xray = false;
    while (true) {
        // Tested before the step, so the frame that completes the bar still draws it and still
        // looks at the stop flags. The patient runs out of patience one frame later, and a stop
        // raised in that last frame wins.
        if (!(fill < countdown)) {
            HospitalPatientPayment::bar_ran_out(*this);
            co_return;
        }
        // A bar of no time is over at once.
        const float step = time > 0 ? static_cast<float>(world().time().smooth_delta) * rate : 1.0f;
        // Read anew each frame, so a change of the allotted room takes effect at the next step.
        xray = room_name() == std::string_view(XRAY_ROOM);
        if (xray) {
            countdown -= step;
            bar_value = countdown;
            if (engine::Object* bar = fillbar.get())
                if (engine::Object* drawn = bar->child(0))
                    if (auto* sprite = drawn->get_component<engine::Sprite>()) sprite->set_fill_amount(countdown);
        } else {
            fill += step;
            bar_value = fill;
            show_bar_band(fill);
        }
        // This stop ends the routine and leaves the bar object where it is. The flag is lowered as
        // it is used; left raised, it would end the patient's next bar on its first pass.
        if (stop_bar_bool) {
            stop_bar_bool = false;
            co_return;
        }
        // This stop also removes the bar. The walker raises the flag when a room has been selected
        // for a patient whose bar is running.
        if (reception_bar_bool) {
            reception_bar_bool = false;
            if (xray) {
                if (engine::Object* bar = fillbar.get()) bar->set_active(false);
                fillbar = {};
                HospitalRoomStay::play_xray_door(*this, XRAY_DOOR_OPEN);
            } else if (engine::Object* bar = fillbar.get()) {
                world().destroy(bar);
            }
            co_return;
        }
        co_await engine::next_frame();
    }
}

// ---- bubbles ----

void Hospital_wayHolder::reset_requestPos() {
    const std::string room = room_name();
    const BubblePlace& place = room == "room16" ? BUBBLE_ROOM16 : room == "room18" ? BUBBLE_ROOM18 : BUBBLE_OTHER;
    engine::Object* bubble = object().find_child(BUBBLE);
    if (bubble) bubble->set_local_position(place.bubble);
    if (engine::Object* item = object().find_child(BUBBLE_ITEM)) item->set_local_position(place.item);
    const bool mirrored =
        std::find(MIRRORED_BUBBLE_ROOMS.begin(), MIRRORED_BUBBLE_ROOMS.end(), room) != MIRRORED_BUBBLE_ROOMS.end();
    // For rooms that are not mirrored the scale stays as it was; nothing here sets it back.
    if (bubble && mirrored) bubble->set_local_scale(MIRRORED_BUBBLE_SCALE);
}

void Hospital_wayHolder::reset_customer_queue_onreception() {
    if (engine::Object* img = img_go.get())
        if (auto* animator = img->get_component<engine::Animator>()) animator->set_enabled(false);
    // Keeps the walker from going on while the patient stands with the invoice.
    Links::set_suspended(object(), true);
    engine::Object* item = object().find_child(BUBBLE_ITEM);
    // Without an item there is nothing to show or tap, but the animator and the walker have
    // already been stopped.
    if (!item) return;
    if (Hospital_customer_manager* cm = cust_manage_obj.get())
        if (auto* sprite = item->get_component<engine::Sprite>()) sprite->set_picture(cm->invoice_img);
    item->set_local_position(INVOICE_POSITION);
    item->set_local_scale(INVOICE_SCALE);
    // The item is tapped through a BoxCollider of its own, apart from the BoxCollider2D on the
    // patient.
    if (auto* collider = item->get_component<engine::BoxCollider>()) collider->set_enabled(true);
}

// ---- the companion ----

engine::Routine Hospital_wayHolder::gen_child_customer() { return visit_holder_shared::clone_companion(*this); }

engine::Routine Hospital_wayHolder::enable_child() {
    co_await engine::wait(COMPANION_DELAY);
    // Looked up after the wait, since the companion may have gone in the meantime. The delay keeps
    // it a few steps behind the patient.
    if (Hospital_wayHolder* c = companion()) {
        HospitalRequestCycle::follow_patient(*this, *c);
        // The one difference from enable_child2(): the companion is marked as ending its visit
        // before it walks.
        c->end_customer = true;
        c->moving();
    }
}

// Started by name in exit_counter(), so the companion trails the patient on the way to the pay
// point.
engine::Routine Hospital_wayHolder::enable_child2() {
    co_await engine::wait(COMPANION_DELAY);
    if (Hospital_wayHolder* c = companion()) {
        HospitalRequestCycle::follow_patient(*this, *c);
        c->moving();
    }
}

// ---- the stages ----

void Hospital_wayHolder::PayBill() { HospitalPatientPayment::PayBill(*this); }
// Not a coroutine itself: it returns the stage's routine, and whoever starts this one runs that
// one directly.
engine::Routine Hospital_wayHolder::pay_add_bar_wait() { return HospitalPatientPayment::pay_add_bar_wait(*this); }
void Hospital_wayHolder::player_collect_money() { HospitalPatientPayment::player_collect_money(*this); }
void Hospital_wayHolder::chk_for_extra_bonus() { HospitalPatientPayment::chk_for_extra_bonus(*this); }
void Hospital_wayHolder::chkBonus(std::string required_key) { HospitalPatientPayment::chkBonus(*this, required_key); }
void Hospital_wayHolder::exit_customer_here() { HospitalPatientPayment::exit_customer_here(*this); }
void Hospital_wayHolder::Exit_Customer() { HospitalPatientPayment::Exit_Customer(*this); }

// The walker sends this by name once the patient has sat down on a sofa.
void Hospital_wayHolder::cust_next_request() { HospitalRequestCycle::cust_next_request(*this); }
void Hospital_wayHolder::remove_food_item_gen_next() { HospitalRequestCycle::remove_food_item_gen_next(*this); }
void Hospital_wayHolder::send_childback_room() { HospitalRequestCycle::send_childback_room(*this); }
void Hospital_wayHolder::move_custSofaToRoom() { HospitalRequestCycle::move_custSofaToRoom(*this); }
void Hospital_wayHolder::Wait_Outside_room() { HospitalRequestCycle::Wait_Outside_room(*this); }
void Hospital_wayHolder::LeaveRoom() { HospitalRequestCycle::LeaveRoom(*this); }
engine::Routine Hospital_wayHolder::wait_to_gen_next_request() { return HospitalRequestCycle::wait_to_gen_next_request(*this); }
engine::Routine Hospital_wayHolder::chkForPlayer() { return HospitalRequestCycle::chkForPlayer(*this); }

// The walker starts this by name when a route ends in a room. The reference may be empty, because
// room_object() can be null. It is taken by value, since the routine lives longer than the call
// that starts it.
engine::Routine Hospital_wayHolder::customer_hold(engine::ObjectRef selected_room) {
    return HospitalRoomStay::customer_hold(*this, selected_room);
}
void Hospital_wayHolder::Wheelchair_to_room() { HospitalRoomStay::Wheelchair_to_room(*this); }
void Hospital_wayHolder::Wheelchair_to_Exit() { HospitalRoomStay::Wheelchair_to_Exit(*this); }

WS_REGISTER_COMPONENT(Hospital_wayHolder)

}  // namespace game
