// First-hospital levels under random taps on whatever the level lets a player tap (rooms,
// patients, counters, sofas, luggage, the dustbin, the cart slots, the cash desk): whatever the
// taps, the level comes to its result and every patient and companion leaves the building.
#include <gtest/gtest.h>

#include "first_hospital_level.h"

namespace {

using app::AutoPlayer;
using first_hospital::LevelRun;

struct SoakCase {
    int level;
    const char* covers;
};

// Each level's clock plus the time its last patients take to leave; a level that has not ended
// by then never will.
constexpr double LIMIT = 600 + 120;

class FirstHospitalRandomSoak : public ::testing::TestWithParam<SoakCase> {};

TEST_P(FirstHospitalRandomSoak, LevelEndsAndEveryoneLeaves) {
    const SoakCase c = GetParam();
    LevelRun run(c.level, 11, AutoPlayer::Policy::RandomTaps);
    ASSERT_TRUE(run.play(LIMIT)) << "level " << c.level << " (" << c.covers << ") never showed its result after "
                                 << run.bot().taps().size() << " taps";
    EXPECT_GT(run.bot().taps().size(), 100u) << "the taps reached the level";
    run.run(60);
    EXPECT_EQ(run.world().find_all_with_tag("customer").size(), 0u) << "level " << c.level;
    EXPECT_EQ(run.people_inside(), 0) << "level " << c.level << ": patients or companions still inside";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstHospitalRandomSoak,
                         ::testing::Values(SoakCase{3, "walk-ins, sofa patients and a couple"},
                                           SoakCase{19, "the X-ray room's first level"},
                                           SoakCase{21, "the soup machine"},
                                           SoakCase{25, "the first wheelchair patient"},
                                           SoakCase{80, "the last level, fifty patients"}),
                         [](const auto& info) { return "level" + std::to_string(info.param.level); });

}  // namespace
