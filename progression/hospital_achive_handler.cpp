/*
 * Counts the achievements with a tier ready to claim and passes claimed tiers on to game services.
 * Counters and stages live in the settings store and AchievementTable holds the rules for reading
 * them; Achivement_Done is the only state kept here. At start the missing keys are created first,
 * then the rows go by name through Google_Achivement_Unlock, which reports tier by tier through
 * unlock_tier. The single checks only add to the count, so a fresh total needs
 * Achivement_Ready_to_claim, which resets it first.
 */
#include "progression/hospital_achive_handler.h"

#include <algorithm>

#include "engine/settings_store.h"
#include "engine/world.h"
#include "platform/config.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "progression/achievement_table.h"
#include "shell/main_panel_plugin.h"

namespace game {

namespace {

// Table row of the coin achievement, the same row that Earn_coin checks; both must follow if the
// table is reordered.
constexpr std::size_t EARN_COIN = 0;

}  // namespace

void Hospital_Achive_handler::declare(engine::TypeBuilder<Hospital_Achive_handler>& t) {
    t.field("Achivement_Done", &Hospital_Achive_handler::Achivement_Done)
        .method("Earn_coin", &Hospital_Achive_handler::Earn_coin)
        .method("Served_Medicines", &Hospital_Achive_handler::Served_Medicines)
        .method("Cure_Patients", &Hospital_Achive_handler::Cure_Patients)
        .method("Lost_Patients", &Hospital_Achive_handler::Lost_Patients)
        .method("Unlock_Level", &Hospital_Achive_handler::Unlock_Level)
        .method("SKIN_Test", &Hospital_Achive_handler::SKIN_Test)
        .method("ECG_Test", &Hospital_Achive_handler::ECG_Test)
        .method("ECHO_Test", &Hospital_Achive_handler::ECHO_Test)
        .method("BP_Test", &Hospital_Achive_handler::BP_Test)
        .method("Serve_Attendant", &Hospital_Achive_handler::Serve_Attendant)
        .method("Achivement_Ready_to_claim", &Hospital_Achive_handler::Achivement_Ready_to_claim)
        .method("Google_Achivements_Unlock_Check", &Hospital_Achive_handler::Google_Achivements_Unlock_Check)
        .method("Google_Achivement_Unlock", &Hospital_Achive_handler::Google_Achivement_Unlock);
}

void Hospital_Achive_handler::start() {
    engine::SettingsStore& prefs = world().prefs();
    for (const AchievementRow& row : AchievementTable::rows()) {
        // Only missing keys are written, so progress saved by an earlier run survives.
        if (!prefs.has_key(std::string(row.counter_key))) prefs.set_int(std::string(row.counter_key), 0);
    }
    for (const AchievementRow& row : AchievementTable::rows()) {
        if (!prefs.has_key(std::string(row.stage_key))) prefs.set_int(std::string(row.stage_key), 0);
    }
    Google_Achivements_Unlock_Check();
}

// Adds at most one per call, and nothing remembers which rows were counted: two calls for the same
// ready row add two.
void Hospital_Achive_handler::check(std::size_t row) {
    const AchievementRow& r = AchievementTable::rows()[row];
    const engine::SettingsStore& prefs = world().prefs();
    if (AchievementTable::ready_to_claim(r, AchievementTable::stage(prefs, r), AchievementTable::counter(prefs, r))) {
        ++Achivement_Done;
    }
}

void Hospital_Achive_handler::Earn_coin() { check(0); }
void Hospital_Achive_handler::Served_Medicines() { check(1); }
void Hospital_Achive_handler::Cure_Patients() { check(2); }
void Hospital_Achive_handler::Lost_Patients() { check(3); }
void Hospital_Achive_handler::Unlock_Level() { check(4); }
void Hospital_Achive_handler::SKIN_Test() { check(5); }
void Hospital_Achive_handler::ECG_Test() { check(6); }
void Hospital_Achive_handler::ECHO_Test() { check(7); }
void Hospital_Achive_handler::BP_Test() { check(8); }
void Hospital_Achive_handler::Serve_Attendant() { check(9); }

void Hospital_Achive_handler::Achivement_Ready_to_claim() {
    Achivement_Done = 0;
    for (std::size_t row = 0; row < AchievementTable::COUNT; ++row) check(row);
}

void Hospital_Achive_handler::Google_Achivements_Unlock_Check() {
    for (const AchievementRow& row : AchievementTable::rows()) Google_Achivement_Unlock(std::string(row.name));
}

void Hospital_Achive_handler::Google_Achivement_Unlock(std::string achivement_name) {
    const auto index = AchievementTable::index_of(achivement_name);
    if (!index) return;
    const AchievementRow& row = AchievementTable::rows()[*index];
    const int stage = AchievementTable::stage(world().prefs(), row);
    // The stage is the number of tiers claimed, so at 0 there is nothing to report.
    if (stage <= 0) return;
    // Since start also comes through here, this call is repeated at each start for as long as the
    // coin stage stays at 1.
    if (*index == EARN_COIN && stage == 1) MainPanelPlugin::call(PLUGIN_UNLOCK_METHOD, PLUGIN_EARN_COIN_TEXT);
    // Reports all tiers up to the stage, not just the newest: stage 2 reports tiers 1 and 2. The
    // min keeps a larger stage from asking for tiers past the last.
    for (int tier = 1; tier <= std::min(stage, AchievementTable::TIERS); ++tier) unlock_tier(row, tier);
}

void Hospital_Achive_handler::unlock_tier(const AchievementRow& row, int tier) {
    const platform::Services& s = platform::services();
    // Without game services or settings the report is dropped, not queued; a later call covers it,
    // because each call goes over the claimed tiers again.
    if (!s.game_services || !s.config) return;
    const std::string name = AchievementTable::services_name(row, tier);
    for (const platform::AchievementDefinition& a : s.config->achievements) {
        if (a.name == name && !a.id.empty()) return s.game_services->unlock_achievement(a.id);
    }
}

WS_REGISTER_COMPONENT(Hospital_Achive_handler)

}  // namespace game
