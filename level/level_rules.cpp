/*
 * Maps one random draw onto a range of whole numbers, and works out a level's coin target.
 */
#include "level/level_rules.h"

#include <cmath>

namespace game {

int draw_whole_number(const UnitRandom& random, int lo, int hi) {
    if (hi <= lo) return lo;
    double r = random ? random() : 0.0;
    if (!(r >= 0.0)) r = 0.0;  // also catches NaN
    // The added 1 makes `hi` reachable: for 2 to 5 the span is 4, and a draw of 0.8 gives 2 + 3 =
    // 5.
    const double span = static_cast<double>(hi - lo) + 1.0;
    int j = lo + static_cast<int>(std::floor(r * span));
    // A draw of exactly 1.0 would land on hi + 1.
    return j > hi ? hi : j;
}

int coin_target(int level_no, int max_money) {
    if (level_no == 1) return 30;
    float factor = 0.8f;
    if (level_no >= 2 && level_no <= 10) {
        factor = 0.5f;
    } else if (level_no >= 11 && level_no <= 20) {
        factor = 0.6f;
    } else if (level_no >= 21 && level_no <= 50) {
        factor = 0.7f;
    }
    // Single precision on purpose: the published targets were computed this way.
    const float product = static_cast<float>(max_money) * factor;
    // Level 5 with 125 coins: 62.5 becomes 62.
    return static_cast<int>(product);
}

}  // namespace game
