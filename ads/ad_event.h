// AdEvent: one of the ad manager's static events. Listeners add a handler under their own
// address and remove it by that address; raising calls every handler, in the order added.
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace game {

class AdEvent {
public:
    using Handler = std::function<void()>;

    // A second add by the same owner replaces its handler, so a listener hears an event once.
    void add(const void* owner, Handler handler);
    void remove(const void* owner);
    // A handler may add or remove handlers; the raise goes to those present when it began.
    void raise() const;
    std::size_t handler_count() const { return m_handlers.size(); }
    void clear() { m_handlers.clear(); }

private:
    std::vector<std::pair<const void*, Handler>> m_handlers;
};

}  // namespace game
