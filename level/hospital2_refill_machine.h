// Hospital2RefillMachine: what the second hospital's counter machines (the coffee machine and
// the microwave) share. A machine stands on a child of its counter; when the nurse finds the
// counter empty she raises `isworking` and starts "WorkingStart": the machine runs for the
// counter's refill time of game time, stops, puts servings back and goes idle. Each machine
// says only how it looks while it works and once it is done. It has no per-frame work.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class Hospital2_food_counter;

class Hospital2RefillMachine : public engine::Component {
public:
    engine::CompRef<engine::Animator> animator;  // on this object; off while idle
    engine::ObjectRef uimanagar;                 // "UI Root", the in-level screen
    bool isworking = false;                      // a refill runs

    static void declare(engine::TypeBuilder<Hospital2RefillMachine>& t);

    void start() override;

    // The refill: run for the counter's `waiting_time_in_sec`, then restock it and go idle.
    engine::Routine WorkingStart();

protected:
    // The machine's look as the refill starts and as it ends; `a` is null without an animator.
    virtual void begin_work(engine::Animator* a) = 0;
    virtual void end_work(engine::Animator* a) = 0;

private:
    Hospital2_food_counter* counter() const;
};

}  // namespace game
