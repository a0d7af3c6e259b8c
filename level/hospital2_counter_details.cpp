/*
 * Registers the query object, whose tables are chosen in its constructor.
 */
#include "level/hospital2_counter_details.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_counter_details)

}  // namespace game
