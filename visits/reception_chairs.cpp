/*
 * Finds, fills and empties chairs by linear search in a list held by reference, so the owner's
 * data changes at once.
 */
#include "visits/reception_chairs.h"

#include <algorithm>

namespace game {

bool ReceptionChairs::holds(const std::string& name) const {
    if (name == FREE) return false;
    return std::find(m_chairs.begin(), m_chairs.end(), name) != m_chairs.end();
}

bool ReceptionChairs::has_free() const { return std::find(m_chairs.begin(), m_chairs.end(), FREE) != m_chairs.end(); }

std::optional<int> ReceptionChairs::take_first_free(const std::string& name) {
    auto chair = std::find(m_chairs.begin(), m_chairs.end(), FREE);
    if (chair == m_chairs.end()) return std::nullopt;
    *chair = name;
    m_empty = std::max(0, m_empty - 1);
    // The index counts from 0 and the chair number from 1: a free chair at index 2 returns 3.
    return static_cast<int>(chair - m_chairs.begin()) + 1;
}

bool ReceptionChairs::free_chair_of(const std::string& name) {
    // Without this check "Null" would match a free chair and raise the count.
    if (name == FREE) return false;
    auto chair = std::find(m_chairs.begin(), m_chairs.end(), name);
    if (chair == m_chairs.end()) return false;
    *chair = FREE;
    m_empty = std::min(CHAIR_COUNT, m_empty + 1);
    return true;
}

}  // namespace game
