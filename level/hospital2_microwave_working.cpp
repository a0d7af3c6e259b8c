/*
 * Runs the animator it is handed for the length of a refill and blanks the microwave's picture
 * once the refill ends.
 */
#include "level/hospital2_microwave_working.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

void Hospital2_microwave_working::begin_work(engine::Animator* a) {
    if (a) a->set_enabled(true);
}

void Hospital2_microwave_working::end_work(engine::Animator* a) {
    if (a) a->set_enabled(false);
    // Runs without an animator too, since only the line above depends on `a`.
    if (auto* picture = object().get_component<engine::Sprite>()) picture->set_enabled(false);
}

WS_REGISTER_COMPONENT(Hospital2_microwave_working)

}  // namespace game
