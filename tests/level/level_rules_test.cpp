/*
 * Exercises the level rules on their own, with no world or scene, by giving them inputs whose
 * results can be worked out by hand. The shuffle tests replace chance with a ScriptedRandom, whose
 * source goes into shuffle_pool and whose counter then tells how many draws were used. The other
 * tests pass fixed values directly and concentrate on the edges: both ends of a range, an empty
 * pool, the levels where a factor changes, and malformed text.
 */
#include "level/level_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace game {
namespace {

// Answers the given draws in turn and counts how many were taken.
struct ScriptedRandom {
    std::vector<double> draws;
    std::size_t taken = 0;
    // The returned function points back to this object, which must therefore outlive it. The
    // modulo repeats the draws when they run out, so the list must hold at least one.
    UnitRandom source() {
        return [this] { return draws.at(taken++ % draws.size()); };
    }
};

TEST(ShufflePool, SwapsEachIndexWithADrawnLaterOneAndDrawsOncePerIndexButTheLast) {
    std::deque<std::string> pool = {"a", "b", "c", "d"};
    // The picks fit j = i + floor(draw x (4 - i)): 0.99 x 4 gives offset 3, 0.0 gives offset 0,
    // and 0.5 x 2 gives offset 1.
    ScriptedRandom random{{0.99, 0.0, 0.5}};
    shuffle_pool(pool, random.source());
    // i=0 takes j=3, i=1 keeps its entry, i=2 takes j=3.
    EXPECT_EQ(pool, (std::deque<std::string>{"d", "b", "a", "c"}));
    EXPECT_EQ(random.taken, 3u);
}

TEST(ShufflePool, PoolsOfFewerThanTwoEntriesDrawNothing) {
    ScriptedRandom random{{0.5}};
    std::deque<int> empty;
    std::deque<int> one = {7};
    shuffle_pool(empty, random.source());
    shuffle_pool(one, random.source());
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::deque<int>{7});
    EXPECT_EQ(random.taken, 0u);
}

TEST(ShufflePool, ADrawOutsideTheUnitRangeStillPicksAnEntryOfThePool) {
    // NaN is in the list because every ordered comparison with it is false, so a simple range
    // check can let it through.
    for (double bad : {1.0, 7.5, -0.25, std::numeric_limits<double>::quiet_NaN()}) {
        std::deque<int> pool = {1, 2, 3};
        ScriptedRandom random{{bad}};
        shuffle_pool(pool, random.source());
        // Which order comes out is left open; sorting shows only that no entry was lost or
        // doubled.
        std::array<int, 3> sorted = {pool[0], pool[1], pool[2]};
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::array<int, 3>{1, 2, 3})) << "draw " << bad;
    }
}

TEST(DrawWholeNumber, CoversBothEndsOfTheRange) {
    EXPECT_EQ(draw_whole_number([] { return 0.0; }, 3, 4), 3);
    EXPECT_EQ(draw_whole_number([] { return 0.4999; }, 3, 4), 3);
    // Two values share the unit range equally, so 0.5 is the first draw that gives 4.
    EXPECT_EQ(draw_whole_number([] { return 0.5; }, 3, 4), 4);
    EXPECT_EQ(draw_whole_number([] { return 0.9999; }, 3, 4), 4);
    EXPECT_EQ(draw_whole_number([] { return 0.7; }, 5, 5), 5);
}

TEST(TakeFront, GivesTheFrontOnceAndNothingFromAnEmptyPool) {
    std::deque<std::string> pool = {"Food3"};
    EXPECT_EQ(take_front(pool), std::optional<std::string>("Food3"));
    EXPECT_EQ(take_front(pool), std::nullopt);
    EXPECT_TRUE(pool.empty());
}

TEST(CoinTarget, FactorChangesAtLevels2_11_21And51) {
    struct Case {
        int level, max_money, target;
    };
    // Fractions are dropped: level 2 gives 165 x 0.5 = 82.5, so 82, and level 11 gives 331 x 0.6 =
    // 198.6, so 198. Level 81 keeps the factor 0.8 of level 51.
    const Case cases[] = {
        {1, 206, 30},    {2, 165, 82},   {10, 295, 147},   {11, 331, 198}, {20, 601, 360},
        {21, 656, 459},  {50, 1981, 1386}, {51, 2635, 2108}, {80, 5800, 4640}, {0, 0, 0}, {81, 100, 80},
    };
    for (const Case& c : cases) EXPECT_EQ(coin_target(c.level, c.max_money), c.target) << "level " << c.level;
}

TEST(ParseCounts, AcceptsExactlyTheExpectedNumberOfCounts) {
    std::array<int, 3> out{};
    EXPECT_TRUE(parse_counts("1_0_12", '_', out));
    EXPECT_EQ(out, (std::array<int, 3>{1, 0, 12}));
    // Besides wrong counts, the list has empty fields at the start, middle and end, a letter,
    // another separator and a minus sign.
    for (const char* bad : {"", "1_2", "1_2_3_4", "1__2", "1_2_", "_1_2", "1_a_2", "1/2/3", "1_-2_3"}) {
        EXPECT_FALSE(parse_counts(bad, '_', out)) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace game
