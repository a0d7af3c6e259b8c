// Hospital_cart_slider: the cart panel of the first hospital's level, on "player_cart_panel"
// (see CartSliderCore). Garbage and luggage in the cart never go back to a counter; the soup
// machine and the newspaper stand are not restocked; a give-back raises no sound. The
// play-state record is reached by its declared fields.
#pragma once

#include "level/cart_slider_core.h"

namespace game {

class Hospital_cart_slider : public CartSliderCore<HospitalCartTraits> {
    WS_COMPONENT(Hospital_cart_slider)
public:
    static void declare(engine::TypeBuilder<Hospital_cart_slider>& t) {
        t.inherit<CartSliderCore<HospitalCartTraits>>();
    }
};

}  // namespace game
