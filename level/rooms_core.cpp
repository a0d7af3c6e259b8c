/*
 * Gives both hospitals' rooms their shared behaviour: reading number, level and purchase state,
 * calling in seated patients, and taking in the patient picked at reception. `read_room_number`
 * has to run first, since the level key and the matching of patients rest on `counter_number`.
 * While `isroom_empty` holds, `update` asks the customer manager for patients, and
 * `try_assignment` clears that flag once a patient is accepted.
 */
#include "level/rooms_core.h"

#include <algorithm>
#include <vector>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr int HIGHEST_LOOK = 3;

// Removes the first match only; a name not in the list changes nothing.
void remove_name(std::vector<std::string>& list, const std::string& name) {
    auto it = std::find(list.begin(), list.end(), name);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// With prefix "Hospital2" and number 12 the key is "Hospital2room12_upgrade".
template <class Traits>
std::string RoomsCore<Traits>::room_level_key() const {
    return std::string(Traits::KEY_PREFIX) + "room" + std::to_string(counter_number) + "_upgrade";
}

template <class Traits>
void RoomsCore<Traits>::read_room_number() {
    room_counter_name = object().name();
    counter_number = item_counter_number(room_counter_name);
}

// Copies the level stored under `store_counter_number` to the key of the room's own number,
// overwriting what was there, so `chk_rightUpgraded_room` reads the right level afterwards.
template <class Traits>
void RoomsCore<Traits>::mirror_room_level() {
    engine::SettingsStore& prefs = world().prefs();
    const std::string by_list =
        std::string(Traits::KEY_PREFIX) + "room" + std::to_string(store_counter_number) + "_upgrade";
    prefs.set_int(room_level_key(), prefs.get_int(by_list));
    upgrade_value = prefs.get_int(room_level_key());
}

template <class Traits>
void RoomsCore<Traits>::hide_order_badge() {
    show_child("orderNumber", false);
    show_child("order_img", false);
}

template <class Traits>
void RoomsCore<Traits>::apply_purchase() {
    engine::Object* grey = object().find_child("room_grey");
    // A room without this child is not for sale: it stays usable and `m_bought` keeps its value.
    if (!grey) return;
    const std::string bought_key = std::string(Traits::KEY_PREFIX) + object().name() + "_buy";
    m_bought = world().prefs().get_int(bought_key) == 1;
    grey->set_active(!m_bought);
    if (m_bought) return;
    set_collider(&object(), false);
    set_enabled(false);
}

// Level 3 hides "upgrade1" and "upgrade2" and shows "upgrade3"; a level outside 1 to 3 changes
// nothing.
template <class Traits>
void RoomsCore<Traits>::chk_rightUpgraded_room() {
    const int level = world().prefs().get_int(room_level_key());
    if (level < 1 || level > HIGHEST_LOOK) return;
    // Looks above the stored level stay as the scene has them.
    for (int look = 1; look < level; ++look) show_child("upgrade" + std::to_string(look), false);
    show_child("upgrade" + std::to_string(level), true);
}

template <class Traits>
void RoomsCore<Traits>::update() {
    if (!isroom_empty) return;
    Manager* manager = cust_manage_obj.get();
    // Nobody is called in while a patient is standing or listed at reception.
    if (!manager || manager->on_recption_standing || !manager->on_recption.empty()) return;
    // The check's own first test, asked here: most frames it finds nobody seated for the room.
    if (m_number_text_of != counter_number) {
        m_number_text = std::to_string(counter_number);
        m_number_text_of = counter_number;
    }
    if (manager->seats_patient_for(m_number_text)) manager->Check_Customer_on_Waiting(counter_number);
}

// True means the selection was dealt with here, even when no patient could be taken in; false
// means it does not concern this room and nothing was changed.
template <class Traits>
bool RoomsCore<Traits>::try_assignment() {
    engine::Object* overlay = selection_overlay();
    if (!overlay || !isroom_empty || counter_number != selected_patient_disease()) return false;
    const std::string patient_name = requested_patient();
    engine::Object* patient = patient_name.empty() ? nullptr : world().find(patient_name);
    Record* record = patient ? patient->get_component<Record>() : nullptr;
    Manager* manager = cust_manage_obj.get();
    if (!record || !manager) {
        // Nobody to take in: the selection ends and the room stays free.
        overlay->set_active(false);
        finish_room_selection(false);
        return true;
    }

    // The patient leaves both reception lists and the standing flag drops; otherwise `update`
    // would keep holding back the seated patients.
    remove_name(manager->customer_onreception, patient_name);
    on_assignment(*patient);
    istest = false;
    if (!manager->on_recption.empty()) remove_name(manager->on_recption, patient_name);
    manager->on_recption_standing = false;

    // Marked occupied before the selection is closed, so code run by `finish_room_selection` no
    // longer sees the room as free.
    isroom_empty = false;
    overlay->set_active(false);
    finish_room_selection(counter_number != XRAY_ROOM_NUMBER);

    room_customer = patient->ref();
    // Set before `move_cust_to_room` is called, so the move can already read which room was given.
    record->alloted_room_name = object().name();
    if (engine::Component* holder = patient->get_component(std::string(Traits::HOLDER_TYPE)))
        holder->call("move_cust_to_room");

    // This patient rides, so the method ends before the switch to walking, and a companion is not
    // sent along here.
    if (object().name() == WHEELCHAIR_ROOM) {
        record->is_on_wheel_chair = true;
        return true;
    }
    record->Switch_Walk();
    // The companion is optional; one with a customer record gets the same room and walks too.
    engine::Object* companion = DeclaredFieldAccess::get_ref(*patient, Traits::HOLDER_TYPE, "customer_child").get();
    if (Record* companion_record = companion ? companion->get_component<Record>() : nullptr) {
        companion_record->alloted_room_name = object().name();
        companion_record->Switch_Walk();
    }
    return true;
}

template <class Traits>
void RoomsCore<Traits>::show_child(const std::string& path, bool shown) {
    if (engine::Object* child = object().find_child(path)) child->set_active(shown);
}

template <class Traits>
void RoomsCore<Traits>::set_collider(engine::Object* obj, bool on) {
    if (!obj) return;
    if (auto* c = obj->get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

template <class Traits>
engine::Object* RoomsCore<Traits>::selection_overlay() const {
    return world().find(ROOM_SELECTION_OVERLAY);
}

template <class Traits>
bool RoomsCore<Traits>::first_level_tutorial() const {
    return TutorialFlags::first_level_tutorial(world().prefs());
}

template class RoomsCore<Hospital2RoomTraits>;
template class RoomsCore<HospitalRoomTraits>;

}  // namespace game
