/*
 * Drives the chair through two animator states, one for lowering and one for raising. start
 * switches the animator off and only Brain_chair_Activate switches it on, so a raise relies on an
 * earlier activation.
 */
#include "level/hospital_brain_chair.h"

#include "engine/animator.h"
#include "engine/object.h"

namespace game {

void Hospital_Brain_chair::declare(engine::TypeBuilder<Hospital_Brain_chair>& t) {
    t.method("Brain_chair_Activate", &Hospital_Brain_chair::Brain_chair_Activate)
        .method("Brain_chair_DeActivate", &Hospital_Brain_chair::Brain_chair_DeActivate);
}

void Hospital_Brain_chair::start() {
    if (auto* animator = object().get_component<engine::Animator>()) animator->set_enabled(false);
}

void Hospital_Brain_chair::Brain_chair_Activate() {
    auto* animator = object().get_component<engine::Animator>();
    if (!animator) return;
    // Enabled before play, because start left the animator off.
    animator->set_enabled(true);
    animator->play(DOWN_STATE);
}

void Hospital_Brain_chair::Brain_chair_DeActivate() {
    if (auto* animator = object().get_component<engine::Animator>()) animator->play(UP_STATE);
}

WS_REGISTER_COMPONENT(Hospital_Brain_chair)

}  // namespace game
