// The home screen's daily bonus streak: the fifteen rewards, which day a
// visit offers after a gap of some calendar days, and how the panel's
// fourteen slots list the days other than the one offered. Pure values so
// the streak rules can be checked without a scene.
#pragma once

#include <array>

namespace game {

enum class BonusKind { gems = 1, coins = 2 };

struct DailyReward {
    int amount;
    BonusKind kind;
};

constexpr int DAILY_BONUS_DAYS = 15;

constexpr std::array<DailyReward, DAILY_BONUS_DAYS> DAILY_REWARDS{{
    {50, BonusKind::coins}, {100, BonusKind::coins}, {200, BonusKind::coins},
    {5, BonusKind::gems},   {50, BonusKind::coins},  {100, BonusKind::coins},
    {11, BonusKind::gems},  {50, BonusKind::coins},  {100, BonusKind::coins},
    {200, BonusKind::coins}, {5, BonusKind::gems},   {50, BonusKind::coins},
    {100, BonusKind::coins}, {11, BonusKind::gems},  {20, BonusKind::gems},
}};

// Reward of a streak day, 1 to DAILY_BONUS_DAYS.
constexpr DailyReward daily_reward(int day) { return DAILY_REWARDS[static_cast<std::size_t>(day - 1)]; }

// Day to offer when `days` whole calendar days have passed since the last
// offer of `stored_day`; 0 means nothing is offered (same day or clock set back).
constexpr int next_bonus_day(int stored_day, long long days) {
    if (days <= 0) return 0;
    if (days >= 2) return 1;
    return stored_day >= DAILY_BONUS_DAYS || stored_day < 1 ? 1 : stored_day + 1;
}

// Day listed in panel slot `slot` (1 to 14) when `offered` is on offer:
// the other days in order, skipping the offered one.
constexpr int slot_day(int slot, int offered) { return slot < offered ? slot : slot + 1; }

}  // namespace game
