/*
 * Registers the cart panel, whose behaviour is inherited from its core template.
 */
#include "level/hospital2_cart_slider.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital2_cart_slider)

}  // namespace game
