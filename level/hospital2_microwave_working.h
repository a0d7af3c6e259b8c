// Hospital2_microwave_working: the microwave of the counter "Food3", on its child "Shell4". When
// the nurse finds the counter empty she raises `isworking` and starts its refill "WorkingStart":
// the microwave runs for the counter's refill time of game time, goes dark and puts one serving
// back (two from item level 2). It has no per-frame work.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class Hospital2_food_counter;

class Hospital2_microwave_working : public engine::Component {
    WS_COMPONENT(Hospital2_microwave_working)
public:
    engine::CompRef<engine::Animator> animator;  // on this object; off while idle
    engine::ObjectRef uimanagar;                 // "UI Root", the in-level screen
    bool isworking = false;                      // a refill runs

    static void declare(engine::TypeBuilder<Hospital2_microwave_working>& t);

    void start() override;

    // The refill: run for the counter's `waiting_time_in_sec`, then restock it and go idle.
    engine::Routine WorkingStart();

private:
    Hospital2_food_counter* counter() const;
};

}  // namespace game
