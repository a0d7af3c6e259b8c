/*
 * Joins the state prefix and a drawn number into the animator state to play; the static helper
 * takes its animator and random source as arguments, so another component can use it.
 */
#include "staff/hospital_dr_animation.h"

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

void Hospital_Dr_Animation::start() { play_breathing(object().get_component<engine::Animator>(), world().random()); }

void Hospital_Dr_Animation::play_breathing(engine::Animator* animator, engine::Random& random) {
    if (!animator) return;
    animator->play(BREATHING_STATE_PREFIX + std::to_string(random.range(0, BREATHING_CLIPS)));
}

WS_REGISTER_COMPONENT(Hospital_Dr_Animation)

}  // namespace game
