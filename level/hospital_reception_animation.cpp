/*
 * Puts the receptionist's animator into one fixed state on request; without an animator the call
 * does nothing.
 */
#include "level/hospital_reception_animation.h"

#include "engine/animator.h"
#include "engine/object.h"

namespace game {

void Hospital_ReceptionAnimation::Reception_Animation_Switch() {
    if (auto* animator = object().get_component<engine::Animator>()) animator->play(IDLE_STATE);
}

WS_REGISTER_COMPONENT(Hospital_ReceptionAnimation)

}  // namespace game
