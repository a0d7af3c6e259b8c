// Hospital2RefillMachine: what the second hospital's counter machines (the coffee machine and
// the microwave) share. When the nurse finds the counter empty she raises `isworking` and
// starts "WorkingStart": the machine runs for the counter's refill time of game time, stops,
// puts servings back and goes idle. Each machine says only how it looks while it works and
// once it is done.
#pragma once

#include "engine/animator.h"
#include "engine/routine.h"
#include "level/counter_machine.h"

namespace game {

class Hospital2RefillMachine : public CounterMachine {
public:
    bool isworking = false;  // a refill runs

    static void declare(engine::TypeBuilder<Hospital2RefillMachine>& t);

    // The refill: run for the counter's `waiting_time_in_sec`, then restock it and go idle.
    engine::Routine WorkingStart();

protected:
    // The machine's look as the refill starts and as it ends; `a` is null without an animator.
    virtual void begin_work(engine::Animator* a) = 0;
    virtual void end_work(engine::Animator* a) = 0;
};

}  // namespace game
