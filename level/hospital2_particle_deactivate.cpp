/*
 * Starts a timer each time the object is enabled and deactivates the object when it fires.
 */
#include "level/hospital2_particle_deactivate.h"

#include "engine/object.h"

namespace game {

// The text must match the method name registered in declare, because the call is made by name.
void Hospital2_Particle_Deactivate::on_enable() { invoke("Deactivate", Duration); }

void Hospital2_Particle_Deactivate::Deactivate() { object().set_active(false); }

WS_REGISTER_COMPONENT(Hospital2_Particle_Deactivate)

}  // namespace game
