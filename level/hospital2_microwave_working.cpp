#include "level/hospital2_microwave_working.h"

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_food_counter.h"
#include "shell/sound_handler.h"

namespace game {

void Hospital2_microwave_working::declare(engine::TypeBuilder<Hospital2_microwave_working>& t) {
    t.field("animator", &Hospital2_microwave_working::animator)
        .field("uimanagar", &Hospital2_microwave_working::uimanagar)
        .field("isworking", &Hospital2_microwave_working::isworking)
        .routine("WorkingStart", &Hospital2_microwave_working::WorkingStart);
}

void Hospital2_microwave_working::start() {
    animator = engine::CompRef<engine::Animator>(object().get_component<engine::Animator>());
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    uimanagar = engine::ObjectRef(world().find("UI Root"));
}

Hospital2_food_counter* Hospital2_microwave_working::counter() const {
    engine::Object* parent = object().parent();
    return parent ? parent->get_component<Hospital2_food_counter>() : nullptr;
}

engine::Routine Hospital2_microwave_working::WorkingStart() {
    // Without its counter the microwave has nothing to refill; it goes idle again.
    const Hospital2_food_counter* food = counter();
    const engine::Seconds running = food ? food->waiting_time_in_sec : 0;
    // Its animator plays its own look while enabled; no state is asked for by name.
    if (engine::Animator* a = animator.get()) a->set_enabled(true);
    co_await engine::wait(running);
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    if (auto* picture = object().get_component<engine::Sprite>()) picture->set_enabled(false);
    SoundHandler::ismicrowave_sound = true;
    // Read again: the counter is a sibling component that may have gone meanwhile.
    if (Hospital2_food_counter* refilled = counter()) refilled->refill_from_machine();
    isworking = false;
}

WS_REGISTER_COMPONENT(Hospital2_microwave_working)

}  // namespace game
