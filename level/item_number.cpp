/*
 * Reads the numbers carried by object and picture names, accepting a text only when the whole of
 * it is one number.
 */
#include "level/item_number.h"

#include <charconv>
#include <system_error>

namespace game {

namespace {

// "Food" + number: the number starts at the fifth character.
constexpr std::size_t ITEM_NUMBER_START = 4;

}  // namespace

std::optional<int> picture_number(std::string_view name) {
    int value = 0;
    const char* first = name.data();
    const char* last = first + name.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Text left over after the digits, as in "11a", or a value too large for an int gives no
    // number.
    if (name.empty() || error != std::errc{} || end != last) return std::nullopt;
    return value;
}

int item_counter_number(std::string_view item_name) {
    // `substr` throws when it starts past the end, so short names must leave here.
    if (item_name.size() <= ITEM_NUMBER_START) return 0;
    return picture_number(item_name.substr(ITEM_NUMBER_START)).value_or(0);
}

}  // namespace game
