/*
 * Picks the level to open from plain values in one overload, while the other reads those values
 * from the store and passes them on.
 */
#include "shell/first_hospital_entry.h"

#include <array>

#include "engine/encodings.h"
#include "engine/settings_store.h"
#include "hud/hospital_ui_manager.h"
#include "hud/level_ui_traits.h"

namespace game {

int FirstHospitalEntry::next_level(std::optional<int> stored_current, std::span<const bool> unlocks) {
    // Level n sits at index n - 1. Levels past the end of a short array count as closed.
    const auto open = [&](int level) {
        return level == 1 || (level - 1 < static_cast<int>(unlocks.size()) && unlocks[level - 1]);
    };
    if (stored_current && *stored_current >= 1 && *stored_current <= HospitalUiTraits::LAST_LEVEL &&
        open(*stored_current))
        return *stored_current;
    // Searching downwards makes the first hit the highest open level.
    for (int level = HospitalUiTraits::LAST_LEVEL; level > 1; --level)
        if (open(level)) return level;
    return 1;
}

int FirstHospitalEntry::next_level(const engine::SettingsStore& store) {
    std::optional<int> stored;
    if (store.has_key(HospitalUiTraits::CURRENT_LEVEL_KEY)) stored = store.get_int(HospitalUiTraits::CURRENT_LEVEL_KEY);
    // Starts all false, so a short stored array leaves the later levels closed and extra entries
    // are dropped.
    std::array<bool, HospitalUiTraits::LAST_LEVEL> open{};
    if (auto decoded = engine::decode_bool_array(store.get_string(Hospital_UIManager::UNLOCK_KEY)))
        for (std::size_t i = 0; i < decoded->size() && i < open.size(); ++i) open[i] = (*decoded)[i];
    return next_level(stored, open);
}

}  // namespace game
