#include "level/hospital2_refill_machine.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_food_counter.h"
#include "shell/sound_handler.h"

namespace game {

void Hospital2RefillMachine::declare(engine::TypeBuilder<Hospital2RefillMachine>& t) {
    t.field("animator", &Hospital2RefillMachine::animator)
        .field("uimanagar", &Hospital2RefillMachine::uimanagar)
        .field("isworking", &Hospital2RefillMachine::isworking)
        .routine("WorkingStart", &Hospital2RefillMachine::WorkingStart);
}

void Hospital2RefillMachine::start() {
    animator = engine::CompRef<engine::Animator>(object().get_component<engine::Animator>());
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    uimanagar = engine::ObjectRef(world().find("UI Root"));
}

Hospital2_food_counter* Hospital2RefillMachine::counter() const {
    engine::Object* parent = object().parent();
    return parent ? parent->get_component<Hospital2_food_counter>() : nullptr;
}

engine::Routine Hospital2RefillMachine::WorkingStart() {
    // Without its counter the machine has nothing to refill; it goes idle again.
    const Hospital2_food_counter* food = counter();
    const engine::Seconds running = food ? food->waiting_time_in_sec : 0;
    begin_work(animator.get());
    co_await engine::wait(running);
    end_work(animator.get());
    SoundHandler::ismicrowave_sound = true;
    // Read again: the counter is a sibling component that may have gone meanwhile.
    if (Hospital2_food_counter* refilled = counter()) refilled->refill_from_machine();
    isworking = false;
}

}  // namespace game
