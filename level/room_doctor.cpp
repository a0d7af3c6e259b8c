/*
 * Forwards a room's questions and orders to the doctor, who is reached by type, field and
 * operation name. A tap is recorded through `enqueue` and his walk started with `click_on_item`,
 * two separate calls that the caller must put in that order.
 */
#include "level/room_doctor.h"

#include <optional>

#include "engine/component.h"
#include "engine/object.h"
#include "level/declared_field_access.h"
#include "level/declared_list.h"

namespace game {

namespace {

// Three parallel lists: one index describes one task in all of them.
constexpr const char* FILLING_LIST = "Food_counter_filling_list";
constexpr const char* NAME_LIST = "Food_counter_name_list";
constexpr const char* POSITION_LIST = "destination_pos_list";

}  // namespace

bool RoomDoctor::has_queued_name(const std::string& station_name) const {
    return DeclaredList(m_doctor, DOCTOR_TYPE, NAME_LIST).contains(station_name);
}

bool RoomDoctor::has_queued_position(int position) const {
    return DeclaredList(m_doctor, DOCTOR_TYPE, POSITION_LIST).contains(position);
}

int RoomDoctor::enqueue(const std::string& station_number, const std::string& station_name, int position) {
    const int length = DeclaredList(m_doctor, DOCTOR_TYPE, FILLING_LIST).append(station_number);
    // Length 0 means nothing was appended, so the other two lists are skipped and all three stay
    // parallel. With two tasks waiting, a successful call returns 3.
    if (length == 0) return 0;
    DeclaredList(m_doctor, DOCTOR_TYPE, NAME_LIST).append(station_name);
    DeclaredList(m_doctor, DOCTOR_TYPE, POSITION_LIST).append(position);
    return length;
}

void RoomDoctor::click_on_item() {
    if (!m_route_builder) return;
    if (engine::Component* builder = m_route_builder->get_component(ROUTE_BUILDER_TYPE)) builder->call("click_on_item");
}

// An unreadable or non-boolean field counts as not busy.
bool RoomDoctor::is_doctor_activity() const {
    if (!m_doctor) return false;
    const std::optional<engine::Json> busy = DeclaredFieldAccess::get(*m_doctor, DOCTOR_TYPE, "is_doctor_activity");
    return busy && busy->is_boolean() && busy->get<bool>();
}

void RoomDoctor::Doctor_Activity() {
    if (!m_doctor) return;
    if (engine::Component* doctor = m_doctor->get_component(DOCTOR_TYPE)) doctor->call("Doctor_Activity");
}

}  // namespace game
