/*
 * Checks the bookkeeping that follows a finished level: the count towards the rating prompt, the
 * wallet and lifetime coins, the leaderboard total, the best stars and the level unlocks. The
 * functions under test keep their state in what the caller passes, a settings store or an array,
 * so no scene is needed. Results are checked twice where it matters, as the returned value and as
 * what was left in the store or array.
 */
#include "hud/level_progress_book.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/settings_store.h"

namespace game {
namespace {

// GoogleTest builds a new fixture for every test, so each starts with a store of its own and no
// keys from another.
class LevelProgressBookTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::SettingsStore> prefs = engine::SettingsStore::in_memory();
};

// The first prompt needs 5 successes and each later one 8 more: 5, 13, 21, 29. The next would be
// 37, past the 30 played here.
TEST_F(LevelProgressBookTest, RateUsPromptComesOnTheFifthThenEveryEighthSuccess) {
    std::vector<int> prompts;
    for (int success = 1; success <= 30; ++success)
        if (LevelProgressBook::count_success_for_rate_us(*prefs)) prompts.push_back(success);
    EXPECT_EQ(prompts, (std::vector<int>{5, 13, 21, 29}));
}

TEST_F(LevelProgressBookTest, FirstSuccessStartsTheCountWithoutAPrompt) {
    EXPECT_FALSE(LevelProgressBook::count_success_for_rate_us(*prefs));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs->get_int("rate_check", -1), 0);
    EXPECT_EQ(prefs->get_int("rate_count"), 1);
    EXPECT_EQ(prefs->get_int("ratee_number"), 5);
}

// The count stands one short of the prompt, so a single counted success would bring it. With
// rate_check at 1 nothing is counted either, and rate_count stays at 4.
TEST_F(LevelProgressBookTest, APlayerWhoRatedIsNotAskedAgain) {
    prefs->set_int("rate_check", 1);
    prefs->set_int("rate_count", 4);
    prefs->set_int("ratee_number", 5);
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(LevelProgressBook::count_success_for_rate_us(*prefs));
    EXPECT_EQ(prefs->get_int("rate_count"), 4);
}

// The leaderboard total is the running sum of the wallet balances at each level end.
TEST_F(LevelProgressBookTest, LeaderboardTotalAddsUpTheBalances) {
    EXPECT_EQ(LevelProgressBook::add_to_leaderboard_total(*prefs, 5300), 5300);
    EXPECT_EQ(LevelProgressBook::add_to_leaderboard_total(*prefs, 5900), 11200);
    EXPECT_EQ(prefs->get_int("submit_score_key"), 11200);
}

// The caller names the lifetime key, so the hospitals can keep separate counters beside one
// wallet. 300 coins take the wallet from 5000 to 5300, which is returned, and the counter from 70
// to 370.
TEST_F(LevelProgressBookTest, LevelCoinsGoToTheWalletAndTheLifetimeCounter) {
    prefs->set_int("Total_money", 5000);
    prefs->set_int("Hospital2_Total_Earn_Coin", 70);
    EXPECT_EQ(LevelProgressBook::add_level_coins(*prefs, "Hospital2_Total_Earn_Coin", 300), 5300);
    EXPECT_EQ(prefs->get_int("Total_money"), 5300);
    EXPECT_EQ(prefs->get_int("Hospital2_Total_Earn_Coin"), 370);
}

// Level numbers start at 1, so level 7 lives at index 6. The result is true when the entry rose: a
// lower or equal count returns false and changes nothing.
TEST(LevelProgressBook, BestStarsOnlyRise) {
    std::array<int, 50> stars{};
    EXPECT_TRUE(LevelProgressBook::keep_best_stars(stars, 7, 2));
    EXPECT_FALSE(LevelProgressBook::keep_best_stars(stars, 7, 1));
    EXPECT_FALSE(LevelProgressBook::keep_best_stars(stars, 7, 2));
    EXPECT_EQ(stars[6], 2);
    EXPECT_TRUE(LevelProgressBook::keep_best_stars(stars, 7, 3));
    EXPECT_EQ(stars[6], 3);
    // Levels without an entry keep nothing.
    EXPECT_FALSE(LevelProgressBook::keep_best_stars(stars, 51, 3));
    EXPECT_FALSE(LevelProgressBook::keep_best_stars(stars, 0, 3));
}

// The finished level's number is also the index of the next level's entry: finishing 49 sets index
// 49, which is level 50. Finishing 50 would need index 50, past the end of the array, and is
// refused by the limit of 49.
TEST(LevelProgressBook, TheLastLevelUnlocksNothing) {
    std::array<bool, 50> unlocks{};
    EXPECT_TRUE(LevelProgressBook::unlock_next(unlocks, 49, 49));
    EXPECT_TRUE(unlocks[49]);
    EXPECT_FALSE(LevelProgressBook::unlock_next(unlocks, 50, 49));
    EXPECT_TRUE(LevelProgressBook::unlock_next(unlocks, 1, 49));
    EXPECT_TRUE(unlocks[1]);
    EXPECT_FALSE(unlocks[0]);
}

}  // namespace
}  // namespace game
