// SceneDoc: a JSON text parsed into a compact, read-only form for the scene loader. Every value
// is one 16-byte node in a single list and every string's text lies in a single buffer, so
// parsing a scene file makes a handful of allocations instead of one or more per value (as a
// Json tree does: a map per object, a node per member, a string per key).
//
// What it accepts and gives is what Json::parse does (RFC 8259 JSON, a UTF-8 byte order mark
// allowed at the start): the same values with the same number kinds (a whole number without a
// sign is Unsigned, with a minus Integer, one that fits neither is Float; one past a double's
// range is refused), the keys of an object in byte order with the last of repeated keys kept.
// Anything else is refused with the line and column where the text goes wrong, a zero byte
// after the value too (where a Json parser stops). Parsing never recurses, so nesting depth
// costs memory only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields.h"
#include "engine/result.h"

namespace engine {

class SceneDoc {
public:
    enum class Kind : uint8_t { Null, Bool, Unsigned, Integer, Float, String, Array, Object };  // containers last
    struct Node {
        Kind kind = Kind::Null;
        bool boolean = false;
        // Array: its elements; Object: its members; String: its length in bytes.
        uint32_t count = 0;
        // Array and Object: where their nodes start (an object's are key, value, key, value, ...);
        // String: where its text starts in the text buffer.
        union {
            uint64_t unsigned_value;
            int64_t integer_value;
            double float_value;
            uint32_t first;
        };
        Node() : unsigned_value(0) {}
        bool is_object() const { return kind == Kind::Object; }
        bool is_array() const { return kind == Kind::Array; }
        bool is_string() const { return kind == Kind::String; }
        bool is_boolean() const { return kind == Kind::Bool; }
        bool is_number() const { return kind == Kind::Unsigned || kind == Kind::Integer || kind == Kind::Float; }
        // A number's value as a double.
        double number() const;
    };

    // An error reads "line L, column C: what is wrong" (columns count bytes from 1).
    static Result<SceneDoc> parse(std::string_view text);
    // The same form of a Json value (for scenes made in code); fails on binary values.
    static Result<SceneDoc> from_json(const Json& value);

    const Node& root() const { return m_nodes.back(); }
    // An object's member of that key, or nullptr.
    const Node* find(const Node& object, std::string_view key) const;
    std::string_view text(const Node& string) const { return {m_text.data() + string.first, string.count}; }
    // An array's element i, an object's member i (keys in byte order).
    const Node& element(const Node& array, size_t i) const { return m_nodes[array.first + i]; }
    std::string_view key(const Node& object, size_t i) const { return text(m_nodes[object.first + 2 * i]); }
    const Node& value(const Node& object, size_t i) const { return m_nodes[object.first + 2 * i + 1]; }
    // The value as Json (as Json::parse would have given it).
    Json to_json(const Node& node) const;
    // Memory held, in bytes.
    size_t bytes() const { return m_nodes.capacity() * sizeof(Node) + m_text.capacity(); }

private:
    friend class SceneDocBuilder;
    std::vector<Node> m_nodes;
    std::string m_text;
};

}  // namespace engine
