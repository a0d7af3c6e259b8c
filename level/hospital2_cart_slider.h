// Hospital2_cart_slider: the cart panel of the second hospital's level, on "player_cart_panel"
// (see CartSliderCore). A carried coffee or meal goes back to no stock, since its machine
// refills itself, and every give-back raises the removal sound.
#pragma once

#include "level/cart_slider_core.h"

namespace game {

class Hospital2_cart_slider : public CartSliderCore<Hospital2CartTraits> {
    WS_COMPONENT(Hospital2_cart_slider)
public:
    static void declare(engine::TypeBuilder<Hospital2_cart_slider>& t) {
        t.inherit<CartSliderCore<Hospital2CartTraits>>();
    }
};

}  // namespace game
