#include "level/hospital2_refill_machine.h"

#include "engine/object.h"
#include "level/hospital2_food_counter.h"
#include "shell/sound_handler.h"

namespace game {

void Hospital2RefillMachine::declare(engine::TypeBuilder<Hospital2RefillMachine>& t) {
    t.inherit<CounterMachine>()
        .field("isworking", &Hospital2RefillMachine::isworking)
        .routine("WorkingStart", &Hospital2RefillMachine::WorkingStart);
}

engine::Routine Hospital2RefillMachine::WorkingStart() {
    // Without its counter the machine has nothing to refill; it goes idle again.
    const engine::Seconds running = counter_wait();
    begin_work(animator.get());
    co_await engine::wait(running);
    end_work(animator.get());
    SoundHandler::ismicrowave_sound = true;
    // Read again: the counter is a sibling component that may have gone meanwhile.
    if (auto* refilled = dynamic_cast<Hospital2_food_counter*>(counter())) refilled->refill_from_machine();
    isworking = false;
}

}  // namespace game
