// Hospital2_coffee_machine_working: the coffee machine of the counter "Food4", on its child
// "light". When the nurse finds the counter empty she raises `isworking` and starts its refill
// "WorkingStart": the machine lights up, brews for the counter's refill time of game time, and
// puts one serving back (two from item level 2). The machine has no per-frame work.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace engine {
class Animator;
}

namespace game {

class Hospital2_food_counter;

class Hospital2_coffee_machine_working : public engine::Component {
    WS_COMPONENT(Hospital2_coffee_machine_working)
public:
    static constexpr const char* BREWING_STATE = "MachineLight";
    static constexpr const char* FILLED_STATE = "fill_coffee";

    engine::CompRef<engine::Animator> animator;  // on this object; off while idle
    engine::ObjectRef uimanagar;                 // "UI Root", the in-level screen
    bool isworking = false;                      // a refill runs

    static void declare(engine::TypeBuilder<Hospital2_coffee_machine_working>& t);

    void start() override;

    // The refill: brew for the counter's `waiting_time_in_sec`, then restock it and go idle.
    engine::Routine WorkingStart();

private:
    Hospital2_food_counter* counter() const;
};

}  // namespace game
