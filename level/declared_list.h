// DeclaredList: a list field of another component on an object, read and appended to through
// the component's declared table (by its type name and the field's name), for stations that
// queue work for staff whose classes they do not include. A missing object, component or
// field reads as an empty list and takes no entries.
#pragma once

#include <string>

#include "engine/fields.h"

namespace engine {
class Object;
}

namespace game {

class DeclaredList {
public:
    DeclaredList(engine::Object* object, std::string type_name, std::string field)
        : m_object(object), m_type(std::move(type_name)), m_field(std::move(field)) {}

    // The entries, as JSON values (texts and numbers); an empty array when unreachable.
    engine::Json items() const;
    int size() const { return static_cast<int>(items().size()); }
    bool empty() const { return items().empty(); }
    bool contains(const engine::Json& entry) const;
    // Appends an entry and returns the new length; 0 when the list is unreachable or the
    // entry does not fit its element type.
    int append(const engine::Json& entry);
    // Removes every entry equal to `entry`; false when none was there or the list is unreachable.
    bool remove(const engine::Json& entry);

private:
    engine::Object* m_object;
    std::string m_type;
    std::string m_field;
};

}  // namespace game
