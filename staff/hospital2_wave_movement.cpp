/*
 * Scrolls two strips from target2 to target1 while movement_count is above zero, and leaves them
 * where they stand otherwise. At 80 units a second the 400 units between the ends take 5 seconds.
 */
#include "staff/hospital2_wave_movement.h"

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void Hospital2_wave_movement::declare(engine::TypeBuilder<Hospital2_wave_movement>& t) {
    using Self = Hospital2_wave_movement;
    t.field("base1", &Self::base1).field("base2", &Self::base2)
        .field("target1", &Self::target1).field("target2", &Self::target2)
        .field("translate", &Self::translate);
}

// Replaces whatever the declared target fields held before.
void Hospital2_wave_movement::start() {
    target1 = {200, 0, 0};
    target2 = {-200, 0, 0};
}

void Hospital2_wave_movement::update() {
    if (movement_count <= 0) return;
    const float step = translate * static_cast<float>(world().time().delta);
    scroll(base1.get(), step);
    scroll(base2.get(), step);
}

void Hospital2_wave_movement::scroll(engine::Object* strip, float step) {
    if (!strip) return;
    // A strip at x 199 with a step of 2 lands on 200, so the exact comparison below holds and it
    // restarts at -200.
    strip->set_local_position(engine::move_towards(strip->local_position(), target1, step));
    // move_towards lands exactly on the target, never past it.
    if (strip->local_position().x == target1.x) strip->set_local_position(target2);
}

WS_REGISTER_COMPONENT(Hospital2_wave_movement)

}  // namespace game
