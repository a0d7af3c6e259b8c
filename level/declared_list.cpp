/*
 * Treats a JSON array field as a list by reading the whole array, changing a copy and writing it
 * back. Nothing is cached between calls, so a change made elsewhere is seen by the next one.
 */
#include "level/declared_list.h"

#include <algorithm>
#include <optional>

#include "engine/object.h"
#include "level/declared_field_access.h"

namespace game {

engine::Json DeclaredList::items() const {
    if (!m_object) return engine::Json::array();
    const std::optional<engine::Json> value = DeclaredFieldAccess::get(*m_object, m_type, m_field);
    return value && value->is_array() ? *value : engine::Json::array();
}

bool DeclaredList::contains(const engine::Json& entry) const {
    const engine::Json list = items();
    return std::find(list.begin(), list.end(), entry) != list.end();
}

int DeclaredList::append(const engine::Json& entry) {
    if (!m_object) return 0;
    // Reads the field directly because items() also answers an unreachable list with an empty
    // array, which could not be told from a real empty list.
    const std::optional<engine::Json> value = DeclaredFieldAccess::get(*m_object, m_type, m_field);
    if (!value || !value->is_array()) return 0;
    engine::Json list = *value;
    list.push_back(entry);
    if (!DeclaredFieldAccess::set(*m_object, m_type, m_field, list)) return 0;
    return static_cast<int>(list.size());
}

bool DeclaredList::remove(const engine::Json& entry) {
    if (!m_object) return false;
    engine::Json list = items();
    // Kept entries move forward in order: removing a from [a, b, a] leaves `kept` at index 1, and
    // the erase leaves [b].
    const auto kept = std::remove(list.begin(), list.end(), entry);
    if (kept == list.end()) return false;
    list.erase(kept, list.end());
    return DeclaredFieldAccess::set(*m_object, m_type, m_field, list);
}

}  // namespace game
