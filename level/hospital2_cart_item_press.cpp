/*
 * Registers the tap handler, whose behaviour is inherited from its core template.
 */
#include "level/hospital2_cart_item_press.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_cart_item_press)

}  // namespace game
