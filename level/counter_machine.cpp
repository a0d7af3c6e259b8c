/*
 * Silences a machine's animator at scene start and reads its refill time from the counter on the
 * parent object, so the time is set in one place.
 */
#include "level/counter_machine.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/item_counter_core.h"

namespace game {

void CounterMachine::declare(engine::TypeBuilder<CounterMachine>& t) {
    t.field("animator", &CounterMachine::animator).field("uimanagar", &CounterMachine::uimanagar);
}

void CounterMachine::start() {
    animator = engine::CompRef<engine::Animator>(object().get_component<engine::Animator>());
    if (engine::Animator* a = animator.get()) a->set_enabled(false);
    uimanagar = engine::ObjectRef(world().find("UI Root"));
}

// Looked up at each call, so the result follows the machine's current parent.
ItemCounterCore* CounterMachine::counter() const {
    engine::Object* parent = object().parent();
    return parent ? parent->get_component<ItemCounterCore>() : nullptr;
}

int CounterMachine::counter_wait() const {
    const ItemCounterCore* food = counter();
    return food ? food->waiting_time_in_sec : 0;
}

}  // namespace game
