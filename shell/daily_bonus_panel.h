// DailyBonusPanel: the home screen's daily bonus panel for the day on offer (its caption, amount
// and reward picture, the ticks on the days already taken and the fourteen slots of the other
// days), and the count of calendar days since the last offer that decides which day that is.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/encodings.h"

namespace engine {
class Object;
class WallClock;
}  // namespace engine

namespace game {

class DailyBonusPanel {
public:
    static constexpr const char* DAY_LABEL = "Panel/day_no";
    static constexpr const char* AMOUNT_LABEL = "Panel/day_amount";
    static constexpr const char* REWARD_PICTURE = "Panel/reward_img";
    static constexpr const char* SLOT_PICTURE = "Panel/day_img";  // followed by 1 to 14
    static constexpr const char* SLOT_LABEL = "Panel/day_text";   // followed by 1 to 14
    static constexpr const char* TICK = "Panel/tick";             // followed by 1 to 14
    static constexpr int SLOT_COUNT = 14;

    // Whole days from the local calendar date of `stored` to today's local calendar date
    // (negative when the clock was set back). A stored value without a kind counts as local.
    static int64_t calendar_days_since(const engine::DateValue& stored, const engine::WallClock& clock);

    // Shows `day` (1 to 15) on the panel; `prefix` goes before every day number.
    static void fill(engine::Object& panel, int day, std::string_view prefix, const std::string& coin_picture,
                     const std::string& gem_picture);
};

}  // namespace game
