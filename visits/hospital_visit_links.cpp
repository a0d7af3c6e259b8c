/*
 * Turns plain calls into reads and writes of named fields on other objects' components, and keeps
 * no state of its own. Reads check the stored type and fall back to a neutral value (empty text,
 * 0, false, an empty list or reference), so callers can't tell a missing field from one that holds
 * that value. Player functions accept null, while the walker and room functions take a reference
 * and need an existing object. A misspelt field or operation name is not caught by the compiler.
 */
#include "visits/hospital_visit_links.h"

#include "engine/component.h"
#include "engine/object.h"
#include "level/declared_field_access.h"

namespace game {

namespace {

// Any number other than 1 means the second sofa, in line with sofa_of, which gives 2 for a patient
// on neither.
const char* sofa_field(int sofa) { return sofa == 1 ? "sofa1_request_customer" : "sofa2_request_customer"; }

}  // namespace

void HospitalVisitLinks::restart_walk(engine::Object& character) {
    // Moving is switched on last, after the hold is lifted and both indices are back at 0, so the
    // walker never runs with a position from its former route.
    DeclaredFieldAccess::set(character, WALKER_TYPE, "suspended", false);
    DeclaredFieldAccess::set(character, WALKER_TYPE, "previousWaypoint", 0);
    DeclaredFieldAccess::set(character, WALKER_TYPE, "currentWaypoint", 0);
    DeclaredFieldAccess::set(character, WALKER_TYPE, "customer_StartMoving", true);
}

void HospitalVisitLinks::set_walking(engine::Object& character, bool on) {
    DeclaredFieldAccess::set(character, WALKER_TYPE, "customer_StartMoving", on);
}

void HospitalVisitLinks::stop_walking(engine::Object& character) {
    // restart_walk leaves this flag alone, so a value still set here would carry over into the
    // next walk.
    DeclaredFieldAccess::set(character, WALKER_TYPE, "stop_next_bool", false);
    set_walking(character, false);
}

void HospitalVisitLinks::set_suspended(engine::Object& character, bool on) {
    // Touches neither the indices nor customer_StartMoving, so a held walker keeps its place on
    // the route.
    DeclaredFieldAccess::set(character, WALKER_TYPE, "suspended", on);
}

void HospitalVisitLinks::set_walker_enabled(engine::Object& character, bool on) {
    // Acts on the component, not on a declared field; the walker's field values stay as they are.
    if (engine::Component* walker = character.get_component(WALKER_TYPE)) walker->set_enabled(on);
}

void HospitalVisitLinks::set_walk_target(engine::Object& character, engine::Vec3 at) {
    // The vector is stored as a three-number array: 1, 2.5, 0 becomes [1, 2.5, 0].
    DeclaredFieldAccess::set(character, WALKER_TYPE, "targetPosition", engine::Json::array({at.x, at.y, at.z}));
}

std::string HospitalVisitLinks::sofa_customer(const engine::Object* player, int sofa) {
    return text_field(player, PLAY_STATE_TYPE, sofa_field(sofa));
}

void HospitalVisitLinks::set_sofa_customer(engine::Object* player, int sofa, const std::string& name) {
    if (player) DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, sofa_field(sofa), name);
}

void HospitalVisitLinks::add_level_coins(engine::Object* player, int coins) {
    if (!player) return;
    const auto total = DeclaredFieldAccess::get(*player, PLAY_STATE_TYPE, "player_collect_money");
    // Without a readable whole-number total nothing is written, rather than starting again from 0.
    // Otherwise it is read, add, write: 120 with 30 coins gives 150.
    if (!total || !total->is_number_integer()) return;
    DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, "player_collect_money", total->get<int>() + coins);
}

engine::ObjectRef HospitalVisitLinks::ref_field(const engine::Object* player, const char* field) {
    return player ? DeclaredFieldAccess::get_ref(*player, PLAY_STATE_TYPE, field) : engine::ObjectRef{};
}

void HospitalVisitLinks::set_ref_field(engine::Object* player, const char* field, const engine::ObjectRef& value) {
    if (player) DeclaredFieldAccess::set_ref(*player, PLAY_STATE_TYPE, field, value);
}

// Gives a copy, so changes count only after set_wheelchair_needed. Entries that are not whole
// numbers are dropped: [3, "x", 7] reads as 3 and 7.
std::vector<int> HospitalVisitLinks::wheelchair_needed(const engine::Object* player) {
    std::vector<int> rooms;
    const auto list = player ? DeclaredFieldAccess::get(*player, PLAY_STATE_TYPE, "wheelchair_needed") : std::nullopt;
    if (!list || !list->is_array()) return rooms;
    for (const engine::Json& n : *list)
        if (n.is_number_integer()) rooms.push_back(n.get<int>());
    return rooms;
}

void HospitalVisitLinks::set_wheelchair_needed(engine::Object* player, const std::vector<int>& rooms) {
    // Replaces the whole list; to add a room, read the list first and append to it.
    if (player) DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, "wheelchair_needed", engine::Json(rooms));
}

void HospitalVisitLinks::set_flag(engine::Object* player, const char* field, bool on) {
    if (player) DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, field, on);
}

bool HospitalVisitLinks::room_bool(const engine::Object& room, const char* field) {
    const auto v = DeclaredFieldAccess::get(room, ROOM_TYPE, field);
    // A missing or non-boolean field reads as false, so a room without "isroom_empty" counts as
    // occupied.
    return v && v->is_boolean() && v->get<bool>();
}

int HospitalVisitLinks::room_int(const engine::Object& room, const char* field) {
    const auto v = DeclaredFieldAccess::get(room, ROOM_TYPE, field);
    return v && v->is_number_integer() ? v->get<int>() : 0;
}

engine::ObjectRef HospitalVisitLinks::room_ref(const engine::Object& room, const char* field) {
    return DeclaredFieldAccess::get_ref(room, ROOM_TYPE, field);
}

void HospitalVisitLinks::empty_room(engine::Object& room) {
    // Both the customer and the empty flag must change: ask_for_wheelchair opens the wheelchair
    // room only when it has no customer and is marked empty.
    DeclaredFieldAccess::set_ref(room, ROOM_TYPE, "room_customer", engine::ObjectRef{});
    DeclaredFieldAccess::set(room, ROOM_TYPE, "isroom_empty", true);
    DeclaredFieldAccess::set(room, ROOM_TYPE, "istest", false);
}

bool HospitalVisitLinks::call(engine::Object* o, const char* type, const std::string& operation, const engine::Arg& arg) {
    engine::Component* c = o ? o->get_component(type) : nullptr;
    // When the component exists, the result is whatever its own call reports for the operation.
    return c && c->call(operation, arg);
}

bool HospitalVisitLinks::set_bool(engine::Object* o, const char* type, const char* field, bool on) {
    return o && DeclaredFieldAccess::set(*o, type, field, on);
}

bool HospitalVisitLinks::set_ref(engine::Object* o, const char* type, const char* field, const engine::ObjectRef& target) {
    return o && DeclaredFieldAccess::set_ref(*o, type, field, target);
}

std::string HospitalVisitLinks::text_field(const engine::Object* o, const char* type, const char* field) {
    const auto v = o ? DeclaredFieldAccess::get(*o, type, field) : std::nullopt;
    if (!v) return {};
    if (v->is_string()) return v->get<std::string>();
    // Whole numbers become text, so 7 reads as "7"; booleans, fractions and lists fall through to
    // the empty text.
    if (v->is_number_integer()) return std::to_string(v->get<long long>());
    return {};
}

bool HospitalVisitLinks::tap(engine::Object* o, const char* type) {
    engine::Component* c = o ? o->get_component(type) : nullptr;
    if (!c) return false;
    // True means only that the component was found and tapped, not that the tap had an effect.
    c->on_tap();
    return true;
}

}  // namespace game
