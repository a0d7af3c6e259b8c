// AchievementTexts: the texts of the achievements screen. Each row has an English title and a
// tier description of its own (a beginning, the tier's target and an end), and every one of the
// nine languages of "language_select" has its own row texts and screen captions. A stored
// value outside the nine has none, and the screen then keeps what it shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct AchievementWords {
    std::string_view title;
    std::string_view begin;  // the description up to the target
    std::string_view end;    // and after it
};

struct AchievementCaptions {
    std::string_view title;     // the screen's title
    std::string_view complete;  // a completed row's text
    std::string_view reward;    // the reward caption
    std::string_view claim;     // the Claim button's caption
};

class AchievementTexts {
public:
    // The row's own English texts, written before the language's.
    static const AchievementWords& own(std::size_t row);
    static std::optional<AchievementWords> row(std::size_t row, std::string_view language);
    static std::optional<AchievementCaptions> captions(std::string_view language);
    // The beginning, the target as a whole number, and the end.
    static std::string description(const AchievementWords& words, int target);
};

}  // namespace game
