/*
 * Works out how many local calendar days lie between two moments, and writes one day's offer onto
 * the bonus panel. Labels, sprites and ticks are found by path, and one that is missing is
 * skipped.
 */
#include "shell/daily_bonus_panel.h"

#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/wall_clock.h"
#include "shell/daily_bonus_table.h"

namespace game {

namespace {

constexpr int64_t TICKS_PER_DAY = 86'400 * engine::DateValue::TICKS_PER_SECOND;

// The local wall time of the value, in ticks.
int64_t local_ticks(const engine::DateValue& value, const engine::WallClock& clock) {
    // Such a value already holds local time, so adding the offset would shift it twice.
    if (value.kind == engine::DateKind::Unspecified) return value.ticks;
    // The offset is asked for the value's own moment, so a change of clocks between two dates is
    // respected.
    const auto offset = clock.local_offset(value.to_time_point());
    return value.ticks + offset.count() * engine::DateValue::TICKS_PER_SECOND;
}

// Rounds down where division rounds towards zero: -1 tick gives 0 - 1 = -1, while exactly minus
// one day stays -1.
int64_t floor_days(int64_t ticks) { return ticks / TICKS_PER_DAY - (ticks % TICKS_PER_DAY < 0 ? 1 : 0); }

void set_text(engine::Object& panel, const std::string& path, std::string text) {
    engine::Object* o = panel.find_child(path);
    if (auto* label = o ? o->get_component<engine::Label>() : nullptr) label->set_text(std::move(text));
}

void set_picture(engine::Object& panel, const std::string& path, const std::string& picture) {
    engine::Object* o = panel.find_child(path);
    if (auto* sprite = o ? o->get_component<engine::Sprite>() : nullptr) sprite->set_picture(picture);
}

}  // namespace

int64_t DailyBonusPanel::calendar_days_since(const engine::DateValue& stored, const engine::WallClock& clock) {
    const auto now = engine::DateValue::from_time_point(clock.now_utc(), engine::DateKind::Local);
    // Dates are compared, not elapsed hours: 23:59 to 00:01 the next day counts as 1.
    return floor_days(local_ticks(now, clock)) - floor_days(local_ticks(stored, clock));
}

void DailyBonusPanel::fill(engine::Object& panel, int day, std::string_view prefix, const std::string& coin_picture,
                           const std::string& gem_picture) {
    const std::string before(prefix);
    // The day must be 1 to 15, since daily_reward indexes its table without a check.
    const auto picture_of = [&](int d) { return daily_reward(d).kind == BonusKind::gems ? gem_picture : coin_picture; };
    set_text(panel, DAY_LABEL, before + std::to_string(day));
    set_text(panel, AMOUNT_LABEL, std::to_string(daily_reward(day).amount));
    set_picture(panel, REWARD_PICTURE, picture_of(day));
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) {
        const std::string n = std::to_string(slot);
        // The ticks stand on the slots of the days already taken, which come first.
        if (slot < day)
            if (engine::Object* tick = panel.find_child(TICK + n)) tick->set_active(true);
        // With day 4 on offer, slots 1 to 3 show days 1 to 3, slot 4 shows day 5 and slot 14 shows
        // day 15.
        const int shown = slot_day(slot, day);
        set_picture(panel, SLOT_PICTURE + n, picture_of(shown));
        set_text(panel, SLOT_LABEL + n, before + std::to_string(shown));
    }
}

}  // namespace game
