// SavedProgress: what the save file holds, as the settings store keeps it. It writes the
// first-run defaults of the saved keys, gathers the store into a SaveFileContent for writing,
// and merges a content that was read back into the store so that progress never goes back.
// It works on a settings store alone (no files, no world).
#pragma once

#include "shell/save_file_format.h"

namespace engine {
class SettingsStore;
}

namespace game {

class SavedProgress {
public:
    static constexpr const char* UNLOCK_COUNT_KEY = "totalLevelsUnlock_counting";
    // True while a cloud load is still wanted; a new installation starts with it true.
    static constexpr const char* LOAD_FROM_SERVER_KEY = "isLoadFromServer";

    // Writes each saved key's default when the key is missing: the wallet (5000 coins, 10 gems),
    // item, room and medicine levels 1, the tutorial flags true, room 11 bought and the other
    // rooms neither bought nor offered, achievement counters and stages 0, the level arrays with
    // only level 1 unlocked, and "isLoadFromServer" true.
    static void write_defaults(engine::SettingsStore& store);

    // Counts the unlocked levels (writing the default array first when it is missing) and
    // stores the count under UNLOCK_COUNT_KEY.
    static int count_unlocks(engine::SettingsStore& store);

    // The store as the save file writes it (the level arrays' defaults written when missing).
    static SaveFileContent gather(engine::SettingsStore& store);

    // Takes a save into the store:
    // - level progress only when the save has at least as many unlocked levels as the store,
    //   and then level by level: unlocked when either side is, the larger star count;
    // - each item value by its rule in SAVE_ITEMS.
    // Returns whether the level progress was taken.
    static bool merge(engine::SettingsStore& store, const SaveFileContent& save);
};

}  // namespace game
