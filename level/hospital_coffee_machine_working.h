// Hospital_coffee_machine_working: the first hospital's soup machine on the child "light" of
// the counter "Food4". It makes one serving at a time: when the nurse stands at it without a
// ready serving she starts "WorkingStart", the machine lights up for the counter's refill time
// of game time and then holds one ready serving (`iscoffee_ready`), its animator left on until
// the nurse takes the serving. It never touches the counter's stock or looks. In level 21's
// tutorial the first ready serving lets the player tap the stations again.
#pragma once

#include "engine/routine.h"
#include "level/counter_machine.h"

namespace game {

class Hospital_coffee_machine_working : public CounterMachine {
    WS_COMPONENT(Hospital_coffee_machine_working)
public:
    static constexpr const char* BREWING_STATE = "MachineLight";
    static constexpr const char* FILLED_STATE = "fill_coffee";
    // The level whose tutorial waits for the first serving.
    static constexpr int TUTORIAL_LEVEL = 21;
    // Stations of the in-level screen's list from this index on take taps again then.
    static constexpr std::size_t TUTORIAL_STATIONS_FROM = 20;

    bool iscoffee_ready = false;  // a serving waits; the nurse takes it and clears this

    static void declare(engine::TypeBuilder<Hospital_coffee_machine_working>& t);

    // Makes one serving: lit for the counter's refill time, then ready.
    engine::Routine WorkingStart();

private:
    void soup_tutorial_step();
};

}  // namespace game
