// FirstHospitalEntry: the home screen's way into the first hospital. Its levels are played one
// after the other from its own upgrade screen "lunvek_store"; the home screen's button for it
// opens that screen at the level the first hospital offers next. That level is found from the
// first hospital's own progress: the current level its result buttons store
// ("current_level_mode3") and its own unlock array, never the second hospital's.
#pragma once

#include <optional>
#include <span>

namespace engine {
class SettingsStore;
}

namespace game {

class FirstHospitalEntry {
public:
    // The level the entry opens: the stored current level when it is one of the first
    // hospital's levels and open (level 1 always is); else the highest open level; else 1.
    static int next_level(std::optional<int> stored_current, std::span<const bool> unlocks);
    // The same, read from the store; a missing or unreadable unlock array counts as nothing open.
    static int next_level(const engine::SettingsStore& store);
};

}  // namespace game
