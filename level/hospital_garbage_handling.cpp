/*
 * Hides the arrow on enable and leaves its return to a routine that is declared, started and
 * stopped under one name.
 */
#include "level/hospital_garbage_handling.h"

#include "engine/object.h"

namespace game {

void Hospital_garbage_handling::declare(engine::TypeBuilder<Hospital_garbage_handling>& t) {
    t.routine("active_arrow", &Hospital_garbage_handling::active_arrow);
}

void Hospital_garbage_handling::on_enable() {
    // Hidden first, since the arrow may still be showing from the last time the object was
    // enabled.
    show_arrow(false);
    start_routine("active_arrow");
}

engine::Routine Hospital_garbage_handling::active_arrow() {
    co_await engine::wait(ARROW_DELAY);
    show_arrow(true);
    stop_routine("active_arrow");
}

void Hospital_garbage_handling::show_arrow(bool shown) {
    if (engine::Object* arrow = object().find_child(ARROW)) arrow->set_active(shown);
}

WS_REGISTER_COMPONENT(Hospital_garbage_handling)

}  // namespace game
