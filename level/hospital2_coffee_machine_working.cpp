/*
 * Switches the coffee machine's animator between brewing and filled as a refill begins and ends;
 * without an animator both steps do nothing.
 */
#include "level/hospital2_coffee_machine_working.h"

#include "engine/animator.h"

namespace game {

void Hospital2_coffee_machine_working::begin_work(engine::Animator* a) {
    if (!a) return;
    a->set_enabled(true);
    a->play(BREWING_STATE);
}

void Hospital2_coffee_machine_working::end_work(engine::Animator* a) {
    if (!a) return;
    a->play(FILLED_STATE);
    a->set_enabled(false);
}

WS_REGISTER_COMPONENT(Hospital2_coffee_machine_working)

}  // namespace game
