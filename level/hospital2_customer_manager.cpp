/*
 * Creates patients from the front of the level's room pool and keeps the alert marks in line with
 * who is waiting. A new patient is stored in `gen`, and the order and treatment steps then work on
 * whichever patient `gen` refers to, so it has to be set first. The alert checks rebuild the marks
 * from the two alert lists on each call, inside the open interior if there is one and on the
 * hall's rooms otherwise.
 */
#include "level/hospital2_customer_manager.h"

#include <optional>
#include <string>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital2_patient_creation.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

using Core = CustomerManagerCore<Hospital2ManagerTraits>;

// The hall rooms whose alert marks the floor view shows.
constexpr const char* HALL_ROOMS[] = {"room11", "room12", "room17", "room16"};
constexpr const char* TUTORIAL_ROOM = "room11";

// Null both for an empty reference and for an object without this record, so callers need a single
// test.
Hospital2_customer* record_of(const engine::ObjectRef& ref) {
    engine::Object* o = ref.get();
    return o ? o->get_component<Hospital2_customer>() : nullptr;
}

void show_mark(engine::Object& mark, const std::string& picture) {
    mark.set_active(true);
    if (auto* sprite = mark.get_component<engine::Sprite>()) sprite->set_picture(picture);
    // The flag is raised even when the mark has no sprite to change.
    SoundHandler::is_alert = true;
}

}  // namespace

void Hospital2_customer_manager::declare(engine::TypeBuilder<Hospital2_customer_manager>& t) {
    t.inherit<Core>();
    t.field("total_food_items", &Hospital2_customer_manager::total_food_items)
        .field("total_food_sprite", &Hospital2_customer_manager::total_food_sprite)
        .field("total_food_sprite2", &Hospital2_customer_manager::total_food_sprite2)
        .field("total_food_sprite3", &Hospital2_customer_manager::total_food_sprite3)
        .field("total_food_sprite4", &Hospital2_customer_manager::total_food_sprite4)
        .field("customer_waiting_for_sofa", &Hospital2_customer_manager::customer_waiting_for_sofa)
        .field("Active_Room_interior", &Hospital2_customer_manager::Active_Room_interior)
        .field("alert_inner_cust", &Hospital2_customer_manager::alert_inner_cust)
        .field("alert_outter_cust", &Hospital2_customer_manager::alert_outter_cust)
        .field("counting", &Hospital2_customer_manager::counting)
        .field("is_interior", &Hospital2_customer_manager::is_interior)
        .field("is_minigame", &Hospital2_customer_manager::is_minigame)
        .field("alert_red", &Hospital2_customer_manager::alert_red)
        .field("alert_blue", &Hospital2_customer_manager::alert_blue);
    t.method("OrderHander", &Hospital2_customer_manager::OrderHander)
        .method("assign_treatment_counter", &Hospital2_customer_manager::assign_treatment_counter)
        .method("Alert_Hander", &Hospital2_customer_manager::Alert_Hander)
        .method("check_inner_alert", &Hospital2_customer_manager::check_inner_alert)
        .method("check_outter_alert", &Hospital2_customer_manager::check_outter_alert);
}

void Hospital2_customer_manager::start_hospital() {
    // Cleared first, so a second start rebuilds the list instead of doubling it.
    total_food_items.clear();
    for (const std::string& picture : total_food_sprite) {
        const std::optional<int> number = picture_number(picture);
        if (!number) engine::log("customer manager: request picture \"" + picture + "\" is not named by a number");
        // Kept in step with the pictures, so an index means the same in both lists.
        total_food_items.push_back(number.value_or(0));
    }
}

// The pool entry is removed only once the patient exists and its record is filled. Every early
// return therefore leaves the pools as they were, and the next call reads the same entry again.
engine::Object* Hospital2_customer_manager::create_patient() {
    if (!LMR || LMR->R_T_O.empty()) return nullptr;
    const std::optional<Hospital2PatientPlan> plan = Hospital2PatientCreation::parse_plan(LMR->R_T_O.front());
    if (!plan) {
        engine::log("customer manager: unreadable patient entry \"" + LMR->R_T_O.front() + "\"");
        return nullptr;
    }
    engine::Object* clone = clone_for_kind(plan->kind);
    if (!clone) return nullptr;
    auto* record = record_of_new_patient<Hospital2_customer>(*clone);
    if (!record) return nullptr;
    // OrderHander finds its patient through `gen`, so this must come before the order loop below.
    gen = clone->ref();

    const int level = home_script::mode1_level_no;
    // Only a patient created while `tuto_count` is 0 can be the tutorial's. The first one sets it
    // to 1, so the next fails this test and, while the hospital tutorial flag holds, raises it to
    // 2.
    if (level == 1 && first_level_tutorial() && tuto_count == 0) {
        record->is_tuto_cust = true;
        tuto_count = 1;
    } else {
        if (level == 1 && TutorialFlags::hospital_tutorial(world().prefs())) tuto_count += 1;
        record->is_tuto_cust = false;
    }
    if (engine::Object* figure = clone->find_child("2D")) figure->set_active(false);

    record->cust_disease = LMR->disease_of_room(plan->room);
    record->cust_type = plan->kind;
    record->cust_no_of_order = plan->orders;
    record->cust_disease_type = plan->room;
    LMR->R_T_O.pop_front();
    // The kind pool moves on together with the room pool, but may already be empty, hence its own
    // check.
    if (!LMR->custType.empty()) LMR->custType.pop_front();

    // The order counter restarts at 1 for each patient. A plan with 2 orders then calls
    // OrderHander twice for the same room; one with 0 gives the patient none.
    orderhandler = 1;
    for (int i = 0; i < plan->orders; ++i) OrderHander(plan->room);
    return clone;
}

Hospital2_customer* Hospital2_customer_manager::gen_record() const { return record_of(gen); }

void Hospital2_customer_manager::OrderHander(int room_no) {
    Hospital2_customer* record = gen_record();
    // Does nothing until a patient has been created and the level manager is set.
    if (!record || !LMR) return;
    Hospital2PatientCreation::OrderHander(*record, room_no, orderhandler, *LMR, first_level_tutorial(), unit_random());
}

void Hospital2_customer_manager::assign_treatment_counter() {
    Hospital2_customer* record = gen_record();
    if (!record) return;
    // The next spot is worked out from the record as it stands before the append, so each call
    // adds exactly one entry.
    record->treatment_counter_list.push_back(
        Hospital2PatientCreation::next_treatment_counter(*record, first_level_tutorial(), unit_random()));
}

bool Hospital2_customer_manager::may_release(const PatientRecord& patient, int hos_room) const {
    return patient.disease_number() == hos_room;
}

// The argument is ignored: the open interior picks the check, and the alert lists decide what
// shows.
void Hospital2_customer_manager::Alert_Hander(int /*isalert*/) {
    if (Active_Room_interior) check_inner_alert();
    else check_outter_alert();
}

void Hospital2_customer_manager::check_inner_alert() {
    engine::Object* interior = Active_Room_interior.get();
    engine::Object* mark = interior ? interior->find_child("room_inside/Exit_Btn/Alert") : nullptr;
    if (!mark) return;
    // Hidden first because the steps below can only turn the mark on; without this an old alert
    // would remain after both lists empty.
    mark->set_active(false);
    if (!alert_inner_cust.empty()) {
        const Hospital2_customer* first = record_of(alert_inner_cust.front());
        const int room = first ? item_counter_number(first->alloted_room_name) : 0;
        // A single waiting patient raises the red mark only when their room is not the open one:
        // room number 12 with "room_interior_12" open shows nothing. With two or more waiting, it
        // shows without comparing rooms. A missing record counts as room 0.
        if (alert_inner_cust.size() >= 2 || interior->name() != "room_interior_" + std::to_string(room)) {
            show_mark(*mark, alert_red);
        }
    }
    // A patient on the floor wins over one in another room.
    if (!alert_outter_cust.empty()) show_mark(*mark, alert_blue);
}

void Hospital2_customer_manager::check_outter_alert() {
    engine::Object* rooms = world().find("rooms");
    if (!rooms) return;
    // Every listed mark is turned off before the waiting patients turn theirs on again, so a room
    // nobody waits in goes dark. A room with a new alert mark must be added to HALL_ROOMS, or this
    // step will not clear it.
    for (const char* room : HALL_ROOMS) {
        if (engine::Object* mark = rooms->find_child(std::string(room) + "/Alert")) mark->set_active(false);
    }
    // Besides saving work, this return guarantees that front() further down has an element to
    // read.
    if (alert_inner_cust.empty()) return;
    for (const engine::ObjectRef& patient : alert_inner_cust) {
        const Hospital2_customer* record = record_of(patient);
        if (!record) continue;
        const std::string room = "room" + std::to_string(item_counter_number(record->alloted_room_name));
        // Two patients waiting in the same room share one mark, and a room number without a
        // matching child is skipped.
        if (engine::Object* mark = rooms->find_child(room + "/Alert")) {
            mark->set_active(true);
            SoundHandler::is_alert = true;
        }
    }

    // The first level's tutorial stops the clock to point at room 11 when its patient waits.
    if (!first_level_tutorial()) return;
    engine::Object* tutorial_mark = rooms->find_child(std::string(TUTORIAL_ROOM) + "/Alert");
    if (!tutorial_mark || !tutorial_mark->active_self()) return;
    engine::Object* tutorial_room = rooms->find_child(TUTORIAL_ROOM);
    auto* collider = tutorial_room ? tutorial_room->get_component<engine::BoxCollider2D>() : nullptr;
    // The front of the list decides, whichever room that patient waits in; the check above only
    // established that room 11's mark is lit.
    const Hospital2_customer* first = record_of(alert_inner_cust.front());
    if (first && first->is_tuto_cust) {
        world().time().time_scale = 0.0f;
        // The room stops taking part in collider checks while the tutorial step shows. A later
        // check whose front patient is not the tutorial's enables the collider again in the branch
        // below.
        if (collider) collider->set_enabled(false);
        engine::Object* tutorial = world().find("tutorial");
        if (engine::Object* step = tutorial ? tutorial->find_child("tut_4") : nullptr) step->set_active(true);
    } else if (collider) {
        collider->set_enabled(true);
    }
}

WS_REGISTER_COMPONENT(Hospital2_customer_manager)

}  // namespace game
