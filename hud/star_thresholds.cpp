#include "hud/star_thresholds.h"

namespace game {

namespace {

// Levels up to these use the first, then the second band of shares; later levels the third.
constexpr int LAST_LEVEL_OF_FIRST_BAND = 10;
constexpr int LAST_LEVEL_OF_SECOND_BAND = 20;

int share_of(float share, int max_money) { return static_cast<int>(share * static_cast<float>(max_money)); }

}  // namespace

StarThresholds StarThresholds::for_level(int level, int level_target, int max_money) {
    if (level <= LAST_LEVEL_OF_FIRST_BAND) return {level_target, share_of(0.5f, max_money), share_of(0.7f, max_money)};
    if (level <= LAST_LEVEL_OF_SECOND_BAND)
        return {share_of(0.6f, max_money), share_of(0.8f, max_money), share_of(0.95f, max_money)};
    return {share_of(0.7f, max_money), share_of(0.9f, max_money), share_of(0.95f, max_money)};
}

int StarThresholds::stars_for(int total) const {
    if (total < one_star) return 0;
    if (total >= three_star) return 3;
    if (total >= two_star) return 2;
    return 1;
}

}  // namespace game
