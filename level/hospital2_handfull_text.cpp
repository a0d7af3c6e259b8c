/*
 * Registers a marker component that carries no behaviour of its own.
 */
#include "level/hospital2_handfull_text.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_Handfull_text)

}  // namespace game
