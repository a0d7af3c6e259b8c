/*
 * Applies a level's result to saved state through static rules that hold no state of their own,
 * each reading and writing the settings store or changing the caller's progress array and
 * answering what the caller needs next.
 */
#include "hud/level_progress_book.h"

#include "engine/settings_store.h"

namespace game {

int LevelProgressBook::add_level_coins(engine::SettingsStore& prefs, const char* lifetime_key, int coins) {
    prefs.set_int(lifetime_key, prefs.get_int(lifetime_key) + coins);
    const int wallet = prefs.get_int(TOTAL_MONEY_KEY) + coins;
    prefs.set_int(TOTAL_MONEY_KEY, wallet);
    return wallet;
}

// `level` is 1-based, so level 1 uses entry 0. An equal result answers false, so the caller can
// skip saving.
bool LevelProgressBook::keep_best_stars(std::span<int> best_stars, int level, int stars) {
    const int index = level - 1;
    if (index < 0 || index >= static_cast<int>(best_stars.size())) return false;
    if (best_stars[index] >= stars) return false;
    best_stars[index] = stars;
    return true;
}

// True means the entry was written, even if it was already unlocked.
bool LevelProgressBook::unlock_next(std::span<bool> unlocks, int level, int last_unlocking_level) {
    // The next level's entry is at index `level`.
    if (level > last_unlocking_level || level < 0 || level >= static_cast<int>(unlocks.size())) return false;
    unlocks[level] = true;
    return true;
}

// The first success stores count 1 and target 5. The fifth call reads 4, and 4 + 1 meets the
// target, so count restarts at 0 with target 8.
bool LevelProgressBook::count_success_for_rate_us(engine::SettingsStore& prefs) {
    if (!prefs.has_key(RATE_CHECK_KEY)) {
        prefs.set_int(RATE_CHECK_KEY, 0);
        prefs.set_int(RATE_COUNT_KEY, 1);
        prefs.set_int(RATEE_NUMBER_KEY, FIRST_PROMPT_AT);
        return false;
    }
    if (prefs.get_int(RATE_CHECK_KEY) == 1) return false;
    const int count = prefs.get_int(RATE_COUNT_KEY);
    if (prefs.get_int(RATEE_NUMBER_KEY) == count + 1) {
        prefs.set_int(RATEE_NUMBER_KEY, LATER_PROMPT_EVERY);
        prefs.set_int(RATE_COUNT_KEY, 0);
        return true;
    }
    prefs.set_int(RATE_COUNT_KEY, count + 1);
    return false;
}

int LevelProgressBook::add_to_leaderboard_total(engine::SettingsStore& prefs, int amount) {
    const int total = amount + (prefs.has_key(SUBMIT_SCORE_KEY) ? prefs.get_int(SUBMIT_SCORE_KEY) : 0);
    prefs.set_int(SUBMIT_SCORE_KEY, total);
    return total;
}

}  // namespace game
