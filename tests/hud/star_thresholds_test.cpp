#include "hud/star_thresholds.h"

#include <gtest/gtest.h>

namespace game {
namespace {

struct MarksCase {
    int level;
    int one, two, three;
};

// A record of target 300 and maximum 1000 in each band of levels.
TEST(StarThresholds, MarksFollowTheLevelBand) {
    const MarksCase cases[] = {
        {1, 300, 500, 700}, {10, 300, 500, 700}, {11, 600, 800, 950},
        {20, 600, 800, 950}, {21, 700, 900, 950}, {50, 700, 900, 950},
    };
    for (const MarksCase& c : cases) {
        const StarThresholds marks = StarThresholds::for_level(c.level, 300, 1000);
        EXPECT_EQ(marks.one_star, c.one) << "level " << c.level;
        EXPECT_EQ(marks.two_star, c.two) << "level " << c.level;
        EXPECT_EQ(marks.three_star, c.three) << "level " << c.level;
    }
}

// Shares are taken in single precision and truncated: 0.95 of 1000 is 950 (not 949, as a
// product in double precision would truncate to), and 0.7 of 999 is 699.
TEST(StarThresholds, SharesAreTruncatedSinglePrecisionProducts) {
    EXPECT_EQ(StarThresholds::for_level(15, 0, 1000).three_star, 950);
    EXPECT_EQ(StarThresholds::for_level(5, 0, 999).three_star, 699);
    EXPECT_EQ(StarThresholds::for_level(5, 0, 999).two_star, 499);
    EXPECT_EQ(StarThresholds::for_level(25, 0, 1234).two_star, 1110);
}

TEST(StarThresholds, ATotalEqualToAMarkEarnsIt) {
    const StarThresholds marks = StarThresholds::for_level(11, 300, 1000);  // 600, 800, 950
    const std::pair<int, int> cases[] = {{0, 0}, {599, 0}, {600, 1}, {799, 1}, {800, 2}, {949, 2}, {950, 3}, {5000, 3}};
    for (auto [total, stars] : cases) {
        EXPECT_EQ(marks.stars_for(total), stars) << "total " << total;
        EXPECT_EQ(marks.passed(total), stars > 0) << "total " << total;
    }
}

}  // namespace
}  // namespace game
