// TimerKeeperSlots: the per-slot countdown state of a timer keeper (index slot - 1): whether
// the slot's timed upgrade runs and its seconds left. The upgrade items read it when they
// start, so that an item whose countdown runs opens as counting.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace game {

struct TimerKeeperSlots {
    // Seconds left, by notification id - 101 (slot N at N - 1).
    static constexpr std::size_t TIME_ENTRIES = 50;

    explicit TimerKeeperSlots(std::size_t slots) : counter_timer_check(slots, false), get_previous_time(TIME_ENTRIES, 0) {}

    std::vector<bool> counter_timer_check;  // a countdown runs
    std::vector<int> get_previous_time;     // its seconds left

    // The seconds left of slot N's running countdown; nothing when it does not run.
    std::optional<int> running_seconds(int slot) const {
        if (slot < 1) return std::nullopt;
        const auto i = static_cast<std::size_t>(slot - 1);
        if (i >= counter_timer_check.size() || !counter_timer_check[i]) return std::nullopt;
        return i < get_previous_time.size() ? get_previous_time[i] : 0;
    }
};

}  // namespace game
