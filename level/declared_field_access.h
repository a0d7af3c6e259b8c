// DeclaredFieldAccess: reads and writes a configured field of another component on an object,
// by the component's type name and the field's declared name. The customer manager uses it for
// the few fields it shares with the patient's visit holder and walker (the companion links and
// the walker's release flag), so that it needs only those classes' declared tables, not their
// headers. A missing component or field, or a value of the wrong shape, changes nothing.
#pragma once

#include <optional>
#include <string_view>

#include "engine/fields.h"
#include "engine/object_ref.h"

namespace engine {
class Object;
}

namespace game {

class DeclaredFieldAccess {
public:
    // The field's value; object references read as the referenced object's id, or null.
    static std::optional<engine::Json> get(const engine::Object& object, std::string_view type_name,
                                           std::string_view field);
    // Writes the field; false when the component, the field or the value does not fit.
    static bool set(engine::Object& object, std::string_view type_name, std::string_view field,
                    const engine::Json& value);

    // An object-reference field: empty when unset, missing or pointing at nothing.
    static engine::ObjectRef get_ref(const engine::Object& object, std::string_view type_name, std::string_view field);
    static bool set_ref(engine::Object& object, std::string_view type_name, std::string_view field,
                        const engine::ObjectRef& target);
};

}  // namespace game
