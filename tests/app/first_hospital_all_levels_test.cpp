// All eighty first-hospital levels, played by the bot with three seeds and by random taps: too
// long for every test run, so they are left out of it (run them by hand, see bench/README.md).
// The bot plays as a player who has bought every upgrade (the later levels' star marks count on
// the upgraded rooms' bonuses and the counters' larger stock):
//
//   ./build/tests/tests_app --gtest_also_run_disabled_tests --gtest_filter='FirstHospitalAllLevels.*'
//
// Each prints one line per level and a summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "first_hospital_level.h"

namespace {

using app::AutoPlayer;
using first_hospital::LevelRun;

constexpr int LAST_LEVEL = 80;
constexpr double LIMIT = 600 + 120;
constexpr uint64_t SEEDS[] = {1, 2, 3};

TEST(FirstHospitalAllLevels, DISABLED_BotEarnsAStarOnEveryLevelWithThreeSeeds) {
    int runs = 0, starred = 0, fewest = 3;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        std::string line = "level " + std::to_string(level) + ":";
        for (uint64_t seed : SEEDS) {
            LevelRun run(level, seed, AutoPlayer::Policy::Smart, LevelRun::Upgrades::All);
            const bool ended = run.play(LIMIT);
            const int stars = run.stars();
            ++runs;
            if (ended && stars >= 1) ++starred;
            fewest = std::min(fewest, ended ? stars : 0);
            line += " seed " + std::to_string(seed) + (ended ? "" : " (no result)") + " " + std::to_string(stars) + "*";
            EXPECT_TRUE(ended) << "level " << level << " seed " << seed;
            EXPECT_GE(stars, 1) << "level " << level << " seed " << seed;
        }
        std::printf("%s\n", line.c_str());
    }
    std::printf("bot: %d of %d runs ended with at least one star; fewest stars %d\n", starred, runs, fewest);
}

TEST(FirstHospitalAllLevels, DISABLED_RandomTapsFinishEveryLevelWithEveryoneGone) {
    int finished = 0;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        LevelRun run(level, 1, AutoPlayer::Policy::RandomTaps);
        const bool ended = run.play(LIMIT);
        run.run(60);
        const int inside = run.people_inside();
        if (ended && inside == 0) ++finished;
        std::printf("level %d: %s, %zu taps, %d inside after a minute\n", level, ended ? "ended" : "no result",
                    run.bot().taps().size(), inside);
        EXPECT_TRUE(ended) << "level " << level;
        EXPECT_EQ(inside, 0) << "level " << level;
    }
    std::printf("random taps: %d of %d levels ended with everyone gone\n", finished, LAST_LEVEL);
}

}  // namespace
