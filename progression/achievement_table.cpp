/*
 * Holds the constant achievement table and the rules that read it. A row is found by its screen
 * name or by a game-services name; its stage and counter then come from the settings store and are
 * compared with the row's targets. The functions only read the store and keep no state of their
 * own.
 */
#include "progression/achievement_table.h"

#include "engine/settings_store.h"

namespace game {

namespace {

// A row's position is the index both lookups return, and MATCH_ORDER and the achievement texts
// rely on the same positions. The keys name saved progress, so respelling one would cut players
// off from what is stored under it.
constexpr std::array<AchievementRow, AchievementTable::COUNT> ROWS = {{
    {"Earn Coin", "Hospital2_Total_Earn_Coin", "Achivement_Total_Earn_Coin", {1000, 10000, 100000}, "Earn Coins"},
    {"Served Medicin", "Hospital2_Served_Medicins", "Achivement_Served_Medicins", {1500, 5000, 10000}, "Serve Medicine"},
    {"Cure Patients", "Hospital2_Cure_Patients", "Achivement_Cure_Patients", {500, 5000, 10000}, "Cure Patients"},
    {"Lost Patients", "Hospital2_Lost_Patients", "Achivement_Lost_Patients", {500, 1000, 10000}, "Lost Patients"},
    // 20 x stage + 5.
    {"Unlock Levels", "Hospital2_Unlock_Levels", "Achivement_Unlock_Levels", {5, 25, 45}, "Unlock Levels"},
    {"Dermatology Test", "Hospital2_SKIN_Test", "Achivement_SKIN_Test", {15, 100, 1000}, "Dermatology Test"},
    {"ECG Test", "Hospital2_ECG_Test", "Achivement_ECG_Test", {10, 80, 800}, "ECG Test"},
    {"Cardiology Test", "Hospital2_ECHO_Test", "Achivement_ECHO_Test", {5, 50, 500}, "Cardiology Test"},
    {"BP Test", "Hospital2_BP_Test", "Achivement_BP_Test", {5, 50, 500}, "BP Check"},
    {"Serve Attendant", "Hospital2_Serve_Attendant", "Achivement_Serve_Attendant", {50, 250, 500}, "Serve Attandant"},
}};

// The order in which a game-services name is matched against the name parts, by row.
constexpr std::array<std::size_t, AchievementTable::COUNT> MATCH_ORDER = {4, 0, 1, 3, 2, 7, 5, 6, 8, 9};

constexpr std::array<int, AchievementTable::TIERS> REWARDS = {2, 3, 5};
constexpr std::array<std::string_view, AchievementTable::TIERS> ROMAN = {"I", "II", "III"};

}  // namespace

const std::array<AchievementRow, AchievementTable::COUNT>& AchievementTable::rows() { return ROWS; }

std::optional<std::size_t> AchievementTable::index_of(std::string_view row_name) {
    for (std::size_t i = 0; i < ROWS.size(); ++i) {
        if (ROWS[i].name == row_name) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> AchievementTable::row_of_services_name(std::string_view services_name) {
    // The first hit wins, so the order decides for a name that holds two parts. "Earn Coins II"
    // fails on row 4 and matches row 0.
    for (std::size_t i : MATCH_ORDER) {
        if (services_name.find(ROWS[i].services_part) != std::string_view::npos) return i;
    }
    return std::nullopt;
}

int AchievementTable::target(const AchievementRow& row, int stage) {
    // Clamped to a valid tier: stage 3 of the coin row reads index 2 and still shows 100000.
    const int tier = stage < 0 ? 0 : (stage >= TIERS ? TIERS - 1 : stage);
    return row.targets[static_cast<std::size_t>(tier)];
}

int AchievementTable::reward(int stage) {
    // Not clamped as in target, or a completed row would go on paying 5.
    if (stage < 0 || stage >= TIERS) return 0;
    return REWARDS[static_cast<std::size_t>(stage)];
}

bool AchievementTable::ready_to_claim(const AchievementRow& row, int stage, int counter) {
    // The range test is needed because target clamps: without it, a coin row at stage 3 with
    // 100000 coins would be ready again.
    return stage >= 0 && stage < TIERS && counter >= target(row, stage);
}

int AchievementTable::stage(const engine::SettingsStore& prefs, const AchievementRow& row) {
    return prefs.get_int(std::string(row.stage_key));
}

int AchievementTable::counter(const engine::SettingsStore& prefs, const AchievementRow& row) {
    return prefs.get_int(std::string(row.counter_key));
}

// Tiers count from 1 here, while stages count from 0: tier 2 reads ROMAN[1]. The caller must keep
// `tier` within 1 to 3, as the index is not checked.
std::string AchievementTable::services_name(const AchievementRow& row, int tier) {
    return std::string(row.services_part) + " " + std::string(ROMAN[static_cast<std::size_t>(tier - 1)]);
}

}  // namespace game
