/*
 * Builds the first hospital's patients and decides when a seated one may leave for a room.
 * create_patient clones a template for the next kind, gathers level, tutorial and price data into
 * a context, and lets HospitalPatientCreation fill the record. vip_tutorial then looks at the
 * result and may freeze the game. Room state and the patient's holder are reached by declared
 * field name, so those names must match the ones the other types declare.
 */
#include "level/hospital_customer_manager.h"

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital_customer.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/hospital_patient_creation.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"

namespace game {

namespace {

using Core = CustomerManagerCore<HospitalManagerTraits>;

constexpr std::string_view ROOM_TYPE = "Hospital_rooms";
constexpr int SERVICE_PRICE_INDEX = 3;
constexpr const char* VIP_CATEGORY = "vip";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* VIP_PANEL = "tut_vipRoom";

}  // namespace

void Hospital_customer_manager::declare(engine::TypeBuilder<Hospital_customer_manager>& t) {
    t.inherit<Core>();
    t.field("total_food_sprite", &Hospital_customer_manager::total_food_sprite)
        .field("temp_disease", &Hospital_customer_manager::temp_disease)
        .field("tuto_soup_count", &Hospital_customer_manager::tuto_soup_count);
}

void Hospital_customer_manager::start_hospital() { fc_details = std::make_unique<Hospital_counter_details>(); }

// Asks the service data by a function name made of the item and a fixed suffix. The price is the
// fourth value, so an answer of three values or fewer gives 0, as does a call before
// start_hospital has made the query object.
int Hospital_customer_manager::item_price(const std::string& item) const {
    if (!fc_details) return 0;
    std::vector<int> answer;
    fc_details->call_fn(item + std::string(CounterDetailsTables::FN_SUFFIX), world().prefs(), answer);
    return answer.size() > SERVICE_PRICE_INDEX ? answer[SERVICE_PRICE_INDEX] : 0;
}

engine::Object* Hospital_customer_manager::create_patient() {
    if (!LMR || LMR->custType.empty()) return nullptr;
    // The front kind is only read here, not removed; the level record is passed on to the creation
    // step below.
    const int kind = LMR->custType.front();
    engine::Object* clone = clone_for_kind(kind);
    if (!clone) return nullptr;
    auto* record = record_of_new_patient<Hospital_customer>(*clone);
    if (!record) return nullptr;
    gen = clone->ref();
    // These two kinds get the sofa request flag on their holder before the record is filled in.
    if (kind == PatientRecord::SOFA_PATIENT || kind == PatientRecord::KIND_4) {
        DeclaredFieldAccess::set(*clone, HospitalManagerTraits::HOLDER_TYPE, "onsofa_request", true);
    }

    const engine::SettingsStore& prefs = world().prefs();
    HospitalSpawnContext context;
    context.level_no = home_script::mode1_level_no;
    context.first_level_tutorial = TutorialFlags::first_level_tutorial(prefs);
    context.soup_tutorial_flags = TutorialFlags::soup_tutorial(prefs);
    context.teeth_Disease = LMR->teeth_Disease;
    context.random = unit_random();
    // The callback captures this manager, so it must not be kept beyond the manager's life.
    context.item_price = [this](const std::string& item) { return item_price(item); };
    orderhandler = 1;
    HospitalPatientCreation::create(*record, kind, *LMR, {temp_disease, tuto_count, tuto_soup_count}, context);
    // Runs last, so the category it reads is the one the patient holds once creation is done.
    vip_tutorial(*clone);
    return clone;
}

void Hospital_customer_manager::vip_tutorial(engine::Object& patient) {
    engine::World& w = world();
    const auto category = DeclaredFieldAccess::get(patient, HospitalManagerTraits::HOLDER_TYPE, "customer_category");
    if (!category || !category->is_string() || category->get<std::string>() != VIP_CATEGORY) return;
    if (!TutorialFlags::vip_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find_any(TUTORIAL_OBJECT);
    engine::Object* panel = tutorial ? tutorial->find_child(VIP_PANEL) : nullptr;
    if (!panel) return;
    // Cleared only after the panel is found: a missing panel leaves the flag as it was, so a later
    // VIP patient can still bring up the step.
    w.prefs().set_int(TutorialFlags::IS_TUTO_VIP_ROOM, 0);
    panel->set_active(true);
    // A scale of 0 halts scaled game time until something sets it again; nothing in this method
    // does.
    w.time().time_scale = 0.0f;
}

// Anything unknown counts as occupied: a missing room, a missing field or a value that is not a
// boolean all give false.
bool Hospital_customer_manager::is_room_empty(const std::string& room_number) const {
    engine::Object* room = world().find("rooms/room" + room_number);
    if (!room) return false;
    const std::optional<engine::Json> empty = DeclaredFieldAccess::get(*room, ROOM_TYPE, "isroom_empty");
    return empty && empty->is_boolean() && empty->get<bool>();
}

bool Hospital_customer_manager::may_release(const PatientRecord& patient, int hos_room) const {
    if (patient.disease_number() != hos_room) return false;
    // With `cust_disease` "7" and `cust_disease_temp` "12", both "rooms/room7" and "rooms/room12"
    // must report themselves empty.
    if (patient.cust_type == PatientRecord::KIND_4) {
        // The wheelchair trip needs both the wheelchair room and the treatment room free.
        const auto* record = dynamic_cast<const Hospital_customer*>(&patient);
        return record && is_room_empty(patient.cust_disease) && is_room_empty(record->cust_disease_temp);
    }
    // Other kinds wait while the wheelchair room holds a customer, even though they are not bound
    // for it. Here a missing room blocks nobody, unlike in is_room_empty.
    engine::Object* wheelchair_room = world().find("rooms/room" + std::to_string(WHEELCHAIR_ROOM));
    return !wheelchair_room ||
           DeclaredFieldAccess::get_ref(*wheelchair_room, ROOM_TYPE, "room_customer").empty();
}

WS_REGISTER_COMPONENT(Hospital_customer_manager)

}  // namespace game
