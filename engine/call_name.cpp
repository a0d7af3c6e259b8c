#include "engine/call_name.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace engine {

namespace {
// Every name made so far, by text and by number. Names are made on the main thread (component
// tables at start-up, calls by name in the frame loop).
struct Names {
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> ids;
    std::deque<const std::string*> texts;
    Names() {
        auto it = ids.emplace(std::string(), 0).first;
        texts.push_back(&it->first);
    }
};
Names& names() {
    static Names n;
    return n;
}
}  // namespace

CallName::CallName(std::string_view text) {
    if (text.empty()) return;
    Names& n = names();
    auto it = n.ids.find(text);
    if (it == n.ids.end()) {
        it = n.ids.emplace(std::string(text), static_cast<uint32_t>(n.texts.size())).first;
        n.texts.push_back(&it->first);
    }
    m_id = it->second;
}

const std::string& CallName::text() const { return *names().texts[m_id]; }

}  // namespace engine
