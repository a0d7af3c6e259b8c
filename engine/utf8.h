// UTF-8 text by code points: the text field counts, cuts and removes whole characters, never
// single bytes of one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The whole, well-formed code points of `text` in order; bytes that do not form one (a cut
// sequence, an overlong form, a surrogate, a value past U+10FFFF) are dropped.
std::string utf8_valid(std::string_view text);
// Reads the code point at `pos` (which must be inside `text`) and moves past it; false for
// bytes that form none (as utf8_valid drops them), and then `pos` moves past one byte.
bool utf8_next(std::string_view text, std::size_t& pos, char32_t& cp, std::size_t& length);
// Code points in well-formed UTF-8 text.
std::size_t utf8_length(std::string_view text);
// Removes the last code point of well-formed UTF-8 text (nothing when it is empty).
void utf8_pop_back(std::string& text);
// The last `count` code points of well-formed UTF-8 text (all of it when it has fewer).
std::string_view utf8_tail(std::string_view text, std::size_t count);

}  // namespace engine
