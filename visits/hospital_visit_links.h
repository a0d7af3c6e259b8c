// HospitalVisitLinks: how a first-hospital patient's visit reaches the parts of the level it does
// not own, by their declared tables (type name and field or operation name), so that it needs
// only their names: the patient walker on the patient's own object, the play-state record on
// "Player", the rooms, the room doctors, the call-outs, the sofas and the nurse. A part that is
// missing, or lacks the field, leaves everything as it is.
#pragma once

#include <string>
#include <vector>

#include "engine/arg.h"
#include "engine/object_ref.h"
#include "engine/types.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

class HospitalVisitLinks {
public:
    static constexpr const char* WALKER_TYPE = "Hospital_waymover";
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* ROOM_TYPE = "Hospital_rooms";
    static constexpr const char* UI_MANAGER_TYPE = "Hospital_UIManager";
    static constexpr const char* DOCTOR_TYPE = "Hospital_Dr_movement";
    static constexpr const char* CALL_OUT_TYPE = "Hospital_CallOut_comm";
    static constexpr const char* SOFA_TYPE = "Hospital_sofa";
    static constexpr const char* NURSE_WALKER_TYPE = "Hospital_wayPointMover";
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital_wayPointHolder";
    static constexpr const char* ROUTE_BUILDER_OBJECT = "WaypointsHolder";

    // ---- the patient walker on `character` ----
    // Restarts it on its route: not held, both indices 0, walking.
    static void restart_walk(engine::Object& character);
    // Switches walking on or off (`customer_StartMoving`); stopping also clears `stop_next_bool`.
    static void set_walking(engine::Object& character, bool on);
    static void stop_walking(engine::Object& character);
    static void set_suspended(engine::Object& character, bool on);
    // The walker component itself on or off.
    static void set_walker_enabled(engine::Object& character, bool on);
    // Where the walker heads before its route's first point.
    static void set_walk_target(engine::Object& character, engine::Vec3 at);

    // ---- the play-state record ----
    static std::string sofa_customer(const engine::Object* player, int sofa);  // sofa 1 or 2
    static void set_sofa_customer(engine::Object* player, int sofa, const std::string& name);
    static void add_level_coins(engine::Object* player, int coins);
    static engine::ObjectRef ref_field(const engine::Object* player, const char* field);
    static void set_ref_field(engine::Object* player, const char* field, const engine::ObjectRef& value);
    static std::vector<int> wheelchair_needed(const engine::Object* player);
    static void set_wheelchair_needed(engine::Object* player, const std::vector<int>& rooms);
    static void set_flag(engine::Object* player, const char* field, bool on);

    // ---- rooms ----
    static bool room_bool(const engine::Object& room, const char* field);
    static int room_int(const engine::Object& room, const char* field);
    static engine::ObjectRef room_ref(const engine::Object& room, const char* field);
    // Empties the room: no patient, empty, no test running.
    static void empty_room(engine::Object& room);

    // ---- operations by name ----
    // Calls `operation` on the component of that type on `o`; false when either is missing.
    static bool call(engine::Object* o, const char* type, const std::string& operation, const engine::Arg& arg = {});
    static bool set_bool(engine::Object* o, const char* type, const char* field, bool on);
    static bool set_ref(engine::Object* o, const char* type, const char* field, const engine::ObjectRef& target);
    // The field as text (a number written in decimal); "" when missing.
    static std::string text_field(const engine::Object* o, const char* type, const char* field);
    // The tap of the component of that type, as if the player had tapped its object.
    static bool tap(engine::Object* o, const char* type);
};

}  // namespace game
