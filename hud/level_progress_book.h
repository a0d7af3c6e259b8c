// LevelProgressBook: what a level's result does to the player's lasting progress, as plain
// rules over the settings store and the progress arrays: the level's coins into the wallet and
// the lifetime coin counter, the best stars of a level, the unlock of the next level, the
// rate-us counting of successes and the running leaderboard total. The result panel of either
// hospital calls these with its own keys; nothing here draws anything.
#pragma once

#include <span>

namespace engine {
class SettingsStore;
}

namespace game {

class LevelProgressBook {
public:
    static constexpr const char* TOTAL_MONEY_KEY = "Total_money";
    // The player has rated the game: no more rate-us prompts.
    static constexpr const char* RATE_CHECK_KEY = "rate_check";
    // Successes counted since the last prompt, and the count that brings the next one.
    static constexpr const char* RATE_COUNT_KEY = "rate_count";
    static constexpr const char* RATEE_NUMBER_KEY = "ratee_number";
    static constexpr int FIRST_PROMPT_AT = 5;
    static constexpr int LATER_PROMPT_EVERY = 8;
    // The running leaderboard total.
    static constexpr const char* SUBMIT_SCORE_KEY = "submit_score_key";

    // Adds the level's coins to "Total_money" and to the lifetime counter `lifetime_key`;
    // answers the wallet afterwards.
    static int add_level_coins(engine::SettingsStore& prefs, const char* lifetime_key, int coins);

    // Stores `stars` for `level` (1-based) when it beats the stored best; true when it did.
    // A level without an entry keeps nothing.
    static bool keep_best_stars(std::span<int> best_stars, int level, int stars);

    // Unlocks the level after `level` when `level` is at most `last_unlocking_level`; true when
    // it did.
    static bool unlock_next(std::span<bool> unlocks, int level, int last_unlocking_level);

    // Counts one success toward the rate-us prompt; true when the prompt is due now. The
    // prompt comes on the fifth success, then on every eighth after it, until the player rates.
    static bool count_success_for_rate_us(engine::SettingsStore& prefs);

    // Adds `amount` to the stored leaderboard total; answers the new total.
    static int add_to_leaderboard_total(engine::SettingsStore& prefs, int amount);
};

}  // namespace game
