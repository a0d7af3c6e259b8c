// The points where the two hospitals' in-level screens differ, one traits record per hospital.
// LevelUiManager and LevelResults read them; Hospital2_UIManager and Hospital_UIManager are
// the screens built on them. The few operations below are defined with each screen.
#pragma once

#include <array>
#include <span>

#include "hud/in_level_texts.h"

namespace engine {
class SettingsStore;
}

namespace game {

class Hospital2_customer_manager;
class Hospital2_level_manager;
class Hospital_customer_manager;
class Hospital_Level_manager_lunvek;

struct Hospital2UiTraits {
    using CustomerManager = Hospital2_customer_manager;
    using LevelManager = Hospital2_level_manager;

    // Settings prefix of the stations' buy flags (prefix + object name + "_buy").
    static constexpr const char* PREFIX = "Hospital2";
    // Components on "Player", found by type name: the play-state record, which holds the
    // level's coin total, and the nurse walker; the level end switches both off.
    static constexpr const char* PLAYER_RECORD_TYPE = "Hospital2_player";
    static constexpr const char* NURSE_WALKER_TYPE = "Hospital2_wayPointMover";
    // The buy flags of the `foodCounter` entries, in entry order.
    static constexpr std::array<const char*, 5> FOOD_COUNTER_FLAGS = {
        "Hospital2food5_buy", "Hospital2food1_buy", "Hospital2food2_buy", "Hospital2food4_buy", "Hospital2food3_buy"};
    // Leading entries of `all_collider_go` that come back on only when bought.
    static constexpr int BUY_FLAG_STATIONS = 4;
    // The clock runs during the first level's tutorial.
    static constexpr bool CLOCK_IN_TUTORIAL = false;
    // The last eleven seconds and the time-out ask for their sounds.
    static constexpr bool CLOCK_SOUNDS = true;
    // The start-up's extra seconds for the next level join the level's time.
    static constexpr bool TAKES_EXTRA_LEVEL_TIME = true;
    // Where a successful level asks for a save: at the all-done end, at the result panel (which
    // asks on a failed level too).
    static constexpr bool SAVES_AT_ALL_DONE_END = false;
    static constexpr bool SAVES_AT_RESULT_PANEL = true;
    // The result buttons ask for their click sounds.
    static constexpr bool BUTTON_SOUNDS = true;
    // The leaderboard is reached through the Android plug-in, and only when signed in.
    static constexpr bool LEADERBOARD_THROUGH_PLUGIN = false;
    static constexpr const char* LIFETIME_COINS_KEY = "Hospital2_Total_Earn_Coin";
    // The last level; the one before it is the last that unlocks a next level.
    static constexpr int LAST_LEVEL = 50;
    static constexpr const char* CURRENT_LEVEL_KEY = "current_level_mode1";
    // The upgrade screen the result buttons go back to.
    static constexpr const char* STORE_SCENE = "Hospital_Mode2_Store";
    // The call-outs the first level's tutorial writes in the player's language.
    static std::span<const InLevelTexts::TutorialRow> tutorial_texts() { return InLevelTexts::hospital2_tutorial(); }

    // This hospital's best stars and unlocks (index = level - 1) and their saving.
    static std::span<int> best_stars();
    static std::span<bool> unlocks();
    static void save_best_stars(engine::SettingsStore& prefs);
    static void save_unlocks(engine::SettingsStore& prefs);
    // Reads the stored arrays where the screen keeps its own copy (the home screen keeps this
    // hospital's).
    static void load_progress(const engine::SettingsStore& prefs);
};

struct HospitalUiTraits {
    using CustomerManager = Hospital_customer_manager;
    using LevelManager = Hospital_Level_manager_lunvek;

    static constexpr const char* PREFIX = "Hospital";
    static constexpr const char* PLAYER_RECORD_TYPE = "Hospital_player";
    static constexpr const char* NURSE_WALKER_TYPE = "Hospital_wayPointMover";
    static constexpr std::array<const char*, 4> FOOD_COUNTER_FLAGS = {"Hospitalfood1_buy", "Hospitalfood2_buy",
                                                                      "Hospitalfood3_buy", "Hospitalfood4_buy"};
    static constexpr int BUY_FLAG_STATIONS = 6;
    static constexpr bool CLOCK_IN_TUTORIAL = true;
    static constexpr bool CLOCK_SOUNDS = false;
    static constexpr bool TAKES_EXTRA_LEVEL_TIME = false;
    static constexpr bool SAVES_AT_ALL_DONE_END = true;
    static constexpr bool SAVES_AT_RESULT_PANEL = false;
    static constexpr bool BUTTON_SOUNDS = false;
    static constexpr bool LEADERBOARD_THROUGH_PLUGIN = true;
    static constexpr const char* LIFETIME_COINS_KEY = "Hospital_Total_Earn_Coin";
    static constexpr int LAST_LEVEL = 80;
    static constexpr const char* CURRENT_LEVEL_KEY = "current_level_mode3";
    static constexpr const char* STORE_SCENE = "lunvek_store";
    static std::span<const InLevelTexts::TutorialRow> tutorial_texts() { return InLevelTexts::hospital_tutorial(); }

    static std::span<int> best_stars();
    static std::span<bool> unlocks();
    static void save_best_stars(engine::SettingsStore& prefs);
    static void save_unlocks(engine::SettingsStore& prefs);
    static void load_progress(const engine::SettingsStore& prefs);
};

}  // namespace game
