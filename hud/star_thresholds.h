// StarThresholds: the coin marks of a level's one, two and three stars, and the stars a level's
// coin total earns. Up to level 10 the one-star mark is the level record's coin target; every
// other mark is a share of the level's maximum coins, and the shares rise at levels 11 and 21.
// A total below the one-star mark fails the level; a total equal to a mark earns it.
#pragma once

namespace game {

struct StarThresholds {
    int one_star = 0;
    int two_star = 0;
    int three_star = 0;

    // The marks of `level` from its record. Each share is taken in single precision and the
    // product truncated toward zero, so 0.95 of 1000 gives 950.
    static StarThresholds for_level(int level, int level_target, int max_money);

    // 0 (the level failed) to 3.
    int stars_for(int total) const;
    bool passed(int total) const { return total >= one_star; }
};

}  // namespace game
