// AchievementTable: the game's ten lifetime achievements of three tiers each, in the fixed row
// order of the achievements screen: each one's row name, its counter and stage keys in the
// settings store, the targets of its tiers and the part of the game-services names that marks
// its entries there. The stage (0 to 3) counts the tiers claimed; 3 or more is complete.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SettingsStore;
}

namespace game {

struct AchievementRow {
    std::string_view name;         // the row name of the screen ("Earn Coin")
    std::string_view counter_key;  // what gameplay raises
    std::string_view stage_key;    // tiers claimed
    std::array<int, 3> targets;    // of tiers 1, 2 and 3
    std::string_view services_part;  // contained in the names of its game-services entries
};

class AchievementTable {
public:
    static constexpr std::size_t COUNT = 10;
    static constexpr int TIERS = 3;

    static const std::array<AchievementRow, COUNT>& rows();
    // The row of a row name; empty for any other name.
    static std::optional<std::size_t> index_of(std::string_view row_name);
    // The row a game-services entry belongs to by its name: the first name part it contains, in
    // the fixed order the parts are tried; empty when it contains none.
    static std::optional<std::size_t> row_of_services_name(std::string_view services_name);

    // The target of the tier on show at `stage`: the next one, or the last once all are claimed.
    static int target(const AchievementRow& row, int stage);
    // The gems the next tier pays: 2, 3 or 5; nothing once all are claimed.
    static int reward(int stage);
    static bool complete(int stage) { return stage >= TIERS; }
    // A tier is ready while one is left and the counter has reached its target.
    static bool ready_to_claim(const AchievementRow& row, int stage, int counter);

    static int stage(const engine::SettingsStore& prefs, const AchievementRow& row);
    static int counter(const engine::SettingsStore& prefs, const AchievementRow& row);

    // "Earn Coins II": the game-services name of a tier (1 to 3), by which the settings file
    // lists its identifier.
    static std::string services_name(const AchievementRow& row, int tier);
};

}  // namespace game
