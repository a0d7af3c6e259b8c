/*
 * Brings patients into a level one at a time and keeps the reception and pay queues moving.
 * awake() loads the level that start() takes its patient total from, so it has to run first.
 * update() then turns a waiting spawn request into a run of gen_customer(), which waits, gets a
 * clone from the hospital's create_patient() and activates it. Rooms release seated patients
 * through Check_Customer_on_Waiting(), while queue_update() slides the paying ones forward. Both
 * routines are started and stopped by name, and isready keeps update() from starting a spawn while
 * another one waits.
 */
#include "level/customer_manager_core.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/patient_record.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"

namespace game {

namespace {

constexpr const char* SPAWN_ROUTINE = "gen_customer";
constexpr const char* QUEUE_ROUTINE = "queue_update";

// Drops the last template, but never the only one: a kind without templates brings nobody.
void drop_last_template(std::vector<engine::ObjectRef>& templates) {
    if (templates.size() >= 2) templates.pop_back();
}

bool contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

PatientRecord* record_of(engine::Object* character) {
    return character ? character->get_component<PatientRecord>() : nullptr;
}

}  // namespace

template <class Traits>
void CustomerManagerCore<Traits>::declare(engine::TypeBuilder<CustomerManagerCore>& t) {
    using Self = CustomerManagerCore;
    t.field("normal_customer", &Self::normal_customer)
        .field("normal_sofa", &Self::normal_sofa)
        .field("old_patient", &Self::old_patient)
        .field("couple_cutsomers", &Self::couple_cutsomers)
        .field("invoice_img", &Self::invoice_img)
        .field("customer_onreception", &Self::customer_onreception)
        .field("customer_onExitreception", &Self::customer_onExitreception)
        .field("customer_onExitreception_Queue", &Self::customer_onExitreception_Queue)
        .field("cust_on_enter", &Self::cust_on_enter)
        .field("Empty_Chair", &Self::Empty_Chair)
        .field("customer_onreception_chair", &Self::customer_onreception_chair)
        .field("customer_chair_disease", &Self::customer_chair_disease)
        .field("on_recption_standing", &Self::on_recption_standing)
        .field("on_recption", &Self::on_recption)
        .field("gen", &Self::gen)
        .field("custType1_count", &Self::custType1_count)
        .field("custType2_count", &Self::custType2_count)
        .field("custType3_count", &Self::custType3_count)
        .field("custType4_count", &Self::custType4_count)
        .field("isGenerateCustomer", &Self::isGenerateCustomer)
        .field("initial_customer", &Self::initial_customer)
        .field("RP", &Self::RP)
        .field("tuto_count", &Self::tuto_count)
        .field("count_gen", &Self::count_gen)
        .field("orderhandler", &Self::orderhandler)
        .field("isready", &Self::isready);
    t.method("Check_Customer_on_Waiting", &Self::Check_Customer_on_Waiting);
    // Registered under the same constants that start_routine() and stop_routine() use here, so a
    // renamed routine stays reachable.
    t.routine(SPAWN_ROUTINE, &Self::gen_customer).routine(QUEUE_ROUTINE, &Self::queue_update);
}

// Slot 0 is the pay point itself; later slots use i + 1 steps, so the first gap is twice as wide
// as the others. Slot 1 lies at (-3.21, -5.06), slot 2 at (-2.71, -5.36).
template <class Traits>
engine::Vec3 CustomerManagerCore<Traits>::pay_slot(int i) {
    constexpr float X0 = -4.21f;
    constexpr float Y0 = -4.46f;
    if (i <= 0) return {X0, Y0, 0};
    const float step = static_cast<float>(i + 1);
    return {X0 + 0.5f * step, Y0 - 0.3f * step, 0};
}

// start() and awake() leave customer_lost alone, so that static carries over from level to level
// until this call.
template <class Traits>
void CustomerManagerCore<Traits>::reset_level_counters() {
    customer_total = 0;
    level_com_check = 0;
    customer_served = 0;
    customer_lost = 0;
    bonus_amount = 0;
    isTimeOut = false;
}

template <class Traits>
void CustomerManagerCore<Traits>::awake() {
    isTimeOut = false;
    LMR = object().template get_component<LevelManager>();
    if (LMR) {
        LMR->level_details(home_script::mode1_level_no);
    } else {
        // Without a level manager the patient total stays 0, so the scene runs but no patient
        // comes.
        engine::log("customer manager: no level manager on " + object().name());
    }
    // Empty_Chair has to agree with the number of "Null" entries, so both are set together.
    customer_onreception_chair.assign(CHAIR_COUNT, std::string(FREE_CHAIR));
    Empty_Chair = CHAIR_COUNT;
}

template <class Traits>
void CustomerManagerCore<Traits>::start() {
    bonus_amount = 0;
    customer_served = 0;
    engine::Object* player = world().find("Player");
    RP = player ? player->ref() : engine::ObjectRef{};

    // Has to come before the draws below, which go by list size: up to level 24, five walk-in
    // templates shrink to four, and the first index is then drawn from 0 to 2.
    if (home_script::mode1_level_no <= LAST_LEVEL_WITHOUT_LAST_TEMPLATES) {
        drop_last_template(normal_customer);
        drop_last_template(couple_cutsomers);
    }
    const UnitRandom random = unit_random();
    // Keeps the last template from opening the level: four templates give 0 to 2, two or fewer
    // give 0. clone_for_kind() steps on from this index, so the last one still gets its turn.
    auto first_template = [&random](const std::vector<engine::ObjectRef>& templates) {
        const int last = std::max(0, static_cast<int>(templates.size()) - 2);
        return draw_whole_number(random, 0, last);
    };
    custType1_count = first_template(normal_customer);
    custType2_count = first_template(normal_sofa);
    custType3_count = first_template(couple_cutsomers);
    custType4_count = first_template(old_patient);
    if (TutorialFlags::hospital_tutorial(world().prefs())) custType1_count = 0;

    customer_total = LMR ? LMR->total_customer : 0;
    level_com_check = customer_total;

    const std::string food4_key(Traits::FOOD4_UPGRADE_KEY);
    if (!world().prefs().has_key(food4_key)) world().prefs().set_int(food4_key, 1);
    // Comes last, so the hospital's own steps find the counters, the template indexes and RP
    // already set.
    start_hospital();
}

// Looks at the front of the kind pool without taking it. With three chairs free a walk-in may
// come, but a couple at the front holds the spawn back until a fourth is free. An empty pool also
// answers false.
template <class Traits>
bool CustomerManagerCore<Traits>::chairs_allow_next_patient() const {
    if (Empty_Chair < CHAIRS_FOR_A_PATIENT) return false;
    if (!LMR || LMR->custType.empty()) return false;
    return !(LMR->custType.front() == PatientRecord::COUPLE && Empty_Chair < CHAIRS_FOR_A_COUPLE);
}

template <class Traits>
void CustomerManagerCore<Traits>::update() {
    // isready begins false and turns true once the first gen_customer() wait is over, so requests
    // made before that stay in the list.
    if (isGenerateCustomer.empty() || !isready) return;
    if (count_gen >= customer_total || isTimeOut) {
        // Requests after the last patient or after the time-out are dropped.
        isGenerateCustomer.clear();
        return;
    }
    // Just one request goes per frame, so a long list shrinks gradually. Only the number of
    // entries counts; their values are not read.
    if (isGenerateCustomer.size() > MAX_WAITING_REQUESTS) isGenerateCustomer.erase(isGenerateCustomer.begin());
    // A request that finds too few free chairs stays in the list and is tried again next frame.
    if (!chairs_allow_next_patient()) return;
    isGenerateCustomer.erase(isGenerateCustomer.begin());
    start_routine(SPAWN_ROUTINE);
}

// One run yields at most one patient. With initial_customer at 3, the runs take it to 2 and then
// 1, and the third leaves it at 1. It stays there, so later requests still pass the check for less
// than 1.
template <class Traits>
engine::Routine CustomerManagerCore<Traits>::gen_customer() {
    isready = false;
    const engine::Seconds wait_s =
        first_level_tutorial() ? TUTORIAL_SPAWN_WAIT : draw_whole_number(unit_random(), SPAWN_WAIT_MIN, SPAWN_WAIT_MAX);
    co_await engine::wait(wait_s);
    isready = true;

    // Checked after the wait, because time may have run out or the total been reached in the
    // meantime.
    if (count_gen >= customer_total || initial_customer < 1 || isTimeOut) co_return;
    engine::Object* patient = create_patient();
    if (!patient) {
        engine::log("customer manager: the level's pools give no further patient");
        co_return;
    }
    // Counted only once a patient exists, so a failed creation uses up no number. The first
    // patient becomes "cust1", and Check_Customer_on_Waiting() recognises patients by that "cust"
    // text.
    count_gen += 1;
    gen = patient->ref();
    const std::string name = "cust" + std::to_string(count_gen);
    patient->set_name(name);
    cust_on_enter.push_back(name);
    // Activated last, so the patient already has its final name and its place in cust_on_enter
    // when it becomes active.
    patient->set_active(true);

    if (initial_customer >= 2) {
        initial_customer -= 1;
        // The opening run goes on; in the first level's tutorial the steps ask for each patient.
        if (!first_level_tutorial()) start_routine(SPAWN_ROUTINE);
    } else {
        stop_routine(SPAWN_ROUTINE);
    }
}

// Entries slide one after another, not together: entry 1 starts only when entry 0 is on its slot.
// An entry whose object is gone is passed over without waiting.
template <class Traits>
engine::Routine CustomerManagerCore<Traits>::queue_update() {
    // Entries are read afresh every frame: the steps that remove a patient restart the slide.
    // The slot is worked out inside slide_queue_entry on purpose: GCC 12 at -O2 lost a slot
    // position kept in a local of this loop across its co_await.
    for (std::size_t i = 0; i < customer_onExitreception_Queue.size(); ++i) {
        if (PatientRecord* record = record_of(queue_entry(i))) record->change_img_to_2();
        while (slide_queue_entry(i)) co_await engine::next_frame();
        // Looked up again, because the record found before the slide may be gone after several
        // frames.
        if (PatientRecord* record = record_of(queue_entry(i))) record->Exitcounter_wait_anim();
    }
    stop_routine(QUEUE_ROUTINE);
    show_cash_desk_request();
}

template <class Traits>
engine::Object* CustomerManagerCore<Traits>::queue_entry(std::size_t i) const {
    return i < customer_onExitreception_Queue.size() ? customer_onExitreception_Queue[i].get() : nullptr;
}

template <class Traits>
bool CustomerManagerCore<Traits>::slide_queue_entry(std::size_t i) {
    engine::Object* entry = queue_entry(i);
    const engine::Vec3 target = pay_slot(static_cast<int>(i));
    // An entry closer than 0.05 is left where it is, not snapped to the slot, which also ends the
    // caller's wait.
    if (!entry || engine::distance(entry->position(), target) <= SLOT_REACHED) return false;
    const float step = Traits::QUEUE_SPEED * static_cast<float>(world().time().delta);
    entry->set_position(engine::move_towards(entry->position(), target, step));
    return true;
}

template <class Traits>
void CustomerManagerCore<Traits>::show_cash_desk_request() {
    engine::Object* desk = world().find(std::string(CASH_DESK_PATH));
    engine::Object* request_bg = desk ? desk->find_child("request_bg") : nullptr;
    // Also hides the request again when the last paying patient has left.
    if (request_bg) request_bg->set_active(!customer_onExitreception_Queue.empty());
    if constexpr (Traits::HEAD_WAITS_AT_CASH_DESK) {
        if (engine::Object* head = queue_entry(0)) head->send_message("Cash_counter_waiting", head->ref());
    }
}

template <class Traits>
void CustomerManagerCore<Traits>::Check_Customer_on_Waiting(int hos_room) {
    if (!seats_patient_for(std::to_string(hos_room))) return;

    // The rebuild happens even while somebody stands released at the desk, since that flag is read
    // only in the loop below.
    if (customer_onreception.empty()) {
        // Patients only, in chair order; the release itself waits for the next call.
        for (const std::string& sitter : customer_onreception_chair) {
            if (sitter.find("cust") == std::string::npos) continue;
            engine::Object* patient = world().find(sitter);
            if (patient && !is_companion(*patient)) customer_onreception.push_back(sitter);
        }
        return;
    }

    for (const std::string& name : customer_onreception) {
        // Stops the loop both when someone already stood released before the call and right after
        // this call has released a patient, which limits it to one.
        if (on_recption_standing) break;
        // A queued name counts only while it is also on a chair; others are skipped and keep their
        // place in the queue.
        if (!contains(customer_onreception_chair, name)) continue;
        engine::Object* patient = world().find(name);
        const PatientRecord* record = record_of(patient);
        if (!record || !may_release(*record, hos_room)) continue;
        on_recption_standing = true;
        if (!contains(on_recption, name)) on_recption.push_back(name);
        DeclaredFieldAccess::set(*patient, Traits::WALKER_TYPE, "reset_check_wait_on_enter", true);
    }
}

template <class Traits>
typename CustomerManagerCore<Traits>::KindTemplates CustomerManagerCore<Traits>::templates_of(int kind) {
    switch (kind) {
        case PatientRecord::WALK_IN: return {&normal_customer, &custType1_count};
        case PatientRecord::SOFA_PATIENT: return {&normal_sofa, &custType2_count};
        case PatientRecord::COUPLE: return {&couple_cutsomers, &custType3_count};
        case PatientRecord::KIND_4: return {&old_patient, &custType4_count};
        default: return {};
    }
}

// Templates of a kind take turns: with three of them and a first index of 1, the order is 1, 2, 0,
// 1. The index moves on even when the chosen reference is empty, so the next call tries another
// template.
template <class Traits>
engine::Object* CustomerManagerCore<Traits>::clone_for_kind(int kind) {
    const auto [templates, index] = templates_of(kind);
    if (!templates || templates->empty()) return nullptr;
    const int count = static_cast<int>(templates->size());
    if (*index < 0 || *index >= count) *index = 0;
    engine::Object* original = (*templates)[static_cast<std::size_t>(*index)].get();
    *index = (*index + 1) % count;
    if (!original) return nullptr;

    engine::Object* clone = world().instantiate(*original);
    bring_into_scene(*clone);

    // Companions share custType2_count with the sofa patients, so each couple also moves the sofa
    // rotation on by one. The holder gets the template itself, not a clone.
    if (kind == PatientRecord::COUPLE && !normal_sofa.empty()) {
        if (custType2_count < 0 || custType2_count >= static_cast<int>(normal_sofa.size())) custType2_count = 0;
        const engine::ObjectRef companion = normal_sofa[static_cast<std::size_t>(custType2_count)];
        DeclaredFieldAccess::set_ref(*clone, Traits::HOLDER_TYPE, "customer_child", companion);
        custType2_count = (custType2_count + 1) % static_cast<int>(normal_sofa.size());
    }
    return clone;
}

template <class Traits>
void CustomerManagerCore<Traits>::discard_patient_without_record(engine::Object& clone) {
    engine::log("customer manager: patient template " + clone.name() + " has no patient record");
    world().destroy(&clone);
}

// A clone under an inactive holder would stay inactive in the hierarchy even after gen_customer()
// activates it, so it is detached. Its position is read before and written back after, to keep it
// in place.
template <class Traits>
void CustomerManagerCore<Traits>::bring_into_scene(engine::Object& clone) {
    engine::Object* holder = clone.parent();
    if (!holder || holder->active_in_hierarchy()) return;
    const engine::Vec3 at = clone.position();
    clone.set_parent(nullptr);
    clone.set_position(at);
}

template <class Traits>
bool CustomerManagerCore<Traits>::is_companion(const engine::Object& character) {
    return !DeclaredFieldAccess::get_ref(character, Traits::HOLDER_TYPE, "customer_parent").empty();
}

template <class Traits>
bool CustomerManagerCore<Traits>::first_level_tutorial() const {
    return TutorialFlags::first_level_tutorial(world().prefs());
}

// Captures the world and not this component, so the returned function depends only on the world
// staying alive.
template <class Traits>
UnitRandom CustomerManagerCore<Traits>::unit_random() const {
    engine::World* w = &world();
    return [w] { return w->random().value(); };
}

// The member bodies live in this file and the header declares both versions extern, so another
// traits type needs a line here and one there.
template class CustomerManagerCore<Hospital2ManagerTraits>;
template class CustomerManagerCore<HospitalManagerTraits>;

}  // namespace game
