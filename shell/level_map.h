// LevelMap: the rules of the home screen's level map, apart from its scene objects. Fifty
// level buttons stand on five pages of ten ("screen1" holds levels 1-10, ..., "screen5" levels
// 41-50); a button is the object named by its level number on its page. These rules say which
// page and button a level has, which star pictures and label colour a button shows, and which
// page the map opens on for the stored current level.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/types.h"

namespace game {

enum class StarPicture { Yellow, Brown, Grey };

class LevelMap {
public:
    static constexpr int LEVEL_COUNT = 50;
    static constexpr int LEVELS_PER_PAGE = 10;
    static constexpr int PAGE_COUNT = 5;
    // mode1_next refuses to go past this page number (the next button hides on the last page
    // long before).
    static constexpr int PAGE_LIMIT = 8;

    // Colours of a level's label.
    static constexpr engine::Color UNLOCKED_COLOUR{0.22f, 0.467f, 0.639f, 1};
    static constexpr engine::Color LOCKED_COLOUR{0.451f, 0.431f, 0.431f, 1};
    static constexpr engine::Color CURRENT_COLOUR{0.039f, 0.356f, 0.411f, 1};

    // "screen" + page number.
    static std::string page_name(int page);
    // The page number of a page name ("screen3" -> 3); empty when it has none.
    static std::optional<int> page_number(const std::string& page_name);
    // The page holding a level: 1 to 5 for levels 1 to 50, empty for any other level.
    static std::optional<int> page_of(int level);
    // The button's path under the map's panel ("screen3/27"); empty for a level without one.
    static std::string button_path(int level);

    // The pictures of "star1" to "star3": grey when locked, else yellow for each star earned
    // and brown for the rest. Empty for an unlocked level whose stars are outside 0 to 3: its
    // pictures stay as they are.
    static std::optional<std::array<StarPicture, 3>> star_pictures(bool unlocked, int stars);

    // The page the map opens on for the stored current level. A level of the map has its own
    // page. A level above 50 has none: the page shown last in this visit stays, and on the
    // first opening, when none has been shown, the last page opens, where the map ends. A level
    // below 1 opens the first page.
    static std::string opening_page(int current_level, const std::string& page_shown_last);
};

}  // namespace game
