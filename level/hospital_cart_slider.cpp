/*
 * Registers the slider, whose behaviour comes from CartSliderCore with HospitalCartTraits.
 */
#include "level/hospital_cart_slider.h"

namespace game {

WS_REGISTER_COMPONENT(Hospital_cart_slider)

}  // namespace game
