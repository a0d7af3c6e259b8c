#include "engine/call_name.h"

#include <cstring>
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
    // The texts met last, by where they lie: a name written in the code comes from one place,
    // so most calls find it here and compare its letters once instead of hashing them.
    struct Recent {
        const char* data = nullptr;
        size_t size = 0;
        uint32_t id = 0;
    };
    Recent recent[64];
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
    Names::Recent& r = n.recent[((reinterpret_cast<uintptr_t>(text.data()) >> 3) ^ text.size()) & 63];
    if (r.data == text.data() && r.size == text.size() &&
        std::memcmp(n.texts[r.id]->data(), text.data(), text.size()) == 0) {
        m_id = r.id;
        return;
    }
    auto it = n.ids.find(text);
    if (it == n.ids.end()) {
        it = n.ids.emplace(std::string(text), static_cast<uint32_t>(n.texts.size())).first;
        n.texts.push_back(&it->first);
    }
    m_id = it->second;
    r = {text.data(), text.size(), m_id};
}

const std::string& CallName::text() const { return *names().texts[m_id]; }

}  // namespace engine
