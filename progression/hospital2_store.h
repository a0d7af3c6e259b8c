// Hospital2_store: the timer keeper of the second hospital's timed upgrades, on the persistent
// "Engine". The rules are TimerKeeper's with the second hospital's 18 slots (its rooms'
// medicines are slots 15 to 18), keys and notification title; it updates only the second
// hospital's screen, and refreshes its items after each completion there.
#pragma once

#include "progression/timer_keeper.h"

namespace game {

class Hospital2_store : public TimerKeeper {
    WS_COMPONENT(Hospital2_store)
public:
    static constexpr std::size_t SLOTS = 18;
    static constexpr const char* UPGRADE_VALUE_KEY = "Hospital2_upgrade_value_key";
    static constexpr const char* TIMER_ON_KEY = "counter_timer_on_hospital2";
    static constexpr const char* LAST_TIME_KEY = "last_time_hospital2play";
    static constexpr const char* TITLE = "Caldrift : Time Management Hospital game";

    Hospital2_store();
    static void declare(engine::TypeBuilder<Hospital2_store>& t) { t.inherit<TimerKeeper>(); }

protected:
    UpgradeScreen* open_screen() const override;
};

}  // namespace game
