/*
 * Decodes, filters and cuts UTF-8 text by code point. One strict decoder serves both the stepping
 * read and the filter, which move on by a single byte where it finds no code point. Counting,
 * popping and taking the tail only tell continuation bytes from others, so they depend on
 * well-formed input.
 */
#include "engine/utf8.h"

namespace engine {

namespace {

bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed sequence at `pos`, or 0 when the bytes there do not form one;
// `out` gets its code point.
std::size_t sequence_at(std::string_view text, std::size_t pos, char32_t* out = nullptr) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
    unsigned char lead = byte(0);
    std::size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || pos + length > text.size()) return 0;
    // Keeps the payload bits of the lead byte. For C3 A9 that is 3, and the loop makes it (3 << 6)
    // | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    for (std::size_t i = 1; i < length; ++i) {
        if (!is_continuation(byte(i))) return 0;
        cp = (cp << 6) | (byte(i) & 0x3F);
    }
    // Indexed by length, the least value that needs that many bytes: C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < SMALLEST[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (out) *out = cp;
    return length;
}

}  // namespace

bool utf8_next(std::string_view text, std::size_t& pos, char32_t& cp, std::size_t& length) {
    length = sequence_at(text, pos, &cp);
    pos += length == 0 ? 1 : length;
    return length != 0;
}

std::string utf8_valid(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        std::size_t length = sequence_at(text, pos);
        if (length == 0) {
            ++pos;
            continue;
        }
        out.append(text.substr(pos, length));
        pos += length;
    }
    return out;
}

std::size_t utf8_length(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if (!is_continuation(c)) ++n;
    return n;
}

void utf8_pop_back(std::string& text) {
    // Continuation bytes come off the end until the lead byte has gone as well.
    while (!text.empty()) {
        unsigned char last = static_cast<unsigned char>(text.back());
        text.pop_back();
        if (!is_continuation(last)) return;
    }
}

std::string_view utf8_tail(std::string_view text, std::size_t count) {
    std::size_t pos = text.size();
    for (std::size_t seen = 0; pos > 0 && seen < count;) {
        --pos;
        if (!is_continuation(static_cast<unsigned char>(text[pos]))) ++seen;
    }
    return text.substr(pos);
}

}  // namespace engine
