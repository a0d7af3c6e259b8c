// home_script: the home screen's component on "UI Root" of "home". For now it holds only the
// level progress that every scene shares and that outlives the home scene; the home screen
// itself (level map, prompts, daily bonus, settings) is built onto this class later.
//
// Progress covers levels 1 to 50 (index = level - 1); nothing keeps an entry for a level above
// 50. The two arrays are stored in the settings store under UNLOCK_KEY (a bool array) and
// STAR_KEY (an int array); the helpers below read and write those keys in one place.
#pragma once

#include <array>
#include <cstddef>

#include "engine/component.h"

namespace engine {
class SettingsStore;
}

namespace game {

class home_script : public engine::Component {
    WS_COMPONENT(home_script)
public:
    static constexpr std::size_t LEVEL_COUNT = 50;
    static constexpr int MAX_STARS = 3;
    static constexpr const char* UNLOCK_KEY = "mode1_level_unlock_key";
    static constexpr const char* STAR_KEY = "mode1_level_star_key";

    using UnlockArray = std::array<bool, LEVEL_COUNT>;
    using StarArray = std::array<int, LEVEL_COUNT>;

    // Level progress, one copy for the run.
    static inline int mode1_level_no = 1;           // the selected level, 1-based
    static inline UnlockArray mode1_level_unlock{};  // unlock flag per level
    static inline StarArray mode1_level_star_value{};  // best stars per level, 0 to 3

    static void declare(engine::TypeBuilder<home_script>& t);

    // The stored arrays, always 50 entries: a missing, shorter or unreadable array reads as
    // false / 0 for the entries it lacks.
    static UnlockArray read_unlocks(const engine::SettingsStore& store);
    static StarArray read_stars(const engine::SettingsStore& store);
    static void write_unlocks(engine::SettingsStore& store, const UnlockArray& unlocks);
    static void write_stars(engine::SettingsStore& store, const StarArray& stars);

    // The statics as the program starts (tests).
    static void reset_level_progress();
};

}  // namespace game
