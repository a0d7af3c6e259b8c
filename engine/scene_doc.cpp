/*
 * Turns JSON text or a Json tree into a SceneDoc, a flat list of nodes with one shared text
 * buffer, and turns nodes back into Json. Parser reads the text without recursion and feeds
 * SceneDocBuilder; from_json() feeds the same builder from a tree. A container's children go into
 * the node list before the container itself, so the root is the last node. Object members are
 * stored as key and value pairs in key order, which the binary search in find() depends on. A
 * syntax error is thrown as ParseError inside the parser and leaves parse() as a Result with line
 * and column.
 */
#include "engine/scene_doc.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace engine {

using Kind = SceneDoc::Kind;
using Node = SceneDoc::Node;

// Any of the three number kinds as a double, 0 for every other kind. Whole numbers beyond 2^53 may
// be rounded.
double Node::number() const {
    switch (kind) {
        case Kind::Unsigned: return static_cast<double>(unsigned_value);
        case Kind::Integer: return static_cast<double>(integer_value);
        case Kind::Float: return float_value;
        default: return 0;
    }
}

// Values of open arrays and objects wait in a list of their own; a closing bracket moves them
// (an object's sorted by key, repeated keys dropped but the last) into the document's nodes,
// where they stay next to each other, and leaves one node for the whole in the waiting list.
class SceneDocBuilder {
public:
    explicit SceneDocBuilder(size_t text_size) {
        // What a scene file of indented lines takes (a node per 19 bytes, a fifth of it texts);
        // a denser text grows them.
        m_doc.m_text.reserve(text_size / 4 + 16);
        m_doc.m_nodes.reserve(text_size / 16 + 16);
        m_pending.reserve(64);
    }
    // Inside an object, callers must push a key and then its value in turn: close() takes the
    // waiting nodes two by two.
    void push(const Node& n) { m_pending.push_back(n); }
    void push_string(std::string_view s) {
        Node n;
        n.kind = Kind::String;
        n.first = static_cast<uint32_t>(m_doc.m_text.size());
        n.count = static_cast<uint32_t>(s.size());
        m_doc.m_text.append(s);
        m_pending.push_back(n);
    }
    // The parser unescapes straight into this buffer, then pushes a String node with the offset
    // and length it wrote.
    std::string& text() { return m_doc.m_text; }
    // Remembers where the container's children begin in the waiting list; everything pushed from
    // there until close() belongs to it.
    void open(Kind k) { m_open.push_back({k, static_cast<uint32_t>(m_pending.size())}); }
    bool any_open() const { return !m_open.empty(); }
    Kind open_kind() const { return m_open.back().kind; }
    // Ends the innermost open container. For [1, 2] with no nodes stored yet, the two waiting
    // numbers move to m_nodes 0 and 1, and one Array node with first 0 and count 2 takes their
    // place in m_pending, where it is a child of the container around it.
    void close() {
        const Open o = m_open.back();
        m_open.pop_back();
        Node n;
        n.kind = o.kind;
        n.first = static_cast<uint32_t>(m_doc.m_nodes.size());
        const size_t waiting = m_pending.size() - o.start;
        if (o.kind == Kind::Array) {
            n.count = static_cast<uint32_t>(waiting);
            m_doc.m_nodes.insert(m_doc.m_nodes.end(), m_pending.begin() + o.start, m_pending.end());
        } else {
            // An object's count is in members, not nodes, and may be lower than the number written
            // once repeated keys are dropped.
            n.count = static_cast<uint32_t>(add_members(o.start, waiting / 2));
        }
        m_pending.resize(o.start);
        m_pending.push_back(n);
    }
    // Call once, after each open() has had its close(): the one node left waiting is the root. The
    // document is moved out, so the builder is spent afterwards.
    SceneDoc finish() {
        m_doc.m_nodes.push_back(m_pending.back());
        return std::move(m_doc);
    }

private:
    struct Open {
        Kind kind;
        uint32_t start;
    };
    // Byte order of two keys (as std::string compares), mostly settled by their first byte.
    bool key_less(const Node& a, const Node& b) const {
        // The bytes are compared as unsigned because find() searches with string_view's order. A
        // signed comparison would put keys with non-ASCII letters before the ASCII ones, and the
        // search would miss them.
        const char* x = m_doc.m_text.data() + a.first;
        const char* y = m_doc.m_text.data() + b.first;
        const size_t n = std::min(a.count, b.count);
        for (size_t i = 0; i < n; ++i)
            if (x[i] != y[i]) return static_cast<unsigned char>(x[i]) < static_cast<unsigned char>(y[i]);
        // When one key begins the other, the shorter comes first: "ab" before "abc".
        return a.count < b.count;
    }
    bool same_key(const Node& a, const Node& b) const { return !key_less(a, b) && !key_less(b, a); }

    // Moves the `members` pairs waiting from `start` into the nodes in key order; returns how many.
    size_t add_members(size_t start, size_t members) {
        Node* pairs = m_pending.data() + start;
        bool sorted = true;
        // Only strictly rising keys count as sorted, so two equal neighbours also lead to the
        // slower path, where repeats are dropped.
        for (size_t i = 1; i < members && sorted; ++i) sorted = key_less(pairs[2 * (i - 1)], pairs[2 * i]);
        if (sorted) {
            m_doc.m_nodes.insert(m_doc.m_nodes.end(), m_pending.begin() + start, m_pending.end());
            return members;
        }
        // Larger objects sort a list of indexes, as the in-place sort below takes quadratic time
        // in the worst case.
        if (members > 16) {
            m_order.resize(members);
            for (size_t i = 0; i < members; ++i) m_order[i] = static_cast<uint32_t>(i);
            // The sort must be stable: the step that drops repeats takes the last of a run as the
            // one written last.
            std::stable_sort(m_order.begin(), m_order.end(),
                             [&](uint32_t a, uint32_t b) { return key_less(pairs[2 * a], pairs[2 * b]); });
            // The pairs are gathered in a second list, since writing them in place would overwrite
            // pairs still to be read.
            m_sorted.clear();
            for (uint32_t i : m_order) {
                m_sorted.push_back(pairs[2 * i]);
                m_sorted.push_back(pairs[2 * i + 1]);
            }
            std::copy(m_sorted.begin(), m_sorted.end(), pairs);
        } else {
            // The few keys of a scene object: sorted in place, equal keys kept in their order.
            for (size_t i = 1; i < members; ++i) {
                // Copied out first, because shifting the larger pairs up overwrites this slot.
                const Node key = pairs[2 * i], value = pairs[2 * i + 1];
                size_t j = i;
                // Stops at an equal key, so a repeated key stays behind its earlier one.
                for (; j > 0 && key_less(key, pairs[2 * (j - 1)]); --j) {
                    pairs[2 * j] = pairs[2 * (j - 1)];
                    // Index 2 * j - 1 is the value of pair j - 1.
                    pairs[2 * j + 1] = pairs[2 * j - 1];
                }
                pairs[2 * j] = key;
                pairs[2 * j + 1] = value;
            }
        }
        // Of a run of equal keys, the one written last (the sort keeps their order: the run's last).
        size_t kept = 0;
        // Keys a, b, a with values 1, 2, 3 arrive here as a:1, a:3, b:2. The first a is skipped
        // because the next key equals it, which leaves a:3, b:2 and a count of 2.
        for (size_t i = 0; i < members; ++i) {
            if (i + 1 < members && same_key(pairs[2 * i], pairs[2 * (i + 1)])) continue;
            // kept never passes i, so no pair is overwritten before it has been read.
            pairs[2 * kept] = pairs[2 * i];
            pairs[2 * kept + 1] = pairs[2 * i + 1];
            ++kept;
        }
        m_doc.m_nodes.insert(m_doc.m_nodes.end(), pairs, pairs + 2 * kept);
        return kept;
    }

    SceneDoc m_doc;
    std::vector<Node> m_pending;
    std::vector<Open> m_open;
    // m_order and m_sorted are scratch space for add_members(), kept as fields so that their
    // memory is reused by the next large object.
    std::vector<uint32_t> m_order;
    std::vector<Node> m_sorted;
};

namespace {

// Thrown by Parser::fail() and caught in parse(). `at` points into the parsed text or at its end,
// as parse() counts lines by walking up to it.
struct ParseError {
    const char* at;
    std::string what;
};

// Reads the text through two pointers and keeps no copy, so the text must outlive the parser. Use
// each parser for a single run(), which empties its builder.
class Parser {
public:
    explicit Parser(std::string_view text) : m_p(text.data()), m_end(text.data() + text.size()), m_b(text.size()) {}

    // The outer loop reads a value, the inner one deals with what follows it. For [1,2], value()
    // opens the list and reads 1, the comma leads back to value() for 2, the bracket closes the
    // list, and with nothing open the document is finished.
    SceneDoc run() {
        if (m_end - m_p >= 1 && static_cast<unsigned char>(*m_p) == 0xEF) {
            if (m_end - m_p < 3 || static_cast<unsigned char>(m_p[1]) != 0xBB || static_cast<unsigned char>(m_p[2]) != 0xBF)
                fail(m_p, "a byte order mark must be EF BB BF");
            m_p += 3;
        }
        for (;;) {
            value();
            // After a value: the end of the text, or what its array or object takes next.
            for (;;) {
                skip_space();
                // Nothing open means the root is complete, so only whitespace may have followed
                // it.
                if (!m_b.any_open()) {
                    if (m_p != m_end) fail(m_p, "more text after the JSON value");
                    return m_b.finish();
                }
                const bool array = m_b.open_kind() == Kind::Array;
                if (m_p == m_end) fail(m_p, array ? "the text ends inside a list (expected ',' or ']')"
                                                  : "the text ends inside an object (expected ',' or '}')");
                const char c = *m_p;
                if (c == (array ? ']' : '}')) {
                    ++m_p;
                    m_b.close();
                    // The closed container is itself a finished value, so the same check runs
                    // again for the one around it: in [[1]] both brackets are handled here.
                    continue;
                }
                if (c != ',') fail(m_p, array ? "expected ',' or ']' after a list's element"
                                              : "expected ',' or '}' after an object's member");
                ++m_p;
                // After a comma a key or value must follow, so a trailing comma is refused: in
                // [1,] value() meets the bracket and fails.
                if (!array) member_key();
                break;
            }
        }
    }

private:
    [[noreturn]] void fail(const char* at, std::string what) { throw ParseError{at, std::move(what)}; }

    // Whitespace; the indentation of a scene file's lines (most of its bytes) eight spaces at a time.
    void skip_space() {
        while (m_p != m_end) {
            if (m_end - m_p >= 8) {
                // memcpy reads eight bytes from any address, aligned or not.
                uint64_t word;
                std::memcpy(&word, m_p, 8);
                const uint64_t other = word ^ 0x2020202020202020u;  // zero bytes where spaces are
                // Counts the zero bytes at the front of the text, which are the low end of the
                // word on little-endian machines. Three spaces and a quote: the quote gives 0x22 ^
                // 0x20 = 0x02, so 25 zero bits, and 25 / 8 = 3. Eight spaces give 64 / 8 = 8.
                const int spaces =
                    (std::endian::native == std::endian::little ? std::countr_zero(other) : std::countl_zero(other)) / 8;
                m_p += spaces;
                if (spaces == 8) continue;
            }
            // There is a byte to read here: either fewer than eight were left and m_p is not at
            // the end, or fewer than eight spaces were skipped out of at least eight bytes.
            const char c = *m_p;
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++m_p;
        }
    }

    // A key and its colon; the value follows.
    void member_key() {
        skip_space();
        if (m_p == m_end) fail(m_p, "the text ends where an object's key was expected");
        if (*m_p != '"') fail(m_p, "expected an object's key (a text in double quotes)");
        // Pushes the key as a String node, so it waits directly in front of its value.
        string();
        skip_space();
        if (m_p == m_end || *m_p != ':') fail(m_p, "expected ':' after an object's key");
        ++m_p;
    }

    // One value; an array or object is opened, its contents follow in run().
    void value() {
        // Nesting goes round this loop instead of calling value() again, so deep nesting grows the
        // builder's list of open containers and not the call stack.
        for (;;) {
            skip_space();
            if (m_p == m_end) fail(m_p, "the text ends where a value was expected");
            switch (*m_p) {
                case '{':
                    ++m_p;
                    m_b.open(Kind::Object);
                    skip_space();
                    // An empty object must be closed here, since run() looks for a closing bracket
                    // only after a value. If the text ends instead, member_key() reports it.
                    if (m_p != m_end && *m_p == '}') {
                        ++m_p;
                        m_b.close();
                        return;
                    }
                    member_key();
                    // The next pass reads the first member's value, which may open another
                    // container.
                    continue;
                case '[':
                    ++m_p;
                    m_b.open(Kind::Array);
                    skip_space();
                    if (m_p != m_end && *m_p == ']') {
                        ++m_p;
                        m_b.close();
                        return;
                    }
                    continue;
                case '"': string(); return;
                case 't': literal("true", Kind::Bool, true); return;
                case 'f': literal("false", Kind::Bool, false); return;
                case 'n': literal("null", Kind::Null, false); return;
                default:
                    if (*m_p == '-' || (*m_p >= '0' && *m_p <= '9')) {
                        number();
                        return;
                    }
                    fail(m_p, "expected a value");
            }
        }
    }

    // Only the word's own length is compared, so "truex" passes as true here and run() then
    // refuses the x.
    void literal(std::string_view word, Kind kind, bool b) {
        if (static_cast<size_t>(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
            fail(m_p, "expected a value (true, false and null are written in small letters)");
        m_p += word.size();
        Node n;
        n.kind = kind;
        n.boolean = b;
        m_b.push(n);
    }

    static bool digit(const char* p, const char* end) { return p != end && *p >= '0' && *p <= '9'; }

    // Checks the JSON grammar first, then converts by the first way that fits: a 64-bit whole
    // number, a short decimal, or the general conversion. 12 becomes Unsigned, -12 Integer, and
    // 12.0 or 1e2 Float.
    void number() {
        const char* start = m_p;
        const bool negative = *m_p == '-';
        if (negative) ++m_p;
        if (!digit(m_p, m_end)) fail(m_p, "expected a digit after '-'");
        bool whole = true;
        // A leading zero stands alone: 01 is read as 0, and run() then refuses the 1.
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (digit(m_p, m_end)) ++m_p;
        }
        if (m_p != m_end && *m_p == '.') {
            whole = false;
            ++m_p;
            if (!digit(m_p, m_end)) fail(m_p, "expected a digit after the decimal point");
            while (digit(m_p, m_end)) ++m_p;
        }
        const char* fraction_end = m_p;
        bool exponent = false;
        if (m_p != m_end && (*m_p == 'e' || *m_p == 'E')) {
            whole = false;
            exponent = true;
            ++m_p;
            if (m_p != m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (!digit(m_p, m_end)) fail(m_p, "expected a digit in the exponent");
            while (digit(m_p, m_end)) ++m_p;
        }
        Node n;
        // The sign is passed separately, so the conversion sees digits only. A whole number too
        // large for 64 bits falls through and becomes a Float.
        if (whole && whole_number(start + (negative ? 1 : 0), m_p, negative, n)) {
            m_b.push(n);
            return;
        }
        n.kind = Kind::Float;
        if (!exponent && short_decimal(start + (negative ? 1 : 0), fraction_end, negative, n.float_value)) {
            m_b.push(n);
            return;
        }
        // from_chars takes the minus sign as part of the number and ignores the program's locale.
        auto [end, ec] = std::from_chars(start, m_p, n.float_value);
        if (ec != std::errc() || end != m_p) {
            // Too large or too small for a double: too large is refused; too small is what
            // strtod gives (zero or a subnormal), with the "C" locale's decimal point whatever
            // the program's.
            static locale_t c_locale = newlocale(LC_ALL_MASK, "C", nullptr);
            // strtod needs a terminating zero, which a view into the text does not have.
            const std::string token(start, m_p);
            n.float_value = c_locale ? strtod_l(token.c_str(), nullptr, c_locale) : std::strtod(token.c_str(), nullptr);
            // strtod answers a number that is too large with an infinity. One that is too small
            // stays finite and is kept.
            if (!std::isfinite(n.float_value)) fail(start, "the number " + token + " is too large for a double");
        }
        m_b.push(n);
    }

    // A number of at most 15 digits with a decimal point and no exponent (most of a scene file's:
    // 0.624, 17.8): its digits as a whole number, exact in a double, divided by an exact power
    // of ten, which rounds once and so gives what strtod gives. False for any other.
    static bool short_decimal(const char* p, const char* end, bool negative, double& out) {
        // Indexed by the number of digits after the point. For 17.8, digits is 178 and after_point
        // is 1, so the result is 178 / 10.
        static constexpr double TENS[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        uint64_t digits = 0;
        int count = 0, after_point = -1;
        for (; p != end; ++p) {
            if (*p == '.') {
                after_point = 0;
                continue;
            }
            // Zeros in front count too, so 0.624 has four digits. Fifteen digits stay below 2^53,
            // the limit up to which a double holds each whole number exactly.
            if (++count > 15) return false;
            digits = digits * 10 + static_cast<uint64_t>(*p - '0');
            if (after_point >= 0) ++after_point;
        }
        if (after_point < 0) return false;
        const double v = static_cast<double>(digits) / TENS[after_point];
        out = negative ? -v : v;
        return true;
    }

    // Digits of a whole number; false when it fits neither 64-bit kind (then it is a Float).
    static bool whole_number(const char* p, const char* end, bool negative, Node& n) {
        uint64_t v = 0;
        for (; p != end; ++p) {
            const uint64_t d = static_cast<uint64_t>(*p - '0');
            // Checked before multiplying, as the product itself could wrap. For
            // 18446744073709551615 the last digit 5 gives a limit of 1844674407370955161, which v
            // just meets; with a last digit of 6 the limit is one lower and the number is refused.
            if (v > (std::numeric_limits<uint64_t>::max() - d) / 10) return false;
            v = v * 10 + d;
        }
        if (!negative) {
            n.kind = Kind::Unsigned;
            n.unsigned_value = v;
            return true;
        }
        // The size of the smallest int64_t. It has no positive counterpart in int64_t, so it is
        // set directly below instead of being negated.
        constexpr uint64_t most = uint64_t{1} << 63;
        if (v > most) return false;
        n.kind = Kind::Integer;
        n.integer_value = v == most ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(v);
        return true;
    }

    // The digit's value, or -1 for a character that is not a hex digit.
    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
    // Four hex digits after "\u".
    unsigned code_unit(const char* at) {
        // Leaves m_p where it is; string() moves on itself, which lets it look at a second escape
        // before accepting it.
        if (m_end - at < 4) fail(at, "expected four hex digits after \\u");
        unsigned u = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hex(at[i]);
            if (h < 0) fail(at + i, "expected four hex digits after \\u");
            u = u * 16 + static_cast<unsigned>(h);
        }
        return u;
    }
    // Writes a code point as one to four bytes: U+20AC becomes E2 82 AC. Surrogate halves must not
    // be passed in; string() joins or refuses them first.
    static void append_utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    // The bytes after a UTF-8 lead byte at p that make one well-formed character (overlong forms,
    // surrogates and code points past U+10FFFF are not); 0 when they do not.
    size_t utf8_length(const char* p) const {
        const auto b = [&](size_t i) { return static_cast<unsigned char>(p[i]); };
        const auto in = [&](size_t i, unsigned lo, unsigned hi) {
            // The length is tested first, so a sequence cut off by the end of the text fails
            // without reading past it.
            return static_cast<size_t>(m_end - p) > i && b(i) >= lo && b(i) <= hi;
        };
        const unsigned lead = b(0);
        if (lead >= 0xC2 && lead <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
        // The narrower ranges for the second byte shut out the bad forms: after E0 anything below
        // A0 would be overlong, after ED anything above 9F a surrogate, after F0 anything below 90
        // overlong, and after F4 anything above 8F past U+10FFFF.
        if (lead == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
            return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
        if (lead == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
        if (lead == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        if (lead >= 0xF1 && lead <= 0xF3)
            return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        if (lead == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
        return 0;
    }

    // Bytes that stand for themselves in a text: not the quote, the backslash, a control
    // character or a byte of a UTF-8 sequence (checked on its own).
    static constexpr auto PLAIN = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
        return plain;
    }();

    // A text in double quotes (m_p at the opening quote), unescaped into the text buffer.
    void string() {
        // The opening quote is remembered so that an unclosed text is reported where it began and
        // not at the end of the file.
        const char* open = m_p++;
        std::string& out = m_b.text();
        // An offset and not a pointer, since appending may move the buffer.
        const size_t first = out.size();
        for (;;) {
            const char* run = m_p;
            while (m_p != m_end && PLAIN[static_cast<unsigned char>(*m_p)]) ++m_p;
            // A run of plain bytes is appended in one piece; the loop stops only at a byte that
            // needs a decision.
            out.append(run, m_p);
            if (m_p == m_end) fail(open, "a text in double quotes is not closed");
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"') {
                ++m_p;
                break;
            }
            if (c < 0x20) fail(m_p, "a control character in a text must be written as an escape (such as \\n)");
            if (c >= 0x80) {
                const size_t n = utf8_length(m_p);
                if (n == 0) fail(m_p, "a text holds bytes that are not UTF-8");
                out.append(m_p, n);
                m_p += n;
                continue;
            }
            // A backslash.
            const char* escape = m_p++;
            if (m_p == m_end) fail(open, "a text in double quotes is not closed");
            switch (*m_p++) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = code_unit(m_p);
                    m_p += 4;
                    if (cp >= 0xDC00 && cp <= 0xDFFF) fail(escape, "\\u" + std::string(escape + 2, 4) + " is the second half of a surrogate pair without its first");
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                            fail(escape, "\\u" + std::string(escape + 2, 4) + " is the first half of a surrogate pair without its second");
                        // Skips the second backslash and u to reach its digits.
                        const unsigned low = code_unit(m_p + 2);
                        if (low < 0xDC00 || low > 0xDFFF)
                            fail(escape, "\\u" + std::string(escape + 2, 4) + " is the first half of a surrogate pair without its second");
                        m_p += 6;
                        // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    }
                    append_utf8(out, cp);
                    break;
                }
                default: fail(escape, "an unknown escape in a text (known: \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)");
            }
        }
        Node n;
        n.kind = Kind::String;
        n.first = static_cast<uint32_t>(first);
        // The length is in bytes after unescaping: a written \n counts as one.
        n.count = static_cast<uint32_t>(out.size() - first);
        m_b.push(n);
    }

    // The next unread byte. It never passes m_end, so check against m_end before reading through
    // it.
    const char* m_p;
    const char* m_end;
    SceneDocBuilder m_b;
};

}  // namespace

// Syntax errors come back as a Result; other exceptions, such as running out of memory, pass
// through.
Result<SceneDoc> SceneDoc::parse(std::string_view text) {
    // Offsets and lengths are 32-bit: a text and everything unescaped from it stay below 4 GiB.
    if (text.size() > std::numeric_limits<uint32_t>::max() / 2) return make_error("the text is larger than 2 GiB");
    try {
        return Parser(text).run();
    } catch (const ParseError& e) {
        size_t line = 1;
        const char* line_start = text.data();
        for (const char* p = text.data(); p != e.at; ++p)
            if (*p == '\n') {
                ++line;
                line_start = p + 1;
            }
        return make_error("line " + std::to_string(line) + ", column " + std::to_string(e.at - line_start + 1) + ": " + e.what);
    }
}

// Walks the tree with its own stack, so nesting does not deepen the call stack. Frames point into
// `value`, which must stay unchanged until the end.
Result<SceneDoc> SceneDoc::from_json(const Json& value) {
    SceneDocBuilder b(0);
    struct Frame {
        const Json* json;
        Json::const_iterator next;
    };
    std::vector<Frame> stack;
    // Adds one value. A container is only opened and put on the stack, and the loop below adds its
    // children. False means a kind that JSON text cannot express.
    auto add = [&](const Json& v) {
        Node n;
        switch (v.type()) {
            case Json::value_t::object:
            case Json::value_t::array:
                b.open(v.is_object() ? Kind::Object : Kind::Array);
                stack.push_back({&v, v.cbegin()});
                return true;
            case Json::value_t::null: break;
            case Json::value_t::boolean:
                n.kind = Kind::Bool;
                n.boolean = v.get<bool>();
                break;
            case Json::value_t::number_unsigned:
                n.kind = Kind::Unsigned;
                n.unsigned_value = v.get<uint64_t>();
                break;
            case Json::value_t::number_integer:
                n.kind = Kind::Integer;
                n.integer_value = v.get<int64_t>();
                break;
            case Json::value_t::number_float:
                n.kind = Kind::Float;
                n.float_value = v.get<double>();
                break;
            // push_string() already adds the node, so this must not reach the push below.
            case Json::value_t::string: b.push_string(v.get_ref<const std::string&>()); return true;
            default: return false;
        }
        b.push(n);
        return true;
    };
    if (!add(value)) return make_error("a scene holds only JSON values (no binary data)");
    while (!stack.empty()) {
        Frame& f = stack.back();
        // Each frame matches one open container in the builder, so the two are ended together.
        if (f.next == f.json->cend()) {
            stack.pop_back();
            b.close();
            continue;
        }
        const Json& v = *f.next;
        // The key goes first, giving the same order of key and value as the parser.
        if (f.json->is_object()) b.push_string(f.next.key());
        ++f.next;  // before add(), which may grow the stack
        if (!add(v)) return make_error("a scene holds only JSON values (no binary data)");
    }
    return b.finish();
}

// Null for a missing key and for a node that is not an object. With keys a, b, c, a search for c
// tries index 1, finds b smaller, moves lo to 2 and finds it there. The keys must be sorted and
// unique, which add_members() sees to.
const Node* SceneDoc::find(const Node& object, std::string_view k) const {
    if (object.kind != Kind::Object) return nullptr;
    size_t lo = 0, hi = object.count;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        const int c = key(object, mid).compare(k);
        if (c == 0) return &value(object, mid);
        if (c < 0) lo = mid + 1;
        else hi = mid;
    }
    return nullptr;
}

// Scalars and flat lists are converted directly; anything nested goes through a stack of frames,
// each filling a Json already in its final place.
Json SceneDoc::to_json(const Node& node) const {
    auto scalar = [&](const Node& n) -> Json {
        switch (n.kind) {
            case Kind::Bool: return n.boolean;
            case Kind::Unsigned: return n.unsigned_value;
            case Kind::Integer: return n.integer_value;
            case Kind::Float: return n.float_value;
            case Kind::String: return std::string(text(n));
            default: return nullptr;
        }
    };
    if (node.kind != Kind::Array && node.kind != Kind::Object) return scalar(node);
    if (node.kind == Kind::Array) {
        // Most lists in scene files hold numbers or texts only: made at once.
        bool flat = true;
        // Depends on the order of the Kind enum: scalar kinds must come before Array, and
        // container kinds must not.
        for (size_t i = 0; i < node.count && flat; ++i) flat = element(node, i).kind < Kind::Array;
        if (flat) {
            Json out = Json::array();
            auto& array = out.get_ref<Json::array_t&>();
            array.reserve(node.count);
            for (size_t i = 0; i < node.count; ++i) array.push_back(scalar(element(node, i)));
            return out;
        }
    }
    struct Frame {
        const Node* node;
        size_t next;
        Json* target;
    };
    std::vector<Frame> stack;
    // Writes a scalar at once. For a container it sets up an empty target and leaves the filling
    // to the loop.
    auto start = [&](const Node& n, Json& target) {
        if (n.kind == Kind::Array) {
            target = Json::array();
            target.get_ref<Json::array_t&>().reserve(n.count);  // element addresses stay put
            stack.push_back({&n, 0, &target});
        } else if (n.kind == Kind::Object) {
            target = Json::object();
            stack.push_back({&n, 0, &target});
        } else {
            target = scalar(n);
        }
    };
    Json out;
    start(node, out);
    while (!stack.empty()) {
        Frame& f = stack.back();
        if (f.next == f.node->count) {
            // Nothing is handed back to the parent, since the target was filled in place.
            stack.pop_back();
            continue;
        }
        // These references lead to the node and the Json, not into the stack, so they stay valid
        // when start() adds a frame and f does not.
        const Node& parent = *f.node;
        Json& target = *f.target;
        const size_t i = f.next++;  // before start(), which may grow the stack
        if (parent.kind == Kind::Array) {
            auto& array = target.get_ref<Json::array_t&>();
            array.emplace_back();
            start(element(parent, i), array.back());
        } else {
            auto& object = target.get_ref<Json::object_t&>();
            // Members are stored in key order, so each new key belongs at the end and the hint
            // saves a search.
            auto slot = object.emplace_hint(object.end(), std::string(key(parent, i)), Json());
            start(value(parent, i), slot->second);
        }
    }
    return out;
}

}  // namespace engine
