/*
 * Turns a tap on a room into either a patient's assignment or an entry in the nurse's queue. start
 * finds the scene objects the other methods work on; on_tap tries the assignment first and falls
 * back to nurse_visit. Queueing takes two calls in order: queue_room adds the room's number to one
 * list, then finish_queueing adds its name to another and may start the nurse. The wheelchair
 * methods reuse that pair without the checks of a tap. Luggage is placed by the last allocated
 * room number, and in the tutorial it also stops the game's time.
 */
#include "level/hospital_rooms.h"

#include <optional>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/declared_list.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"

namespace game {

namespace {

constexpr const char* TUTORIAL = "tutorial";
constexpr const char* TUTORIAL_ROOM = "room11";
constexpr const char* LUGGAGE_HINT = "tut_tapLug";
constexpr const char* NUMBER_LIST = "Food_counter_filling_list";
constexpr const char* NAME_LIST = "Food_counter_name_list";

// An empty reference gives nullopt, which the typed readers below turn into their own default.
std::optional<engine::Json> field_of(const engine::ObjectRef& obj, const char* type, const char* field) {
    engine::Object* o = obj.get();
    return o ? DeclaredFieldAccess::get(*o, type, field) : std::nullopt;
}

int int_field(const engine::ObjectRef& obj, const char* type, const char* field) {
    const std::optional<engine::Json> v = field_of(obj, type, field);
    // A missing object, a missing field and a value of another type all read as 0, so a caller
    // cannot tell them from a stored 0.
    return v && v->is_number() ? v->get<int>() : 0;
}

bool bool_field(const engine::ObjectRef& obj, const char* type, const char* field) {
    const std::optional<engine::Json> v = field_of(obj, type, field);
    return v && v->is_boolean() && v->get<bool>();
}

std::string text_field(const engine::ObjectRef& obj, const char* type, const char* field) {
    const std::optional<engine::Json> v = field_of(obj, type, field);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

void set_field(const engine::ObjectRef& obj, const char* type, const char* field, const engine::Json& value) {
    if (engine::Object* o = obj.get()) DeclaredFieldAccess::set(*o, type, field, value);
}

void call_on(const engine::ObjectRef& obj, const char* type, const char* operation) {
    engine::Object* o = obj.get();
    // The operation is looked up by its declared name at run time, so a renamed one is not caught
    // by the compiler.
    if (engine::Component* c = o ? o->get_component(type) : nullptr) c->call(operation);
}

bool shown(engine::Object* parent, const char* path) {
    engine::Object* child = parent ? parent->find_child(path) : nullptr;
    return child && child->active_self();
}

void show(engine::Object* parent, const char* path, bool on) {
    if (engine::Object* child = parent ? parent->find_child(path) : nullptr) child->set_active(on);
}

}  // namespace

void Hospital_rooms::declare(engine::TypeBuilder<Hospital_rooms>& t) {
    using Self = Hospital_rooms;
    t.field("counter_number", &Self::counter_number)
        .field("upgrade_value", &Self::upgrade_value)
        .field("room_counter_name", &Self::room_counter_name)
        .field("ps_obj", &Self::ps_obj)
        .field("cust_manage_obj", &Self::cust_manage_obj)
        .field("isroom_empty", &Self::isroom_empty)
        .field("room_customer", &Self::room_customer)
        .field("store_counter_number", &Self::store_counter_number)
        .field("istest", &Self::istest)
        .field("wheel_chair", &Self::wheel_chair)
        .field("cart", &Self::cart)
        .field("Xray_Bar", &Self::Xray_Bar)
        .field("wphold", &Self::wphold)
        .field("trolly_on_carpet", &Self::trolly_on_carpet)
        .field("Room_callouts", &Self::Room_callouts)
        .method("chk_rightUpgraded_room", &Self::chk_rightUpgraded_room)
        .method("gen_luggage_on_carpet", &Self::gen_luggage_on_carpet)
        .method("Player_Move_to_WheelChair", &Self::Player_Move_to_WheelChair)
        .method("Towords_WheelChair", &Self::Towords_WheelChair)
        .method("WheelChair_moveto_room", &Self::WheelChair_moveto_room);
}

void Hospital_rooms::start() {
    engine::World& w = world();
    if (Xray_Bar) Xray_Bar->set_active(false);
    read_room_number();
    mirror_room_level();
    engine::Object* manager = w.find("customer_manager");
    cust_manage_obj = engine::CompRef<Hospital_customer_manager>(
        manager ? manager->get_component<Hospital_customer_manager>() : nullptr);
    // Until this reference is set, the field readers give 0, false or empty text for the play
    // state.
    ps_obj = engine::ObjectRef(w.find("Player"));
    wphold = engine::ObjectRef(w.find("WaypointsHolder"));
    trolly_on_carpet = engine::ObjectRef(w.find("trolly_on_carpet"));
    hide_order_badge();
    apply_purchase();
    if (counter_number == WHEELCHAIR_ROOM_NUMBER) {
        // The patient walker switches it on while a wheelchair patient waits and the room is free.
        set_collider(&object(), false);
        if (cart) cart->set_active(false);
        // nurse_visit accepts a tap on this room only while the chair is active, so it has to
        // start out shown.
        if (wheel_chair) wheel_chair->set_active(true);
    }
    if (Room_callouts) Room_callouts->set_active(false);
    chk_rightUpgraded_room();
}

bool Hospital_rooms::level_one_tutorial() const {
    // The level number is tested along with the flag, so a flag still set in a later level does
    // not bring the tutorial's behaviour back.
    return home_script::mode1_level_no == 1 && TutorialFlags::hospital_tutorial(world().prefs());
}

int Hospital_rooms::selected_patient_disease() const {
    // 0 stands for no selected patient; finish_room_selection writes that value when a selection
    // ends.
    return int_field(ps_obj, PLAY_STATE_TYPE, "Selected_Patient_Disease");
}

std::string Hospital_rooms::requested_patient() const { return text_field(ps_obj, PLAY_STATE_TYPE, "room_req_customer"); }

void Hospital_rooms::finish_room_selection(bool allocate_room) {
    // The disease is cleared before rooms_touch_layer runs, so that operation already finds the
    // selection closed.
    set_field(ps_obj, PLAY_STATE_TYPE, "Selected_Patient_Disease", 0);
    // Without an allocation the earlier number stays in place, and gen_luggage_on_carpet would
    // still go by it.
    if (allocate_room) set_field(ps_obj, PLAY_STATE_TYPE, "room_no_allocate", counter_number);
    call_on(ps_obj, PLAY_STATE_TYPE, "rooms_touch_layer");
}

void Hospital_rooms::on_assignment(engine::Object& /*patient*/) {
    if (!level_one_tutorial()) return;
    // Time runs again before the step is checked, so an assignment releases the game even if
    // tut_selectRoom is not showing.
    world().time().time_scale = 1.0f;
    engine::Object* tutorial = world().find(TUTORIAL);
    if (!shown(tutorial, "tut_selectRoom")) return;
    show(tutorial, "tut_selectRoom", false);
    // Undoes what Hospital_player::tutorial_room_selection did when it showed the step and opened
    // this room to taps.
    set_collider(world().find(TUTORIAL_ROOM), false);
}

void Hospital_rooms::on_tap() {
    // A tap serves one purpose: when try_assignment takes it, no visit is queued as well.
    if (try_assignment()) return;
    nurse_visit();
}

void Hospital_rooms::nurse_visit() {
    engine::World& w = world();
    // A room whose name is already listed is not queued again by a tap. The check comes first, so
    // such a tap leaves the tutorial's steps and time alone too.
    if (DeclaredList(ps_obj.get(), PLAY_STATE_TYPE, NAME_LIST).contains(object().name())) return;
    if (level_one_tutorial()) {
        engine::Object* tutorial = w.find(TUTORIAL);
        show(tutorial, "tut_selectRoom", false);
        w.time().time_scale = 1.0f;
        show(tutorial, "tut_collectMoney", false);
        // The first request step waits for its own tap.
        if (shown(tutorial, "tut_itemRequest") && !shown(tutorial, "tut_itemRequest2")) return;
        // With the second request step showing, the tap closes it and goes on to the room checks
        // below.
        if (shown(tutorial, "tut_itemRequest2")) show(tutorial, "tut_itemRequest2", false);
    }
    // This check follows the tutorial block, so a tap on the X-ray room can still close tutorial
    // steps although it queues nothing.
    if (counter_number == XRAY_ROOM_NUMBER) return;
    if (counter_number == WHEELCHAIR_ROOM_NUMBER) {
        engine::Object* play_state = ps_obj.get();
        // A patient already seated or one still waiting is enough for a trip, but the chair must
        // also be standing in this room.
        const bool rider =
            play_state && !DeclaredFieldAccess::get_ref(*play_state, PLAY_STATE_TYPE, "Cust_on_wheelchair").empty();
        const bool waiting = !DeclaredList(ps_obj.get(), PLAY_STATE_TYPE, "wheelchair_needed").empty();
        if (!wheel_chair || !wheel_chair->active_self() || !(rider || waiting)) return;
        // The look shown for the wheelchair ends here; one shown for a patient from the desk
        // stays until its room is picked, or that patient could never be placed.
        if (engine::Object* overlay = selection_overlay(); overlay && selected_patient_disease() == 0) {
            overlay->set_active(false);
            call_on(ps_obj, PLAY_STATE_TYPE, "rooms_touch_layer");
        }
        // With only a rider, room_no_allocate keeps the number it had.
        if (waiting) set_field(ps_obj, PLAY_STATE_TYPE, "room_no_allocate", WHEELCHAIR_ROOM_NUMBER);
        queue_room();
        // From now on the other rooms turn taps away, because the branch below tests this flag.
        set_field(ps_obj, PLAY_STATE_TYPE, "is_wheel_chair_req", true);
    } else {
        // While a wheelchair trip is asked for or under way, an ordinary room leaves before either
        // queue list is touched.
        if (bool_field(ps_obj, PLAY_STATE_TYPE, "is_wheel_chair_Active") ||
            bool_field(ps_obj, PLAY_STATE_TYPE, "is_wheel_chair_req"))
            return;
        queue_room();
    }
    finish_queueing(true);
}

void Hospital_rooms::queue_room() {
    const std::string number = std::to_string(counter_number);
    // append returns the new length, which is also this room's place: with two numbers already
    // queued it gives 3, and the badge reads 3.
    const int length = DeclaredList(ps_obj.get(), PLAY_STATE_TYPE, NUMBER_LIST).append(number);
    // A list that has just grown cannot have length 0, so 0 means nothing was added and the badge
    // stays as it is.
    if (length == 0) return;
    // Both sides are text, as the route builder keeps its destination as a string. The label below
    // is updated even when the badge is not switched on here.
    if (text_field(wphold, ROUTE_BUILDER_TYPE, "destination_point_name") != number) {
        show_child("orderNumber", true);
        show_child("order_img", true);
    }
    if (engine::Object* badge = object().find_child("orderNumber"))
        if (auto* text = badge->get_component<engine::Label>()) text->set_text(std::to_string(length));
}

void Hospital_rooms::finish_queueing(bool start_nurse) {
    // nurse_visit looks for this name to turn away a repeated tap, so every queue_room call needs
    // this one after it.
    DeclaredList(ps_obj.get(), PLAY_STATE_TYPE, NAME_LIST).append(object().name());
    // The route builder is called last, when both the number and the name are in their lists.
    if (start_nurse) call_on(wphold, ROUTE_BUILDER_TYPE, "click_on_item");
}

void Hospital_rooms::Player_Move_to_WheelChair() {
    // Of the three trip methods this one alone refuses the X-ray room and leaves room_no_allocate
    // unchanged. None of them checks whether the room is already queued.
    if (counter_number == XRAY_ROOM_NUMBER) return;
    queue_room();
    finish_queueing(true);
}

void Hospital_rooms::Towords_WheelChair() {
    set_field(ps_obj, PLAY_STATE_TYPE, "room_no_allocate", counter_number);
    queue_room();
    // The visit is queued without starting the nurse; it waits until something else calls
    // click_on_item.
    finish_queueing(false);
}

void Hospital_rooms::WheelChair_moveto_room() {
    // The same steps as Towords_WheelChair, except that the nurse is started at once.
    set_field(ps_obj, PLAY_STATE_TYPE, "room_no_allocate", counter_number);
    queue_room();
    finish_queueing(true);
}

void Hospital_rooms::gen_luggage_on_carpet() {
    engine::Object* carpet = trolly_on_carpet.get();
    if (!carpet) return;
    std::size_t pieces_shown = 0;
    // Counting comes before the new piece is shown, so a hidden piece does not count itself. The
    // count is then the slot index: with two pieces out, the next goes to CARPET_SLOTS[2], at x
    // 4.09 and y -4.23.
    for (const auto& child : carpet->children()) pieces_shown += child->active_self() ? 1 : 0;
    const int room = int_field(ps_obj, PLAY_STATE_TYPE, "room_no_allocate");
    // Room 11, for example, needs a child named "lugg11"; a room without such a child puts nothing
    // down.
    engine::Object* piece = carpet->find_child("lugg" + std::to_string(room));
    if (!piece) return;
    if (pieces_shown < CARPET_SLOTS.size()) piece->set_local_position(CARPET_SLOTS[pieces_shown]);
    piece->set_active(true);
    luggage_tutorial(*piece);
}

void Hospital_rooms::luggage_tutorial(engine::Object& piece) {
    engine::World& w = world();
    if (home_script::mode1_level_no != 1 || !TutorialFlags::first_level_tutorial(w.prefs())) return;
    // Only before the level's first luggage has been asked for: the pointer teaches the tap once.
    const std::optional<engine::Json> asked = field_of(ps_obj, PLAY_STATE_TYPE, "trolly_carpet_select");
    // A missing field, or one that is not an array, counts as nothing asked for, so the pointer
    // still appears.
    if (asked && asked->is_array() && !asked->empty()) return;
    engine::Object* tutorial = w.find(TUTORIAL);
    engine::Object* hint = tutorial ? tutorial->find_child(LUGGAGE_HINT) : nullptr;
    if (!hint) return;
    // The piece's tap is the one the pointer leaves open, whatever the tutorial keeps off.
    if (auto* c = piece.get_component<engine::BoxCollider2D>()) c->set_enabled(true);
    hint->set_active(true);
    // Hospital_trolly_pickup::advance_tutorial sets the scale back to 1 when the piece is tapped.
    // The return above for a missing hint keeps the game from stopping with no pointer to lead on.
    w.time().time_scale = 0.0f;
}

WS_REGISTER_COMPONENT(Hospital_rooms)

}  // namespace game
