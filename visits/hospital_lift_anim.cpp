#include "visits/hospital_lift_anim.h"

#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

void Hospital_lift_anim::declare(engine::TypeBuilder<Hospital_lift_anim>& t) {
    using L = Hospital_lift_anim;
    t.field("fill_value", &L::fill_value);
    t.method("open_door", &L::open_door);
    t.routine("door_open", &L::door_open).routine("close_door", &L::close_door).routine("door_close", &L::door_close);
}

void Hospital_lift_anim::start() { fill_value = CLOSED; }

void Hospital_lift_anim::open_door() {
    fill_value = CLOSED;
    start_routine("door_open");
}

// Each run takes one step and starts the next; the first run to find the door open stops every
// opening run by name, so only one hold follows.
engine::Routine Hospital_lift_anim::door_open() {
    co_await engine::wait(STEP_TIME);
    if (fill_value > OPEN) {
        fill_value -= STEP;
        write_fill(fill_value);
        start_routine("door_open");
    } else {
        write_fill(OPEN);
        stop_routine("door_open");
        start_routine("close_door");
    }
}

engine::Routine Hospital_lift_anim::close_door() {
    co_await engine::wait(HOLD_TIME);
    // Also ends an opening started during the hold: the door goes on closing from open.
    fill_value = OPEN;
    start_routine("door_close");
}

engine::Routine Hospital_lift_anim::door_close() {
    co_await engine::wait(STEP_TIME);
    if (fill_value < CLOSED) {
        fill_value += STEP;
        write_fill(fill_value);
        start_routine("door_close");
    } else {
        write_fill(CLOSED);
        stop_routine("door_close");
    }
}

void Hospital_lift_anim::write_fill(float v) {
    if (auto* sprite = object().get_component<engine::Sprite>()) sprite->set_fill_amount(v);
}

WS_REGISTER_COMPONENT(Hospital_lift_anim)

}  // namespace game
