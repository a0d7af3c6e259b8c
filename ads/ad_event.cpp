/*
 * Keeps one handler per owner address in a list and calls them on raise.
 */
#include "ads/ad_event.h"

#include <algorithm>

namespace game {

void AdEvent::add(const void* owner, Handler handler) {
    for (auto& [o, h] : m_handlers) {
        if (o == owner) {
            h = std::move(handler);
            return;
        }
    }
    // Only a new owner is appended; a replaced handler keeps its earlier place in the order.
    m_handlers.emplace_back(owner, std::move(handler));
}

void AdEvent::remove(const void* owner) {
    std::erase_if(m_handlers, [owner](const auto& entry) { return entry.first == owner; });
}

void AdEvent::raise() const {
    // Iterating a copy keeps the loop valid when a handler changes m_handlers.
    auto handlers = m_handlers;
    for (auto& [owner, handler] : handlers)
        if (handler) handler();
}

}  // namespace game
