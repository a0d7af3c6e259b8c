/*
 * Spins an object from an angle read once at start, overwriting outside rotation changes each
 * update.
 */
#include "shell/rotate.h"

#include "engine/world.h"

namespace game {

void Rotate::start() { angle = object().rotation(); }

void Rotate::update() {
    angle.y += DEGREES_PER_SECOND * static_cast<float>(world().time().delta);
    object().set_rotation(angle);
}

WS_REGISTER_COMPONENT(Rotate)

}  // namespace game
