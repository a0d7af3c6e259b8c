// Hospital_UIManager: the first hospital's in-level screen on "UI Root" of "lunvek_gameplay"
// (the level's start, clock, ends and result screens: LevelUiManager and LevelResults). Its
// own parts: after a payment the coin counter shows the level's total at once and a coin
// effect plays at the cash desk; and the first hospital's level progress (best stars and
// unlocks of its 80 levels), which it keeps apart from the second hospital's under its own keys
// and reads back when a level starts.
#pragma once

#include <array>
#include <string>

#include "hud/level_ui_manager.h"

namespace game {

class Hospital_UIManager : public LevelUiManager<HospitalUiTraits> {
    WS_COMPONENT(Hospital_UIManager)
public:
    static constexpr std::size_t LEVEL_COUNT = HospitalUiTraits::LAST_LEVEL;
    static constexpr const char* STAR_KEY = "mode3_level_star_key";
    static constexpr const char* UNLOCK_KEY = "mode3_level_unlock_key";
    // Where the coin effect of a payment plays, and for how long.
    static constexpr const char* COIN_PLACE = "floor_Counters/Exit_reception/coin_place";
    static constexpr engine::Seconds COIN_EFFECT_TIME = 5.0;

    // The first hospital's level progress, index = level - 1.
    static inline std::array<int, LEVEL_COUNT> mode3_level_star_value{};
    static inline std::array<bool, LEVEL_COUNT> mode3_level_unlock{};

    static void declare(engine::TypeBuilder<Hospital_UIManager>& t);
    static void reset_statics();

    // A patient has paid (neither argument is used).
    void counter_amount_anim(int amount, const std::string& room_name);

private:
    // The same, for calls by name, which carry one argument.
    void counter_amount_anim_named(int amount) { counter_amount_anim(amount, {}); }
};

}  // namespace game
