#include "shell/daily_bonus_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace game {
namespace {

TEST(DailyBonusStreak, DayOfferedAfterGap) {
    struct Case { int stored; long long days; int offered; };
    const Case cases[] = {
        {1, 1, 2},    // the day after the first visit offers day 2
        {15, 1, 1},   // after the last day the streak starts again
        {7, 3, 1},    // a missed day restarts the streak
        {14, 2, 1},
        {5, 0, 0},    // same calendar day: nothing
        {5, -4, 0},   // clock set back: nothing
        {0, 1, 1},    // a damaged stored day does not index past the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(next_bonus_day(c.stored, c.days), c.offered) << c.stored << " after " << c.days;
}

TEST(DailyBonusStreak, RewardsOfChosenDays) {
    EXPECT_EQ(daily_reward(2).amount, 100);
    EXPECT_EQ(daily_reward(2).kind, BonusKind::coins);
    EXPECT_EQ(daily_reward(7).amount, 11);
    EXPECT_EQ(daily_reward(7).kind, BonusKind::gems);
    EXPECT_EQ(daily_reward(15).amount, 20);
    std::vector<int> gem_days;
    for (int d = 1; d <= DAILY_BONUS_DAYS; ++d)
        if (daily_reward(d).kind == BonusKind::gems) gem_days.push_back(d);
    EXPECT_EQ(gem_days, (std::vector<int>{4, 7, 11, 14, 15}));
}

TEST(DailyBonusStreak, SlotsSkipOfferedDay) {
    std::vector<int> days;
    for (int s = 1; s <= DAILY_BONUS_DAYS - 1; ++s) days.push_back(slot_day(s, 5));
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(slot_day(14, 15), 14);
    EXPECT_EQ(slot_day(1, 1), 2);
}

}  // namespace
}  // namespace game
