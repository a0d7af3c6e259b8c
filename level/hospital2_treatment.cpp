/*
 * Sorts a tap on a treatment spot into a move for the room's patient or an errand for the doctor.
 * on_tap first asks patient_asking_here whether the visible request picture names this spot; if
 * so, the tap goes to send_patient_here or is dropped. Otherwise it reaches
 * treatment_counter_clicked, unless the manager reports a minigame. Both paths raise the same
 * sound flag and can close tutorial steps and set the time scale back to 1. The manager and nurse
 * references are filled by start, so the tap handlers depend on it having run.
 */
#include "level/hospital2_treatment.h"

#include "engine/animation.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/interior_badge.h"
#include "level/level_over.h"
#include "level/room_doctor.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* NURSE_ROUTINE = "Nurse_Animation";
// Tutorial steps that a patient's walk to its spot ends, in the order they are looked at.
constexpr const char* SPOT_TUTORIAL_STEPS[] = {"tut_7", "tut_15", "tut_24"};

}  // namespace

void Hospital2_treatment::declare(engine::TypeBuilder<Hospital2_treatment>& t) {
    using Self = Hospital2_treatment;
    t.field("Treatment_counter_ID", &Self::Treatment_counter_ID)
        .field("room", &Self::room)
        .field("player_obj", &Self::player_obj)
        .field("wphold", &Self::wphold)
        .field("cust_mng_obj", &Self::cust_mng_obj)
        .field("nurse_animator", &Self::nurse_animator)
        .method("treatment_counter_clicked", &Self::treatment_counter_clicked)
        .routine(NURSE_ROUTINE, &Self::Nurse_Animation);
}

void Hospital2_treatment::start() {
    // The badge stays hidden until treatment_counter_clicked gets a place in the doctor's queue to
    // show.
    if (engine::Object* badge = object().find_child("order_img")) badge->set_active(false);
    engine::Object* manager = world().find("customer_manager");
    cust_mng_obj = engine::CompRef<Hospital2_customer_manager>(
        manager ? manager->get_component<Hospital2_customer_manager>() : nullptr);
    // The nurse is looked up through the parent, so she must hang under the same parent as this
    // spot. If she is missing the reference stays null and Nurse_Animation ends at once.
    engine::Object* parent = object().parent();
    engine::Object* nurse = parent ? parent->find_child("nurse") : nullptr;
    nurse_animator = engine::CompRef<engine::Animator>(nurse ? nurse->get_component<engine::Animator>() : nullptr);
}

// Walks from the room to its patient, record and request picture, and gives null at the first
// missing link. on_tap reads null as "not the patient's tap" and may send the doctor instead.
Hospital2_customer* Hospital2_treatment::patient_asking_here() const {
    const Hospital2_rooms* r = room.get();
    engine::Object* patient = r ? r->room_customer.get() : nullptr;
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    if (!record || record->treatment_counter_list.empty()) return nullptr;
    // The picture counts only while the player can see it: a hidden bubble asks for nothing.
    engine::Object* picture = patient->find_child(REQUEST_PICTURE);
    if (!picture || !picture->active_in_hierarchy()) return nullptr;
    const auto* sprite = picture->get_component<engine::Sprite>();
    // The picture is matched by name against the spot code in decimal: spot 20 answers only to a
    // picture named "20".
    if (!sprite || sprite->picture() != std::to_string(Treatment_counter_ID)) return nullptr;
    return record;
}

void Hospital2_treatment::on_tap() {
    if (LevelOver::is_game_over()) return;
    // With the picture "10" showing and a treatment list of 20, 10, a tap on spot 10 stops here:
    // the front is 20, so the patient stays and the doctor is not queued either.
    if (Hospital2_customer* patient = patient_asking_here()) {
        // Asked for, but not as the next treatment: the tap is nobody's.
        if (patient->treatment_counter_list.front() != Treatment_counter_ID) return;
        send_patient_here(*patient);
        return;
    }
    const Hospital2_customer_manager* manager = cust_mng_obj.get();
    // A missing manager counts as "no minigame", so the doctor can still be queued.
    if (!manager || !manager->is_minigame) treatment_counter_clicked();
}

void Hospital2_treatment::send_patient_here(Hospital2_customer& patient) {
    SoundHandler::is_treatment_counter = true;
    // Stored before the message goes out, so that a handler reading the destination finds the new
    // spot.
    patient.destination_pos = Treatment_counter_ID;
    // The interior part of the visit walks the patient there.
    patient.object().send_message("Room_Interior", patient.object_ref());
    if (auto* pulse = object().get_component<engine::Animation>()) pulse->stop();
    // The animation may be stopped in mid-swing, so the scale is put back to 1 by hand.
    object().set_local_scale({1, 1, 1});
    if (patient.current_pos == Hospital2_rooms::INTERIOR_DESK) {
        // An earlier run may still be waiting to play the idle state; stopping it first keeps it
        // from cutting the new look-up short.
        stop_routine(NURSE_ROUTINE);
        start_routine(NURSE_ROUTINE);
    }

    engine::World& w = world();
    if (!TutorialFlags::hospital_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find("tutorial");
    // One walk closes at most one step, the first active one in list order. If "tut_15" and
    // "tut_24" are both active, only "tut_15" closes and "tut_24" stays for a later walk.
    for (const char* step_name : SPOT_TUTORIAL_STEPS) {
        engine::Object* step = tutorial ? tutorial->find_child(step_name) : nullptr;
        if (!step || !step->active_self()) continue;
        step->set_active(false);
        w.time().time_scale = 1.0f;
        break;
    }
    // Reached whether or not a step was closed above: during the tutorial, sending the tutorial
    // patient here switches off this spot's collider.
    if (patient.is_tuto_cust)
        if (auto* c = object().get_component<engine::BoxCollider2D>()) c->set_enabled(false);
}

void Hospital2_treatment::treatment_counter_clicked() {
    RoomDoctor doctor(player_obj.get(), wphold.get());
    // Both refusals come before any side effect, so a repeated tap neither sets the sound flag nor
    // closes a tutorial step.
    if (Treatment_counter_ID == INTENSIVE_CARE_SPOT || doctor.has_queued_position(Treatment_counter_ID)) return;
    SoundHandler::is_treatment_counter = true;
    const std::string id = std::to_string(Treatment_counter_ID);
    const int place = doctor.enqueue(id, id, Treatment_counter_ID);
    // Only a place above 0 gets a badge; click_on_item is called whatever the place.
    if (place > 0) InteriorBadge::show_place(object(), cust_mng_obj.get(), place);
    doctor.click_on_item();

    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    if (engine::Object* tutorial = w.find("tutorial")) {
        for (const char* step : {"tut_9_2", "tut_9_3"})
            if (engine::Object* s = tutorial->find_child(step)) s->set_active(false);
    }
    // Outside the lookup on purpose of flow: time runs again even if the tutorial object is not
    // found.
    w.time().time_scale = 1.0f;
}

engine::Routine Hospital2_treatment::Nurse_Animation() {
    engine::Animator* nurse = nurse_animator.get();
    if (!nurse) co_return;
    nurse->play("typing_to_Nurse_Idle");
    co_await engine::wait(NURSE_LOOK_UP_TIME);
    // The nurse may have gone during the wait, so the reference is read again instead of reusing
    // the earlier pointer.
    if (engine::Animator* again = nurse_animator.get()) again->play("Nurse_Idle");
}

WS_REGISTER_COMPONENT(Hospital2_treatment)

}  // namespace game
