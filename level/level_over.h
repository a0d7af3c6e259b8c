// LevelOver: whether the running level has ended, as the room interior's stations ask before
// taking a tap. The in-level screen owns the answer (its static `is_game_over`, set at the
// level's end) and points `flag` at it; without a screen the level never reads as over.
#pragma once

namespace game {

class LevelOver {
public:
    static inline const bool* flag = nullptr;

    static bool is_game_over() { return flag && *flag; }
};

}  // namespace game
