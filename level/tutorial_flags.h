// The tutorial flags a level reads. The start-up writes them true on the first run and the
// tutorial steps clear them; here they get one name each and the combinations the level's
// components test.
#pragma once

#include <string_view>

#include "engine/settings_store.h"
#include "shell/tarvex_engine.h"

namespace game {

class TutorialFlags {
public:
    static constexpr const char* IS_HOSPITAL_TUTORIAL = FIRST_RUN_TUTORIAL_KEYS[0];
    static constexpr const char* IS_TUTO_LEVEL_1 = FIRST_RUN_TUTORIAL_KEYS[2];
    static constexpr const char* IS_TUTO_LEVEL_21 = FIRST_RUN_TUTORIAL_KEYS[5];
    // The first hospital's VIP panel is still to come (missing counts as set); ours, as the
    // first run writes no such flag.
    static constexpr const char* IS_TUTO_VIP_ROOM = "is_tuto_vipRoom";

    // "isHospitalTutorial" is set. (Components ask every frame: the store keeps the flags'
    // values as they are written, so a question is no lookup by name.)
    static bool hospital_tutorial(const engine::SettingsStore& prefs) { return prefs.kept_int(IS_HOSPITAL_TUTORIAL) == 1; }
    // "is_tuto_Level_1" is set.
    static bool level_1_tutorial(const engine::SettingsStore& prefs) { return prefs.kept_int(IS_TUTO_LEVEL_1) == 1; }
    // The first level's tutorial: "isHospitalTutorial" and "is_tuto_Level_1" are both set.
    static bool first_level_tutorial(const engine::SettingsStore& prefs) {
        return hospital_tutorial(prefs) && level_1_tutorial(prefs);
    }
    // Either flag is set: the patience bars stand where they are.
    static bool holds_bars(const engine::SettingsStore& prefs) {
        return hospital_tutorial(prefs) || level_1_tutorial(prefs);
    }
    // The first hospital's VIP panel is due: the hospital's tutorial runs, the first level's
    // tutorial is over and the panel has not shown yet.
    static bool vip_tutorial(const engine::SettingsStore& prefs) {
        return hospital_tutorial(prefs) && !level_1_tutorial(prefs) && prefs.kept_int(IS_TUTO_VIP_ROOM, 1) == 1;
    }
    // The first hospital's soup tutorial flags: "isHospitalTutorial" and "is_tuto_Level_21".
    static bool soup_tutorial(const engine::SettingsStore& prefs) {
        return hospital_tutorial(prefs) && prefs.kept_int(IS_TUTO_LEVEL_21) == 1;
    }
};

static_assert(std::string_view(TutorialFlags::IS_HOSPITAL_TUTORIAL) == "isHospitalTutorial");
static_assert(std::string_view(TutorialFlags::IS_TUTO_LEVEL_1) == "is_tuto_Level_1");
static_assert(std::string_view(TutorialFlags::IS_TUTO_LEVEL_21) == "is_tuto_Level_21");

}  // namespace game
