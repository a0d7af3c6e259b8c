// CallName: the name of an operation or routine, interned. Made from a text once (one hash
// lookup), it is then compared and looked up as a small number, so a call by name offered to
// every component of an object, or one a clip event or a tween makes each frame, pays for the
// text once. Made implicitly from any text: calls by a text keep working as they are.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class CallName {
public:
    CallName() = default;  // the empty name
    CallName(std::string_view text);
    CallName(const char* text) : CallName(std::string_view(text)) {}
    CallName(const std::string& text) : CallName(std::string_view(text)) {}

    const std::string& text() const;
    // The same number for the same text, as long as the program runs; 0 for the empty name.
    uint32_t id() const { return m_id; }
    bool empty() const { return m_id == 0; }
    friend bool operator==(const CallName& a, const CallName& b) { return a.m_id == b.m_id; }

private:
    uint32_t m_id = 0;
};

}  // namespace engine
