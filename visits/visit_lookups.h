// What a second-hospital patient's visit finds in its level scene when it starts: the shared
// objects by name, and the classes written elsewhere whose few fields it reaches through their
// declared tables (by type name). Also how one stage of a visit starts the next one's routine
// by name on the character, whichever of its components carries that stage.
#pragma once

#include <string>

#include "engine/arg.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_ref.h"
#include "engine/world.h"

namespace game::visit_lookups {

constexpr const char* CUSTOMER_MANAGER_OBJECT = "customer_manager";
constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* UI_ROOT_OBJECT = "UI Root";
constexpr const char* ROOM_INTERIOR_OBJECT = "room_interior";

constexpr const char* ROOM_TYPE = "Hospital2_rooms";
constexpr const char* UI_MANAGER_TYPE = "Hospital2_UIManager";
constexpr const char* DOCTOR_TYPE = "Hospital2_doctor";

// The component T on the active object of that name; empty when either is missing.
template <class T>
engine::CompRef<T> component_on(engine::World& world, const char* object_name) {
    engine::Object* o = world.find(object_name);
    return engine::CompRef<T>(o ? o->get_component<T>() : nullptr);
}

inline engine::ObjectRef ref_of(engine::Object* o) { return o ? o->ref() : engine::ObjectRef{}; }

// Starts the routine `name` on the first component of `character` whose table has one of that
// name (so it stops by that name there); false when none has.
inline bool start_stage_routine(engine::Object& character, const std::string& name, const engine::Arg& arg = {}) {
    for (const auto& c : character.components())
        if (c->type().routine(name)) return c->start_routine(name, arg);
    return false;
}

}  // namespace game::visit_lookups
