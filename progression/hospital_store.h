// Hospital_store: the timer keeper of the first hospital's timed upgrades, on the persistent
// "Engine". The rules are TimerKeeper's with the first hospital's 16 slots, keys and
// notification title; its notifications take ids of their own (slot N + 200), so that a
// countdown of the second hospital's slot of the same number leaves it alone. It updates only
// the first hospital's screen.
#pragma once

#include "progression/timer_keeper.h"

namespace game {

class Hospital_store : public TimerKeeper {
    WS_COMPONENT(Hospital_store)
public:
    static constexpr std::size_t SLOTS = 16;
    static constexpr const char* UPGRADE_VALUE_KEY = "Hospital_upgrade_value_key";
    static constexpr const char* TIMER_ON_KEY = "counter_timer_on_hospital";
    static constexpr const char* LAST_TIME_KEY = "last_time_hospitalplay";
    static constexpr const char* TITLE = "Caldrift : Hospital Game";
    static constexpr int NOTIFICATION_ID_OFFSET = 100;

    Hospital_store();
    static void declare(engine::TypeBuilder<Hospital_store>& t) { t.inherit<TimerKeeper>(); }

protected:
    UpgradeScreen* open_screen() const override;
};

}  // namespace game
