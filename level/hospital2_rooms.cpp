/*
 * Handles a treatment room whose tap is first tried as a room assignment and, failing that, as a
 * request to look inside. On assignment the patient and its companion receive the component for
 * the interior part of their visit, and the player's selection is cleared. Opening the interior
 * records it with the customer manager and raises the manager's `is_interior`, which blocks a
 * second opening, then refreshes the shelves, figures, bars, doctor and nurse. In the first
 * level's tutorial, opening also changes the step shown, limits which spots can be tapped and
 * stops or resumes game time.
 */
#include "level/hospital2_rooms.h"

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/room_doctor.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* UI_ROOT = "UI Root";
constexpr const char* CUSTOMER_MANAGER = "customer_manager";
constexpr const char* PLAYER = "Player";
constexpr const char* TUTORIAL = "tutorial";
constexpr const char* TUTORIAL_ROOM = "room11";
constexpr const char* TUTORIAL_INTERIOR = "room_interior/room_interior_11";
constexpr const char* INSIDE = "room_inside";
// The part of a patient's visit played inside a room interior.
constexpr const char* INTERIOR_VISIT_TYPE = "Hospital2_interior_visit";
constexpr int HIGHEST_MEDICINE_LOOK = 3;
// The first spots of the tutorial patients.
constexpr int TUTORIAL_BED_SPOT = 30;
constexpr int TUTORIAL_RIGHT_CHAIR_SPOT = 20;
constexpr int TUTORIAL_SECOND_PATIENT = 2;

void set_renderer(engine::Object* obj, bool on) {
    if (!obj) return;
    if (auto* s = obj->get_component<engine::Sprite>()) s->set_enabled(on);
}

void show(engine::Object* parent, const std::string& path, bool shown) {
    if (!parent) return;
    if (engine::Object* child = parent->find_child(path)) child->set_active(shown);
}

// A patient with a room, and its companion, will walk into the room's interior: the interior
// part of their visit joins them now.
void add_interior_visit(engine::Object& character) {
    // Guards against a second copy when the character already carries the component.
    if (character.get_component(INTERIOR_VISIT_TYPE)) return;
    // Looked up by name in the registry, so this code does not depend on the visit's class. If the
    // type is not registered, the character simply goes without it.
    const engine::ComponentType* type = engine::ComponentRegistry::find(INTERIOR_VISIT_TYPE);
    if (type && type->create) character.add_component(type->create());
}

// A null parent or a missing child counts as not shown.
bool shown(engine::Object* parent, const std::string& path) {
    engine::Object* child = parent ? parent->find_child(path) : nullptr;
    return child && child->active_self();
}

}  // namespace

void Hospital2_rooms::declare(engine::TypeBuilder<Hospital2_rooms>& t) {
    using Self = Hospital2_rooms;
    t.field("counter_number", &Self::counter_number)
        .field("upgrade_value", &Self::upgrade_value)
        .field("Room_Interior", &Self::Room_Interior)
        .field("room_counter_name", &Self::room_counter_name)
        .field("ps_obj", &Self::ps_obj)
        .field("cust_manage_obj", &Self::cust_manage_obj)
        .field("isroom_empty", &Self::isroom_empty)
        .field("room_customer", &Self::room_customer)
        .field("istest", &Self::istest)
        .field("store_counter_number", &Self::store_counter_number)
        .field("room_alert", &Self::room_alert)
        .field("ui_manager", &Self::ui_manager)
        .method("chk_rightUpgraded_room", &Self::chk_rightUpgraded_room)
        .method("check_medicine_upgrade", &Self::check_medicine_upgrade)
        .routine("Nurse_Animation", &Self::Nurse_Animation)
        .routine("tuto", &Self::tuto);
}

void Hospital2_rooms::start() {
    engine::World& w = world();
    read_room_number();
    ui_manager = engine::ObjectRef(w.find(UI_ROOT));
    mirror_room_level();
    engine::Object* manager = w.find(CUSTOMER_MANAGER);
    cust_manage_obj = engine::CompRef<Hospital2_customer_manager>(
        manager ? manager->get_component<Hospital2_customer_manager>() : nullptr);
    engine::Object* player = w.find(PLAYER);
    ps_obj = engine::CompRef<Hospital2_player>(player ? player->get_component<Hospital2_player>() : nullptr);

    hide_order_badge();
    if (room_alert) room_alert->set_active(false);
    apply_purchase();
    // Tutorial steps set the time scale to 0. An unscaled animator keeps the alert moving during
    // those stops, while outside the tutorial it follows game time.
    if (room_alert)
        if (auto* a = room_alert->get_component<engine::Animator>())
            a->set_update_mode(first_level_tutorial() ? engine::AnimatorUpdateMode::Unscaled
                                                      : engine::AnimatorUpdateMode::Normal);
    chk_rightUpgraded_room();
}

// Without the player record this reads 0, the same value finish_room_selection leaves behind when
// a selection ends.
int Hospital2_rooms::selected_patient_disease() const { return ps_obj ? ps_obj->Selected_Patient_Disease : 0; }

std::string Hospital2_rooms::requested_patient() const { return ps_obj ? ps_obj->room_req_customer : std::string(); }

void Hospital2_rooms::finish_room_selection(bool allocate_room) {
    Hospital2_player* player = ps_obj.get();
    if (!player) return;
    // The selection is cleared whether or not the room was taken; only a real allocation records
    // this room's number.
    player->Selected_Patient_Disease = 0;
    if (allocate_room) player->room_no_allocate = counter_number;
    player->rooms_touch_layer();
}

void Hospital2_rooms::on_assignment(engine::Object& patient) {
    // The tutorial's room takes its one patient only.
    if (first_level_tutorial()) set_collider(world().find(TUTORIAL_ROOM), false);
    SoundHandler::is_room_assign = true;
    add_interior_visit(patient);
    // The companion is reached through the patient's declared field "customer_child". It needs the
    // visit component as well, because open_interior later asks whether the companion is inside
    // too.
    if (engine::Object* companion =
            DeclaredFieldAccess::get_ref(patient, Hospital2RoomTraits::HOLDER_TYPE, "customer_child").get())
        add_interior_visit(*companion);
}

void Hospital2_rooms::on_tap() {
    // A tap used for an assignment ends here, so the same tap cannot also open the interior.
    if (try_assignment()) return;
    open_interior();
}

std::string Hospital2_rooms::medicine_level_key() const {
    return "Hospital2room" + std::to_string(counter_number) + "_medicine_upgrade";
}

void Hospital2_rooms::check_medicine_upgrade() {
    engine::SettingsStore& prefs = world().prefs();
    const std::string by_list = "Hospital2room" + std::to_string(store_counter_number) + "_medicine_upgrade";
    // Copies the level stored under the room's list number to the key built from its own number.
    // With list number 2 and room number 11, the value of "Hospital2room2_medicine_upgrade" is
    // written to "Hospital2room11_medicine_upgrade".
    prefs.set_int(medicine_level_key(), prefs.get_int(by_list));
    const int level = prefs.get_int(medicine_level_key());
    // The copy above has been made by now; a level outside 1 to 3 only leaves the shelves as they
    // were.
    if (level < 1 || level > HIGHEST_MEDICINE_LOOK) return;
    // Level 3 hides "upgrade_1" and "upgrade_2" and then shows "upgrade_3". Looks above the
    // current level are not touched.
    for (int look = 1; look < level; ++look) show_interior_child(std::string(INSIDE) + "/upgrade_" + std::to_string(look), false);
    show_interior_child(std::string(INSIDE) + "/upgrade_" + std::to_string(level), true);
}

void Hospital2_rooms::open_interior() {
    if (selection_overlay() || isroom_empty) return;
    engine::Object* patient = room_customer.get();
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    Hospital2_customer_manager* manager = cust_manage_obj.get();
    engine::Object* interior = Room_Interior.get();
    // Every condition is tested before anything changes, so a refused tap has no effect. The
    // record's `is_interior` says that the patient has walked in, while the manager's says that
    // some interior is already open.
    if (!record || !record->is_interior || !manager || manager->is_interior || !interior) return;

    SoundHandler::isButtonClick = true;
    show(interior, INSIDE, true);
    // Recorded before check_inner_alert, so the manager's check runs with this room already set as
    // the active one.
    manager->Active_Room_interior = Room_Interior;
    manager->check_inner_alert();
    check_medicine_upgrade();
    // From now on a tap on an occupied room stops at the check above, until this flag is lowered
    // again.
    manager->is_interior = true;
    if (engine::Object* ui = ui_manager.get()) ui->send_message("set_counter_collider_false");

    show(patient, "2D", true);
    show(interior, std::string(INSIDE) + "/doctor/hand_full_anim/anim_1", false);
    show(interior, std::string(INSIDE) + "/doctor/hand_full_anim/anim_2", false);
    // A temporary wrapper around the interior's doctor object. His activity is called only if he
    // reports being in one, and after both hand pictures have been switched off.
    RoomDoctor doctor(interior->find_child(std::string(INSIDE) + "/doctor"), nullptr);
    if (doctor.is_doctor_activity()) doctor.Doctor_Activity();

    // The bar is found through a declared field name on the patient's holder type. Its base and
    // front are separate sprites, so each has to be enabled.
    if (engine::Object* bar = DeclaredFieldAccess::get_ref(*patient, Hospital2RoomTraits::HOLDER_TYPE, "fillbar").get()) {
        set_renderer(bar, true);
        set_renderer(bar->find_child("FrontBar"), true);
        // Called by name on the holder component, once the bar is visible again.
        if (engine::Component* holder = patient->get_component(std::string(Hospital2RoomTraits::HOLDER_TYPE)))
            holder->call("check_pop_up");
    }
    // Applies only to interiors that have this child; its tap area is opened along with its bar
    // and alert.
    if (engine::Object* icu = interior->find_child("ICU_Enter")) {
        set_collider(icu, true);
        for (const char* part : {"bar_base", "bar_base/FrontBar", "Alert"}) set_renderer(icu->find_child(part), true);
    }
    if (engine::Object* companion =
            DeclaredFieldAccess::get_ref(*patient, Hospital2RoomTraits::HOLDER_TYPE, "customer_child").get()) {
        auto* companion_record = companion->get_component<Hospital2_customer>();
        // A companion who is inside gets its figure shown. One who is not, or who has no customer
        // record, causes the door to be put back at its fixed place. A patient without a companion
        // leaves the door alone.
        if (companion_record && companion_record->is_interior) show(companion, "2D", true);
        else if (engine::Object* door = interior->find_child(std::string(INSIDE) + "/Door")) door->set_position(INTERIOR_DOOR_POSITION);
    }
    // Both positions must be the desk's code 3, which means the patient is standing there. With
    // current position 3 and another destination the patient is leaving, and the nurse is not
    // started.
    if (record->current_pos == INTERIOR_DESK && record->destination_pos == INTERIOR_DESK) start_routine("Nurse_Animation");
    if (first_level_tutorial()) open_interior_tutorial(*record);
}

void Hospital2_rooms::open_interior_tutorial(Hospital2_customer& patient) {
    engine::World& w = world();
    show_interior_child(std::string(INSIDE) + "/Exit_Btn", false);
    engine::Object* tutorial = w.find(TUTORIAL);
    if (shown(tutorial, "tut_5")) {
        show(tutorial, "tut_5", false);
        // Time has to run again before tuto starts, because its wait of 0.2 seconds counts game
        // time and would not end at a scale of 0.
        w.time().time_scale = 1.0f;
        start_routine("tuto");
    }
    // For the patient marked as the tutorial's, the exit button also loses its collider, and the
    // spot steps below are skipped.
    if (patient.is_tuto_cust) {
        set_interior_collider(std::string(INSIDE) + "/Exit_Btn", false);
        return;
    }
    engine::Object* tutorial_interior = w.find(TUTORIAL_INTERIOR);
    // Sets all four tap areas in one call, so each step leaves open just the one it wants. It
    // works on the tutorial's fixed interior, not on this room's `Room_Interior`, and does nothing
    // if that interior is not found.
    const auto set_spot_colliders = [&](bool shelf, bool left, bool right, bool bed) {
        if (!tutorial_interior) return;
        set_collider(tutorial_interior->find_child("room_inside/upgrade_1/11"), shelf);
        set_collider(tutorial_interior->find_child("room_inside/10"), left);
        set_collider(tutorial_interior->find_child("room_inside/20"), right);
        set_collider(tutorial_interior->find_child("room_inside/30"), bed);
    };
    // An empty list gives 0, which matches neither the bed (30) nor the right chair (20), so no
    // step is shown.
    const int first_spot = patient.treatment_counter_list.empty() ? 0 : patient.treatment_counter_list.front();
    Hospital2_customer_manager* manager = cust_manage_obj.get();
    // The patient is still bound for the desk and is due on the bed first: the bed alone can be
    // tapped, and time stops while the step is up.
    if (first_spot == TUTORIAL_BED_SPOT && patient.destination_pos == INTERIOR_DESK) {
        show(tutorial, "tut_7", true);
        show(tutorial, "tut_7/call_out", false);
        set_spot_colliders(false, false, false, true);
        w.time().time_scale = 0.0f;
    } else if (manager && manager->tuto_count == TUTORIAL_SECOND_PATIENT && first_spot == TUTORIAL_RIGHT_CHAIR_SPOT) {
        // The second tutorial patient gets the same treatment for the right chair: one open spot
        // and stopped time.
        show(tutorial, "tut_24", true);
        set_spot_colliders(false, false, true, false);
        w.time().time_scale = 0.0f;
    }
}

engine::Routine Hospital2_rooms::Nurse_Animation() {
    engine::Object* interior = Room_Interior.get();
    engine::Object* nurse = interior ? interior->find_child(std::string(INSIDE) + "/nurse") : nullptr;
    auto* animator = nurse ? nurse->get_component<engine::Animator>() : nullptr;
    // An interior without a nurse, or a nurse without an animator, ends the routine before
    // anything plays.
    if (!animator) co_return;
    animator->play("Nurse_Idle_to_typing");
    // Gives the first clip its 0.22 seconds; without the wait the next call would replace it at
    // once.
    co_await engine::wait(NURSE_TYPING_TIME);
    animator->play("Nurse_Activity");
}

engine::Routine Hospital2_rooms::tuto() {
    co_await engine::wait(TUTORIAL_STEP_DELAY);
    show(world().find(TUTORIAL), "tut_6", true);
    // Time stops only after the wait has finished and the hint is up.
    world().time().time_scale = 0.0f;
    // Keeps these spots from being tapped while the hint is shown; open_interior_tutorial later
    // opens the one its step asks for.
    for (const char* spot : {"1", "10", "20", "30"}) set_interior_collider(std::string(INSIDE) + "/" + spot, false);
}

// A missing interior or an unknown path is passed over quietly, so callers need not check first.
void Hospital2_rooms::show_interior_child(const std::string& path, bool shown_now) { show(Room_Interior.get(), path, shown_now); }

void Hospital2_rooms::set_interior_collider(const std::string& path, bool on) {
    engine::Object* interior = Room_Interior.get();
    set_collider(interior ? interior->find_child(path) : nullptr, on);
}

WS_REGISTER_COMPONENT(Hospital2_rooms)

}  // namespace game
