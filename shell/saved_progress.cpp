/*
 * Moves progress between the settings store and the save file's content. Gathering and merging
 * both begin by recounting the unlocked levels, which also creates a missing unlock array and
 * refreshes the stored count, so even gathering writes to the store. Items are then walked by
 * their index in SAVE_ITEMS, which ties each position in the content to a settings key. Merging
 * treats level progress as a block that is taken or skipped by the unlock count, while the items
 * are judged one by one.
 */
#include "shell/saved_progress.h"

#include <algorithm>
#include <string>

#include "engine/settings_store.h"
#include "shell/home_script.h"

namespace game {

namespace {

// Leaves an existing key alone whatever its value, so running the defaults again does not reset
// progress.
void default_int(engine::SettingsStore& store, const std::string& key, int value) {
    if (!store.has_key(key)) store.set_int(key, value);
}

void default_ints(engine::SettingsStore& store, std::initializer_list<const char*> keys, int value) {
    for (const char* key : keys) default_int(store, key, value);
}

// Each suffix is joined to two prefixes, as in "Hospital2_Cure_Patients" and
// "Achivement_Cure_Patients". The spelling must match the keys in SAVE_ITEMS exactly; the order
// here is free.
constexpr const char* ACHIEVEMENT_SUFFIXES[] = {"Cure_Patients", "Served_Medicins", "Total_Earn_Coin",
                                                "Lost_Patients", "Unlock_Levels",   "ECHO_Test",
                                                "ECG_Test",      "SKIN_Test",       "BP_Test",
                                                "Serve_Attendant"};

void default_unlocks(engine::SettingsStore& store) {
    if (store.has_key(home_script::UNLOCK_KEY)) return;
    home_script::UnlockArray first_run{};
    first_run[0] = true;
    home_script::write_unlocks(store, first_run);
}

void default_stars(engine::SettingsStore& store) {
    if (!store.has_key(home_script::STAR_KEY)) home_script::write_stars(store, {});
}

}  // namespace

void SavedProgress::write_defaults(engine::SettingsStore& store) {
    // Starts at 0 although the default array has its first level unlocked; count_unlocks later
    // replaces it with the real count.
    default_int(store, UNLOCK_COUNT_KEY, 0);
    default_unlocks(store);
    default_stars(store);
    default_int(store, "Total_money", 5000);
    default_int(store, "Total_gem", 10);
    default_ints(store,
                 {"Hospital2Food1_upgrade", "Hospital2Food2_upgrade", "Hospital2Food3_upgrade", "Hospital2Food4_upgrade",
                  "Hospital2Food5_upgrade", "Hospital2room1_upgrade", "Hospital2room2_upgrade", "Hospital2room3_upgrade",
                  "Hospital2room4_upgrade", "Hospital2carpet_upgrade", "Hospital2entry_floor_upgrade",
                  "Hospital2reception_upgrade", "Hospital2sofa_upgrade", "Hospital2player_upgrade"},
                 1);
    default_ints(store, {"isHospitalTutorial", "isHospitalUpgradeTutorial"}, 1);
    // This key has no entry in SAVE_ITEMS, so the save file neither carries nor changes it.
    default_int(store, "Hospital2room11_buy", 1);
    default_ints(store, {"Hospital2room12_buy", "Hospital2room16_buy", "Hospital2room17_buy"}, 0);
    default_ints(store, {"Hospital2room12_ready_tobuy", "Hospital2room16_ready_tobuy", "Hospital2room17_ready_tobuy"}, 0);
    for (const char* suffix : ACHIEVEMENT_SUFFIXES) default_int(store, std::string("Hospital2_") + suffix, 0);
    for (const char* suffix : ACHIEVEMENT_SUFFIXES) default_int(store, std::string("Achivement_") + suffix, 0);
    default_ints(store, {"isHome_tuto", "is_tuto_Level_1", "is_tuto_Level_5", "is_tuto_Level_6", "is_tuto_Level_21"}, 1);
    default_ints(store,
                 {"Hospital2room1_medicine_upgrade", "Hospital2room2_medicine_upgrade", "Hospital2room3_medicine_upgrade",
                  "Hospital2room4_medicine_upgrade"},
                 1);
    default_int(store, LOAD_FROM_SERVER_KEY, 1);
}

int SavedProgress::count_unlocks(engine::SettingsStore& store) {
    store.set_int(UNLOCK_COUNT_KEY, 0);
    // Must come before the read, so that a new store counts its one unlocked level and gives 1.
    default_unlocks(store);
    auto unlocks = home_script::read_unlocks(store);
    int count = static_cast<int>(std::count(unlocks.begin(), unlocks.end(), true));
    store.set_int(UNLOCK_COUNT_KEY, count);
    return count;
}

SaveFileContent SavedProgress::gather(engine::SettingsStore& store) {
    SaveFileContent content;
    // Comes before the unlocks are read, because the recount also writes their default array when
    // it is missing.
    content.unlock_count = count_unlocks(store);
    default_stars(store);
    content.unlocks = home_script::read_unlocks(store);
    content.stars = home_script::read_stars(store);
    for (size_t i = 0; i < SAVE_ITEM_COUNT; ++i) {
        const SaveItem& item = SAVE_ITEMS[i];
        if (item.rule == SaveItemRule::Never) continue;  // reserved: always written 0
        int value = store.get_int(std::string(item.key));
        // Any nonzero flag becomes 1, the form reading a file produces, so a content compares
        // equal after being written and read back.
        content.items[i] = item.type == SaveItemType::Bool ? (value != 0 ? 1 : 0) : value;
    }
    return content;
}

bool SavedProgress::merge(engine::SettingsStore& store, const SaveFileContent& save) {
    int stored_count = count_unlocks(store);
    // Compares the count line of the save, not a recount of its flags. With 3 levels stored, a
    // save counting 2 leaves unlocks and stars untouched, while one counting 3 is merged.
    bool levels_taken = save.unlock_count >= stored_count;
    if (levels_taken) {
        auto unlocks = home_script::read_unlocks(store);
        auto stars = home_script::read_stars(store);
        // Indexes the save's 50-entry arrays too, so home_script::LEVEL_COUNT must not exceed 50.
        // Stars of 3 stored and 1 saved stay 3.
        for (size_t i = 0; i < home_script::LEVEL_COUNT; ++i) {
            unlocks[i] = unlocks[i] || save.unlocks[i];
            stars[i] = std::max(stars[i], save.stars[i]);
        }
        home_script::write_unlocks(store, unlocks);
        home_script::write_stars(store, stars);
    }
    // Runs even when the levels were skipped, so an older save can still raise a counter or finish
    // a tutorial.
    for (size_t i = 0; i < SAVE_ITEM_COUNT; ++i) {
        const SaveItem& item = SAVE_ITEMS[i];
        std::string key(item.key);
        int value = save.items[i];
        switch (item.rule) {
            case SaveItemRule::NotBelow:
                if (value >= store.get_int(key)) store.set_int(key, value);
                break;
            case SaveItemRule::WhenFalse:
                // A tutorial flag of 1 means still to be played, so only a saved 0 is copied; a
                // saved 1 cannot restart a finished tutorial.
                if (value == 0) store.set_int(key, 0);
                break;
            case SaveItemRule::WhenTrue:
                if (value != 0) store.set_int(key, 1);
                break;
            case SaveItemRule::Never:
                break;
        }
    }
    return levels_taken;
}

}  // namespace game
