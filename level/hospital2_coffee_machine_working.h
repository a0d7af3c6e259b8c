// Hospital2_coffee_machine_working: the coffee machine of the counter "Food4", on its child
// "light". When the nurse finds the counter empty she raises `isworking` and starts its refill
// "WorkingStart": the machine lights up, brews for the counter's refill time of game time, and
// puts one serving back (two from item level 2). The machine has no per-frame work.
#pragma once

#include "level/hospital2_refill_machine.h"

namespace game {

class Hospital2_coffee_machine_working : public Hospital2RefillMachine {
    WS_COMPONENT(Hospital2_coffee_machine_working)
public:
    static constexpr const char* BREWING_STATE = "MachineLight";
    static constexpr const char* FILLED_STATE = "fill_coffee";

    static void declare(engine::TypeBuilder<Hospital2_coffee_machine_working>& t) {
        t.inherit<Hospital2RefillMachine>();
    }

protected:
    // Lit and brewing while it works; done, it shows the filled look and stops.
    void begin_work(engine::Animator* a) override;
    void end_work(engine::Animator* a) override;
};

}  // namespace game
