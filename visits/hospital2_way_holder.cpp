/*
 * Walks a patient through its visit on the floor: in at the entrance, up to its room, back down to
 * the pay point, with a patience bar wherever it has to wait. A stage builds a fresh list of
 * points in `waypoints`, then `moving()` hands control to the walker on the same object, and later
 * stages are entered by name. `start()` has to run first, because it looks up the manager, the
 * player and the interior root that the other methods read. Bars run as a routine that ends on a
 * stop flag or by running out. Requests, payment and companion trips are forwarded to helpers that
 * work on this holder's state.
 */
#include "visits/hospital2_way_holder.h"

#include <algorithm>
#include <array>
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
#include "visits/companion_trips.h"
#include "visits/hospital2_waymover.h"
#include "visits/interior_bars.h"
#include "visits/patient_payment.h"
#include "visits/request_cycle.h"
#include "visits/visit_holder_shared.h"
#include "visits/visit_lookups.h"

namespace game {

namespace {

using namespace visit_lookups;

constexpr const char* REQUEST_BUBBLE = "resuest_bar";
constexpr const char* INTERIOR_REQUEST_ITEM = "2D/resuest2D_bar/request_bg/request_item";

// From the desk to the upper floor, where the wing of every room begins.
constexpr std::array<std::string_view, 7> ROOM_ROUTE_START = {"way 0", "way 0_2", "way 6", "way 5",
                                                              "way 4", "way 1_1", "way 2_1"};
// From the foot of the lift to the pay point.
constexpr std::array<std::string_view, 6> PAY_ROUTE_END = {"way 1_1", "way 3", "way 2", "way 1", "way 00", "way Exit"};

// Where the floor bar stands over its patient, by where the patient waits.
constexpr engine::Vec3 FLOOR_BAR_POSITION{1.238f, 2.849f, 0};
constexpr engine::Vec3 SOFA1_BAR_POSITION{0.35f, 2.62f, 0};
constexpr engine::Vec3 SOFA2_BAR_POSITION{-1.02f, 2.8f, 0};
constexpr engine::Vec3 CASH_DESK_BAR_POSITION{0.41f, 2.42f, 0};
// The negative x mirrors the picture left to right; the size is 0.6 on each axis.
constexpr engine::Vec3 INVOICE_SCALE{-0.6f, 0.6f, 0.6f};

// The treatment spots a patient asks to be taken to, and the intensive-care bed, which needs no hint.
constexpr std::string_view ICU_SPOT = "40";
constexpr std::array<std::string_view, 3> TREATMENT_SPOTS = {"10", "20", "30"};
// The room suffix goes between the two parts: a suffix of "12" gives the key
// "Hospital2room12_medicine_upgrade".
constexpr const char* MEDICINE_LEVEL_KEY_PREFIX = "Hospital2room";
constexpr const char* MEDICINE_LEVEL_KEY_SUFFIX = "_medicine_upgrade";
// The doctor's cart lists its items as this prefix followed by the picture name, so picture "7" is
// carried as "Food7".
constexpr const char* ITEM_PREFIX = "Food";

// Accepts null and objects without an animation, so a `find_child` result can be passed in
// unchecked.
void play_default_clip(engine::Object* o) {
    if (!o) return;
    if (auto* clip = o->get_component<engine::Animation>()) clip->play();
}

}  // namespace

// Makes members reachable by name. Stages are started through strings, such as
// "outterblock_method" in `BarProgress`, so a name changed here must be changed in those strings
// too; the compiler does not catch a mismatch.
void Hospital2_wayHolder::declare(engine::TypeBuilder<Hospital2_wayHolder>& t) {
    using H = Hospital2_wayHolder;
    visit_holder_shared::declare_visit_holder(t);
    t.field("CustomerBar2D", &H::CustomerBar2D)
        .field("item_lost", &H::item_lost)
        .field("room_interior", &H::room_interior)
        .field("fillbar_ICU", &H::fillbar_ICU)
        .field("customer_type", &H::customer_type)
        .field("get_counter_details", &H::get_counter_details)
        .field("gen_next_customer_seq", &H::gen_next_customer_seq)
        .field("iscust_in_room", &H::iscust_in_room)
        .field("cash_request", &H::cash_request)
        .field("mini_game_bonus", &H::mini_game_bonus)
        .field("all_child_go", &H::all_child_go);
    t.method("patient_pos_reset", &H::patient_pos_reset)
        .method("check_pop_up", &H::check_pop_up)
        .method("check_bar", &H::check_bar);
    t.method("sofa_free", &H::sofa_free)
        .method("move_to_sofa", &H::move_to_sofa)
        .method("check_Sofa_Status", &H::check_Sofa_Status)
        .routine("enable_child_Exit", &H::enable_child_Exit);
    t.method("cust_next_request1", &H::cust_next_request1)
        .method("move_next_counter", &H::move_next_counter)
        .method("reset_requestPos2D", &H::reset_requestPos2D)
        .method("MiniGame_Finish", &H::MiniGame_Finish)
        .method("add_2Dbar_to_customer", &H::add_2Dbar_to_customer)
        .method("add_2Dbar_to_ICU", &H::add_2Dbar_to_ICU)
        .routine("wait_for_doctor_activity", &H::wait_for_doctor_activity)
        .routine("wait_to_gen_next_request", &H::wait_to_gen_next_request);
    t.method("outterblock_method", &H::outterblock_method).method("Cash_counter_waiting", &H::Cash_counter_waiting);
}

Hospital2_wayHolder* Hospital2_wayHolder::of(const engine::Object* character) {
    return character ? character->get_component<Hospital2_wayHolder>() : nullptr;
}

// Prefers the reference stored by `start()` and falls back to a lookup on the object, so it also
// works before `start()` has run. `record()` does the same.
Hospital2_waymover* Hospital2_wayHolder::walker() const {
    if (Hospital2_waymover* w = waymove_obj.get()) return w;
    return object().get_component<Hospital2_waymover>();
}

Hospital2_customer* Hospital2_wayHolder::record() const {
    if (Hospital2_customer* r = this_customer.get()) return r;
    return object().get_component<Hospital2_customer>();
}

// Has no fallback, unlike `walker()` and `record()`: it is null until `start()` has found the
// manager, so callers test it.
Hospital2_customer_manager* Hospital2_wayHolder::manager() const { return cust_manage_obj.get(); }

void Hospital2_wayHolder::start() {
    engine::World& w = world();
    iscust_in_room = false;
    customer_move_up_down = true;

    uiob = ref_of(w.find(UI_ROOT_OBJECT));
    cust_manage_obj = component_on<Hospital2_customer_manager>(w, CUSTOMER_MANAGER_OBJECT);
    room_interior = ref_of(w.find(ROOM_INTERIOR_OBJECT));
    waymove_obj = engine::CompRef<Hospital2_waymover>(object().get_component<Hospital2_waymover>());
    this_customer = engine::CompRef<Hospital2_customer>(object().get_component<Hospital2_customer>());
    ps_obj = component_on<Hospital2_player>(w, PLAYER_OBJECT);
    rc_details = Hospital2_counter_details{};

    // Only a character without a parent is marked as heading for the reception; a companion, which
    // has one, is not.
    if (customer_parent.empty()) move_to_reception = true;
    // The list has to exist before the entrance points are appended, since `*waypoints` is
    // dereferenced there.
    new_route();
    if (customer_child) start_routine("gen_child_customer");
    PatientRoutes::append(w, *waypoints, visit_holder_shared::ENTRANCE_ROUTE);
    moving();
    show_child(REQUEST_BUBBLE, false);
}

// Makes a new list instead of clearing the old one. A companion may share the old list after
// `move_cust_to_room`, and clearing it would take away the points the companion is still walking.
void Hospital2_wayHolder::new_route() { waypoints = std::make_shared<Route>(); }

// Call this once the route is complete: it sends the walker back to the start of the route before
// letting it move. Without a walker nothing happens.
void Hospital2_wayHolder::moving() {
    Hospital2_waymover* w = walker();
    if (!w) return;
    w->restart_route();
    w->customer_StartMoving = true;
}

// Puts the given patient on the first point of this holder's route, so the route must be built
// beforehand. A null patient or an empty route leaves everything as it was.
void Hospital2_wayHolder::patient_pos_reset(engine::ObjectRef patient) {
    engine::Object* p = patient.get();
    wayPoint* first = waypoints ? point_at(*waypoints, 0) : nullptr;
    if (!p || !first) return;
    const engine::Vec3 at = first->object().position();
    // The walker's target moves along with the patient; otherwise it would still hold the point
    // from before the jump.
    if (auto* w = p->get_component<Hospital2_waymover>()) w->targetPosition = at;
    // Characters are never turned, so facing the point it already stands on changes nothing.
    p->set_position(at);
}

void Hospital2_wayHolder::find_wing(const std::string& suffix) {
    rooms_desti_parent = PatientRoutes::wing_of(world(), PatientRoutes::door_point(suffix));
}

// Builds the way up in three parts: the common start, the wing's points up to and including the
// room's door, then the room's own points. For a wing A, B, C, D with the door at C, the route is
// the seven start points, A, B, C and the room points, and `save_room_index` becomes 2. If the
// door is not in the wing, all wing points are added, no room points follow and the index keeps
// its value.
void Hospital2_wayHolder::move_cust_to_room() {
    show_child(REQUEST_BUBBLE, false);
    move_to_room = true;
    const Hospital2_customer* r = record();
    const std::string suffix = PatientRoutes::room_suffix(r ? r->alloted_room_name : std::string{});
    find_wing(suffix);

    new_route();
    engine::World& w = world();
    PatientRoutes::append(w, *waypoints, ROOM_ROUTE_START);
    const std::string door = PatientRoutes::door_point(suffix);
    for (std::size_t i = 0; i < rooms_desti_parent.size(); ++i) {
        const engine::CompRef<wayPoint>& point = rooms_desti_parent[i];
        waypoints->push_back(point);
        if (PatientRoutes::name_at(rooms_desti_parent, static_cast<int>(i)) != door) continue;
        // The points after the door lead to other rooms.
        PatientRoutes::append(w, *waypoints, PatientRoutes::room_point(suffix));
        save_room_index = static_cast<int>(i);
        break;
    }

    // The companion gets the same list, not a copy, so points appended later through either holder
    // show up for both. Each has its own walker to follow it.
    if (Hospital2_wayHolder* companion = of(customer_child.get())) {
        companion->waypoints = waypoints;
        companion->moving();
    }
    moving();
}

// Marks the room as empty again and switches its collider off. The fields are written by their
// declared names, so they must match the room's declaration.
void Hospital2_wayHolder::free_room(engine::Object& room) {
    DeclaredFieldAccess::set_ref(room, ROOM_TYPE, "room_customer", engine::ObjectRef{});
    DeclaredFieldAccess::set(room, ROOM_TYPE, "isroom_empty", true);
    DeclaredFieldAccess::set(room, ROOM_TYPE, "istest", false);
    if (auto* collider = room.get_component<engine::BoxCollider2D>()) collider->set_enabled(false);
}

// Frees the room and builds the way down to the pay point. A patient without a room skips both and
// restarts the route it already has; the companion's stage and the exit flag apply in either case.
void Hospital2_wayHolder::exit_counter() {
    engine::World& w = world();
    const Hospital2_customer* r = record();
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    if (!room_name.empty()) {
        if (engine::Object* room = w.find(room_name)) free_room(*room);
        // Each freed room adds one entry to the manager's list, except while the first tutorial
        // flag is 1.
        if (w.prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1) != 1) {
            if (Hospital2_customer_manager* cm = manager()) cm->isGenerateCustomer.push_back(true);
        }
        const std::string suffix = PatientRoutes::room_suffix(room_name);
        find_wing(suffix);
        int door = PatientRoutes::index_of(rooms_desti_parent, PatientRoutes::door_point(suffix));
        // A door missing from the wing falls back to the wing's last point. An empty wing gives
        // -1, so the loop below adds nothing.
        if (door < 0) door = static_cast<int>(rooms_desti_parent.size()) - 1;

        new_route();
        PatientRoutes::append(w, *waypoints, PatientRoutes::room_point(suffix));
        // The wing is walked backwards from the door: with the door at index 2 the order is 2, 1,
        // 0.
        for (int i = door; i >= 0; --i) waypoints->push_back(rooms_desti_parent[static_cast<std::size_t>(i)]);
        PatientRoutes::append(w, *waypoints, PAY_ROUTE_END);
        // Must come after the route is built, because it reads the first point of the new route,
        // normally one inside the room.
        patient_pos_reset(object().ref());
    }
    // The companion's way to the cash desk is its own stage.
    if (customer_child) start_stage_routine(object(), "enable_child2");
    // Set before the walk starts, so the walker already sees an exit when it begins to move.
    exit_customer = true;
    moving();
}

void Hospital2_wayHolder::add_wait_on_reception() { add_bar_to_customer(); }

// Plays a hint animation on whatever the patient is asking for in the interior. The picture name
// of the request item doubles as the request code: a treatment spot animates itself, anything else
// is looked up as a medicine or test.
void Hospital2_wayHolder::check_pop_up() {
    const engine::Object* item = object().find_child(INTERIOR_REQUEST_ITEM);
    const auto* item_sprite = item ? item->get_component<engine::Sprite>() : nullptr;
    const std::string spot = item_sprite ? item_sprite->picture() : std::string{};
    if (spot == ICU_SPOT) return;

    const Hospital2_customer* r = record();
    const std::string suffix = PatientRoutes::room_suffix(r ? r->alloted_room_name : std::string{});
    const int level = world().prefs().get_int(MEDICINE_LEVEL_KEY_PREFIX + suffix + MEDICINE_LEVEL_KEY_SUFFIX);
    engine::Object* interiors = room_interior.get();
    engine::Object* inside = interiors ? interiors->find_child("room_interior_" + suffix + "/room_inside") : nullptr;
    // An inactive interior shows nothing, so no hint is played there.
    if (!inside || !inside->active_self()) return;

    if (std::find(TREATMENT_SPOTS.begin(), TREATMENT_SPOTS.end(), spot) != TREATMENT_SPOTS.end()) {
        play_default_clip(inside->find_child(spot));
        return;
    }
    // A medicine or a test: nothing while the doctor already carries it.
    if (engine::Object* doctor = inside->find_child("doctor")) {
        const std::optional<engine::Json> carried = DeclaredFieldAccess::get(*doctor, DOCTOR_TYPE, "cart_items");
        if (carried && carried->is_array()) {
            for (const engine::Json& entry : *carried)
                if (entry.is_string() && entry.get<std::string>() == ITEM_PREFIX + spot) return;
        }
    }
    // The item is looked up under the room's current upgrade level: level 2 and picture "7" give
    // "upgrade_2/7/item". It has to be active as well to be animated.
    engine::Object* medicine = inside->find_child("upgrade_" + std::to_string(level) + "/" + spot + "/item");
    if (medicine && medicine->active_self()) play_default_clip(medicine);
}

// Freezes the patient and turns its request item into an invoice with an enabled collider.
// Animation and walking stop first, so they stay stopped even when the request item is missing.
void Hospital2_wayHolder::reset_customer_queue_onreception() {
    if (engine::Object* img = img_go.get()) {
        if (auto* animator = img->get_component<engine::Animator>()) animator->set_enabled(false);
    }
    if (Hospital2_waymover* w = walker()) w->suspended = true;
    engine::Object* item = object().find_child(PatientRecord::REQUEST_ITEM_PATH.data());
    if (!item) return;
    if (Hospital2_customer_manager* cm = manager())
        if (auto* sprite = item->get_component<engine::Sprite>()) sprite->set_picture(cm->invoice_img);
    item->set_local_scale(INVOICE_SCALE);
    if (auto* collider = item->get_component<engine::BoxCollider>()) collider->set_enabled(true);
}

void Hospital2_wayHolder::raise_waiting_voice() const {
    const Hospital2_customer* r = record();
    visit_holder_shared::raise_waiting_voice(r ? r->cust_name : std::string{});
}

// Clones the bar template onto this patient, enters the patient in the outer alert list and starts
// the countdown. Without a template only the voice is raised and a log line written.
void Hospital2_wayHolder::add_bar_to_customer() {
    raise_waiting_voice();
    engine::Object* bar_template = CustomerBar.get();
    if (!bar_template) {
        engine::log("visit holder: " + object().name() + " has no patience bar template");
        return;
    }
    engine::Object* bar = world().instantiate(*bar_template, &object());
    bar->set_local_scale({1, 1, 1});
    bar->set_active(true);
    // `fillbar` must be set before `BarProgress` starts, since that routine draws and removes the
    // bar through it.
    fillbar = bar->ref();
    if (Hospital2_customer_manager* cm = manager()) {
        cm->alert_outter_cust.push_back(object().ref());
        cm->Alert_Hander(1);
    }

    engine::Vec3 at = FLOOR_BAR_POSITION;
    const Hospital2_player* ps = ps_obj.get();
    // A sofa place is recognised by the patient's object name in the player's record, and it takes
    // precedence over the cash desk position.
    if (move_tosofa && ps && ps->sofa1_request_customer == object().name()) at = SOFA1_BAR_POSITION;
    else if (move_tosofa && ps && ps->sofa2_request_customer == object().name()) at = SOFA2_BAR_POSITION;
    else if (cash_request) at = CASH_DESK_BAR_POSITION;
    bar->set_local_position(at);
    // Started directly: nothing stops a bar by its name, only the stop flags and its removal.
    start_routine(BarProgress(wait_time));
}

void Hospital2_wayHolder::show_bar_band(float v) { visit_holder_shared::show_bar_band(*this, fillbar.get(), v); }

// Fills the bar from 0 to 1 over `time` seconds: with 20 seconds and a frame of 0.02, each frame
// adds 0.001. While a tutorial holds the bar the value stands still, but the stop flags still end
// it.
engine::Routine Hospital2_wayHolder::BarProgress(float time) {
    float v = 0;
    while (true) {
        // Either tutorial flag holds every bar where it is. A bar of no time is full at once.
        if (!TutorialFlags::holds_bars(world().prefs()))
            v = time > 0 ? v + static_cast<float>(world().time().smooth_delta) / time : 1.0f;
        bar_value = v;
        show_bar_band(v);
        // The stop flags are cleared as they are used; one left set would end the next bar on its
        // first pass.
        if (stop_bar_bool) {
            stop_bar_bool = false;
            break;
        }
        if (reception_bar_bool) {
            reception_bar_bool = false;
            break;
        }
        co_await engine::next_frame();
        // Tested after the frame wait, so the full bar stays up for one frame and a stop raised
        // during that frame still counts.
        if (v >= 1) {
            // A tap or a hand-over in the frame the bar filled has stopped it in time: the
            // patient is placed or served, and its requests stay as they are.
            if (stop_bar_bool || reception_bar_bool) {
                stop_bar_bool = reception_bar_bool = false;
                break;
            }
            // The run-out is the stage that decides whether the patient leaves.
            object().send_message("outterblock_method");
            break;
        }
    }
    if (engine::Object* bar = fillbar.get()) {
        // Has to run before the bar is destroyed, because it picks the alert list by the bar's
        // name.
        check_bar();
        world().destroy(bar);
        cash_request = false;
    }
}

// Takes this patient off the alert list its bar belongs to, then has the manager update the alert.
// The bar's name decides between inner and outer list; with no such bar, an intensive-care bar
// means the inner one.
void Hospital2_wayHolder::check_bar() {
    Hospital2_customer_manager* cm = manager();
    if (!cm) return;
    std::vector<engine::ObjectRef>* list = nullptr;
    if (engine::Object* bar = fillbar.get())
        list = bar->name() == INTERIOR_BAR_NAME ? &cm->alert_inner_cust : &cm->alert_outter_cust;
    else if (fillbar_ICU)
        list = &cm->alert_inner_cust;
    if (list) {
        auto mine = std::find(list->begin(), list->end(), object().ref());
        // Only one entry goes per call, so a patient listed twice, once for each of two bars,
        // stays listed for the other.
        if (mine != list->end()) list->erase(mine);
    }
    cm->Alert_Hander(0);
}

engine::Routine Hospital2_wayHolder::gen_child_customer() { return visit_holder_shared::clone_companion(*this); }

void Hospital2_wayHolder::show_child(const std::string& path, bool shown) {
    if (engine::Object* child = object().find_child(path)) child->set_active(shown);
}

// Reports no free sofa while the player has not been found.
bool Hospital2_wayHolder::sofa_free() {
    const Hospital2_player* ps = ps_obj.get();
    return ps && CompanionTrips::sofa_free(*ps);
}
void Hospital2_wayHolder::move_to_sofa() { CompanionTrips::move_to_sofa(*this); }
void Hospital2_wayHolder::send_childback_room() { CompanionTrips::send_childback_room(*this); }
void Hospital2_wayHolder::check_Sofa_Status() { CompanionTrips::check_Sofa_Status(*this); }
engine::Routine Hospital2_wayHolder::enable_child2() { return CompanionTrips::enable_child2(*this); }
engine::Routine Hospital2_wayHolder::enable_child_Exit() { return CompanionTrips::enable_child_Exit(*this); }

// These forwarders keep the stages callable by name on the holder, while the helpers read and
// change the holder passed to them.
void Hospital2_wayHolder::cust_next_request1() { RequestCycle::cust_next_request1(*this); }
void Hospital2_wayHolder::move_next_counter() { RequestCycle::move_next_counter(*this); }
std::string Hospital2_wayHolder::set_counter_image(int room_no) const { return RequestCycle::set_counter_image(*this, room_no); }
void Hospital2_wayHolder::reset_requestPos() { RequestCycle::reset_requestPos(*this); }
void Hospital2_wayHolder::reset_requestPos2D() { RequestCycle::reset_requestPos2D(*this); }
void Hospital2_wayHolder::remove_food_item_gen_next() { RequestCycle::remove_food_item_gen_next(*this); }
void Hospital2_wayHolder::MiniGame_Finish() { RequestCycle::MiniGame_Finish(*this); }
void Hospital2_wayHolder::add_2Dbar_to_customer() { InteriorBars::add_2Dbar_to_customer(*this); }
void Hospital2_wayHolder::add_2Dbar_to_ICU() { InteriorBars::add_2Dbar_to_ICU(*this); }
engine::Routine Hospital2_wayHolder::wait_for_doctor_activity() { return RequestCycle::wait_for_doctor_activity(*this); }
engine::Routine Hospital2_wayHolder::wait_to_gen_next_request() { return RequestCycle::wait_to_gen_next_request(*this); }
void Hospital2_wayHolder::PayBill() { PatientPayment::PayBill(*this); }
engine::Routine Hospital2_wayHolder::pay_add_bar_wait() { return PatientPayment::pay_add_bar_wait(*this); }
void Hospital2_wayHolder::player_collect_money() { PatientPayment::player_collect_money(*this); }
void Hospital2_wayHolder::chk_for_extra_bonus() { PatientPayment::chk_for_extra_bonus(*this); }
void Hospital2_wayHolder::chkBonus(std::string required_key) { PatientPayment::chkBonus(*this, required_key); }
void Hospital2_wayHolder::outterblock_method() { PatientPayment::outterblock_method(*this); }
void Hospital2_wayHolder::exit_customer_here() { PatientPayment::exit_customer_here(*this); }
void Hospital2_wayHolder::Exit_Customer() { PatientPayment::Exit_Customer(*this); }
void Hospital2_wayHolder::Cash_counter_waiting(engine::ObjectRef holder) { PatientPayment::Cash_counter_waiting(*this, holder); }

WS_REGISTER_COMPONENT(Hospital2_wayHolder)

}  // namespace game
