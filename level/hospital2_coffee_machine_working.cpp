#include "level/hospital2_coffee_machine_working.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_food_counter.h"
#include "shell/sound_handler.h"

namespace game {

void Hospital2_coffee_machine_working::declare(engine::TypeBuilder<Hospital2_coffee_machine_working>& t) {
    t.field("animator", &Hospital2_coffee_machine_working::animator)
        .field("uimanagar", &Hospital2_coffee_machine_working::uimanagar)
        .field("isworking", &Hospital2_coffee_machine_working::isworking)
        .routine("WorkingStart", &Hospital2_coffee_machine_working::WorkingStart);
}

void Hospital2_coffee_machine_working::start() {
    animator = engine::CompRef<engine::Animator>(object().get_component<engine::Animator>());
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    uimanagar = engine::ObjectRef(world().find("UI Root"));
}

Hospital2_food_counter* Hospital2_coffee_machine_working::counter() const {
    engine::Object* parent = object().parent();
    return parent ? parent->get_component<Hospital2_food_counter>() : nullptr;
}

engine::Routine Hospital2_coffee_machine_working::WorkingStart() {
    // Without its counter the machine has nothing to refill; it goes idle again.
    Hospital2_food_counter* food = counter();
    const engine::Seconds brewing = food ? food->waiting_time_in_sec : 0;
    if (engine::Animator* a = animator.get()) {
        a->set_enabled(true);
        a->play(BREWING_STATE);
    }
    co_await engine::wait(brewing);
    if (engine::Animator* a = animator.get()) {
        a->play(FILLED_STATE);
        a->set_enabled(false);
    }
    SoundHandler::ismicrowave_sound = true;
    // Read again: the counter is a sibling component that may have gone meanwhile.
    if (Hospital2_food_counter* refilled = counter()) refilled->refill_from_machine();
    isworking = false;
}

WS_REGISTER_COMPONENT(Hospital2_coffee_machine_working)

}  // namespace game
