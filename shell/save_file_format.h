// SaveFileFormat: the text of the save file "GameData.txt" and of its cloud copy, turned into a
// SaveFileContent and back, with no settings store, file or world involved (so it can be
// golden-tested and fuzzed on its own).
//
// The text has four sections, each a marker line, one line of values and the line "#end#":
//   #TotalLevelUnlock_mode1#   the number of unlocked levels
//   #Hospital_levelData#       50 unlock flags, "True"/"False"
//   #Hospital_levelStar#       50 best-star values, 0 to 3
//   #Hospital_ItemValues#      the 54 values of SAVE_ITEMS
// Each value of the three lists is followed by ","; the count stands alone. Lines end with "\n".
//
// Reading checks the whole text before it answers: a missing or unclosed section, a section
// without a value line, a missing value or one that is not a number / boolean of its kind, or a
// star value outside 0 to 3 makes the text unreadable, so a damaged or cut save is never half
// taken. Readers are lenient where writers elsewhere may differ: "\r\n" line ends, spaces around
// values, booleans in any letter case, text outside the sections, and a section holding several
// value lines (the last one counts).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/result.h"
#include "shell/save_item_table.h"

namespace game {

struct SaveFileContent {
    static constexpr size_t LEVEL_COUNT = 50;

    int unlock_count = 0;
    std::array<bool, LEVEL_COUNT> unlocks{};
    std::array<int, LEVEL_COUNT> stars{};
    // In SAVE_ITEMS order; booleans as 1 (True) and 0 (False).
    std::array<int, SAVE_ITEM_COUNT> items{};

    bool operator==(const SaveFileContent&) const = default;
};

class SaveFileFormat {
public:
    static constexpr std::string_view UNLOCK_COUNT_MARKER = "#TotalLevelUnlock_mode1#";
    static constexpr std::string_view LEVEL_DATA_MARKER = "#Hospital_levelData#";
    static constexpr std::string_view LEVEL_STAR_MARKER = "#Hospital_levelStar#";
    static constexpr std::string_view ITEM_VALUES_MARKER = "#Hospital_ItemValues#";
    static constexpr std::string_view END_MARKER = "#end#";
    static constexpr std::string_view LINE_END = "\n";
    static constexpr int MAX_STARS = 3;
    // No save is longer (a full one is under 2 KB): a cloud copy beyond it is refused unread.
    static constexpr size_t MAX_BYTES = 64 * 1024;

    // The twelve lines of the file.
    static std::string write(const SaveFileContent& content);
    // The whole text, checked as a whole; the error says what is wrong and where.
    static engine::Result<SaveFileContent> read(std::string_view text);

    // The unlock count the way the cloud's conflict choice reads it: the text between the
    // second and the third "#" (the line after the first marker), line ends and spaces ignored.
    // Nothing when there is no such number.
    static std::optional<int> unlock_count_of(std::string_view text);

    // The cloud copy holds the text as ASCII bytes; characters outside ASCII become '?'.
    static std::vector<uint8_t> to_ascii(std::string_view text);
    static std::string from_ascii(const std::vector<uint8_t>& bytes);

    // One value of the file: an integer as the file writes it (optional sign, decimal digits,
    // 32 bits) or a boolean ("True"/"False" in any case); surrounding spaces are ignored.
    static std::optional<int> parse_int(std::string_view text);
    static std::optional<bool> parse_bool(std::string_view text);
};

}  // namespace game
