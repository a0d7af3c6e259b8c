// Hospital_store: the timer keeper of the first hospital's timed upgrades, on the persistent
// "Engine", where it ticks once a second while a countdown runs. For now it holds its place on
// "Engine" and the per-slot countdown state that the upgrade items read.
#pragma once

#include "engine/component.h"
#include "progression/timer_keeper_slots.h"

namespace game {

class Hospital_store : public engine::Component, public TimerKeeperSlots {
    WS_COMPONENT(Hospital_store)
public:
    static constexpr std::size_t SLOTS = 16;

    Hospital_store() : TimerKeeperSlots(SLOTS) {}
    static void declare(engine::TypeBuilder<Hospital_store>& t) {
        t.field("get_previous_time", &Hospital_store::get_previous_time)
            .field("counter_timer_check", &Hospital_store::counter_timer_check);
    }
};

}  // namespace game
