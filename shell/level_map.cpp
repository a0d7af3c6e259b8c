/*
 * Computes pages, button paths and star pictures from plain numbers and strings and keeps no
 * state. button_path and opening_page both build on page_of, whose empty result marks a level off
 * the map.
 */
#include "shell/level_map.h"

#include <charconv>

namespace game {

std::string LevelMap::page_name(int page) { return "screen" + std::to_string(page); }

std::optional<int> LevelMap::page_number(const std::string& page_name) {
    // The number starts at the seventh character, after "screen".
    constexpr std::size_t NUMBER_AT = 6;
    if (page_name.size() <= NUMBER_AT) return std::nullopt;
    int n = 0;
    const char* first = page_name.data() + NUMBER_AT;
    const char* last = page_name.data() + page_name.size();
    auto [end, ec] = std::from_chars(first, last, n);
    // The digits must run to the end of the name: "screen3" gives 3, while "screen3a" stops early
    // and gives nothing.
    if (ec != std::errc{} || end != last) return std::nullopt;
    return n;
}

std::optional<int> LevelMap::page_of(int level) {
    if (level < 1 || level > LEVEL_COUNT) return std::nullopt;
    // Taking 1 off first keeps round levels on their own page: level 10 gives 9 / 10 + 1 = 1,
    // level 11 gives 10 / 10 + 1 = 2.
    return (level - 1) / LEVELS_PER_PAGE + 1;
}

std::string LevelMap::button_path(int level) {
    auto page = page_of(level);
    if (!page) return {};
    return page_name(*page) + "/" + std::to_string(level);
}

std::optional<std::array<StarPicture, 3>> LevelMap::star_pictures(bool unlocked, int stars) {
    if (!unlocked) return std::array{StarPicture::Grey, StarPicture::Grey, StarPicture::Grey};
    if (stars < 0 || stars > 3) return std::nullopt;
    std::array<StarPicture, 3> out{};
    for (int i = 0; i < 3; ++i) out[i] = i < stars ? StarPicture::Yellow : StarPicture::Brown;
    return out;
}

std::string LevelMap::opening_page(int current_level, const std::string& page_shown_last) {
    if (auto page = page_of(current_level)) return page_name(*page);
    if (current_level < 1) return page_name(1);
    return page_shown_last.empty() ? page_name(PAGE_COUNT) : page_shown_last;
}

}  // namespace game
