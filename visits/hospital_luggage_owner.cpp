#include "visits/hospital_luggage_owner.h"

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_trolly_pickup.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;

constexpr int WHEELCHAIR_ROOM = 7;
constexpr int XRAY_ROOM = 19;

}  // namespace

void HospitalLuggageOwner::declare(engine::TypeBuilder<HospitalLuggageOwner>& t) {
    t.method("bring_luggage", &HospitalLuggageOwner::bring_luggage);
}

void HospitalLuggageOwner::bring_luggage() {
    engine::World& w = world();
    Hospital_customer* record = object().get_component<Hospital_customer>();
    Hospital_wayHolder* visit = Hospital_wayHolder::of(&object());
    // Only on the way from the desk to a room just given, and only a walk-in on its own.
    if (!record || !visit || !visit->move_to_room || record->cust_type != PatientRecord::WALK_IN) return;
    if (visit->customer_parent || visit->customer_child) return;
    if (record->is_tuto_cust && TutorialFlags::first_level_tutorial(w.prefs())) return;
    const std::string& room_name = record->alloted_room_name;
    if (!room_name.starts_with(ROOM_PREFIX)) return;
    const int room = item_counter_number(room_name);
    if (room == WHEELCHAIR_ROOM || room == XRAY_ROOM) return;
    // The room puts down the luggage of the room last assigned, which must be this one.
    if (Links::text_field(visit->ps_obj.get(), Links::PLAY_STATE_TYPE, "room_no_allocate") != std::to_string(room)) return;
    Hospital_trolly_pickup* piece = Hospital_trolly_pickup::piece_of_room(w, room);
    if (!piece || piece->luggage_came || piece->object().active_self()) return;
    engine::Object* room_object = w.find(room_name);
    if (!room_object || !room_object->get_component(Links::ROOM_TYPE)) return;

    piece->luggage_came = true;
    room_object->send_message("gen_luggage_on_carpet");
    // Asked for last, after its medicines: a patient whose patience runs out on its bag still
    // pays for what it was given, and the bag may be fetched whenever the nurse is free.
    record->food_req_list.push_back(piece->luggage_name());
    record->food_counter_list.push_back(piece->counter_number);
    ++record->cust_no_of_order;
    if (TutorialFlags::first_level_tutorial(w.prefs()))
        if (auto* collider = piece->object().get_component<engine::BoxCollider2D>()) collider->set_enabled(true);
}

WS_REGISTER_COMPONENT(HospitalLuggageOwner)

}  // namespace game
