/*
 * Moves field values between components and callers as JSON, finding the component by its type
 * name and the field in that type's table. Plain reads and writes share one lookup, and the
 * reference pair is built on top of them, so an object reference travels as an object id. The id
 * is turned back into an object in the world of the object being accessed.
 */
#include "level/declared_field_access.h"

#include <string>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/world.h"

namespace game {

namespace {

// References by object id, resolved in the object's own world.
class IdRefs : public engine::RefContext {
public:
    explicit IdRefs(engine::World& world) : m_world(world) {}
    engine::Json encode(const engine::ObjectRef& ref) const override {
        engine::Object* o = ref.get();
        return o ? engine::Json(o->id()) : engine::Json(nullptr);
    }
    bool decode(const engine::Json& j, engine::ObjectRef& out) const override {
        // Null, text and negative numbers are refused here, before the conversion to an id, and
        // `out` keeps the value it had.
        if (!j.is_number_unsigned()) return false;
        engine::Object* o = m_world.object_by_id(j.get<uint64_t>());
        if (!o) return false;
        out = o->ref();
        return true;
    }

private:
    engine::World& m_world;
};

// Gives two results: the field's entry as the return value and its component through `component`.
// A non-null entry implies a non-null component, which is why callers test only the entry before
// dereferencing both.
const engine::FieldInfo* find_field(const engine::Object& object, std::string_view type_name, std::string_view field,
                                    engine::Component*& component) {
    component = object.get_component(std::string(type_name));
    return component ? component->type().field(std::string(field)) : nullptr;
}

}  // namespace

std::optional<engine::Json> DeclaredFieldAccess::get(const engine::Object& object, std::string_view type_name,
                                                     std::string_view field) {
    engine::Component* component = nullptr;
    const engine::FieldInfo* info = find_field(object, type_name, field, component);
    if (!info) return std::nullopt;
    return info->get(*component, IdRefs(object.world()));
}

bool DeclaredFieldAccess::set(engine::Object& object, std::string_view type_name, std::string_view field,
                              const engine::Json& value) {
    engine::Component* component = nullptr;
    const engine::FieldInfo* info = find_field(object, type_name, field, component);
    if (!info) return false;
    try {
        info->set(*component, value, IdRefs(object.world()));
    } catch (const engine::FieldError&) {
        return false;
    }
    return true;
}

engine::ObjectRef DeclaredFieldAccess::get_ref(const engine::Object& object, std::string_view type_name,
                                               std::string_view field) {
    const std::optional<engine::Json> value = get(object, type_name, field);
    engine::ObjectRef out;
    // The result of decode can be ignored because `out` starts empty and is assigned only on
    // success.
    if (value) IdRefs(object.world()).decode(*value, out);
    return out;
}

bool DeclaredFieldAccess::set_ref(engine::Object& object, std::string_view type_name, std::string_view field,
                                  const engine::ObjectRef& target) {
    engine::Object* o = target.get();
    return set(object, type_name, field, o ? engine::Json(o->id()) : engine::Json(nullptr));
}

}  // namespace game
