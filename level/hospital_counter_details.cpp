/*
 * Registers the query class; its constructor picks the hospital's tables.
 */
#include "level/hospital_counter_details.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_counter_details)

}  // namespace game
