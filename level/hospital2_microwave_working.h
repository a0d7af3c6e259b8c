// Hospital2_microwave_working: the microwave of the counter "Food3", on its child "Shell4". When
// the nurse finds the counter empty she raises `isworking` and starts its refill "WorkingStart":
// the microwave runs for the counter's refill time of game time, goes dark and puts one serving
// back (two from item level 2). It has no per-frame work.
#pragma once

#include "level/hospital2_refill_machine.h"

namespace game {

class Hospital2_microwave_working : public Hospital2RefillMachine {
    WS_COMPONENT(Hospital2_microwave_working)
public:
    static void declare(engine::TypeBuilder<Hospital2_microwave_working>& t) { t.inherit<Hospital2RefillMachine>(); }

protected:
    // Its animator plays its own look while enabled; no state is asked for by name. Done, it
    // goes dark: the animator off and its picture hidden.
    void begin_work(engine::Animator* a) override;
    void end_work(engine::Animator* a) override;
};

}  // namespace game
