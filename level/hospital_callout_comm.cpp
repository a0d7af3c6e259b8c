/*
 * Registers the component; its fields and bound method are declared in the header.
 */
#include "level/hospital_callout_comm.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_CallOut_comm)

}  // namespace game
