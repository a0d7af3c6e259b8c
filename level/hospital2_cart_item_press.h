// Hospital2_cart_item_press: the tap handler on each slot of the second hospital's cart panel
// (see CartItemPressCore).
#pragma once

#include "level/cart_item_press_core.h"
#include "level/hospital2_cart_slider.h"

namespace game {

class Hospital2_cart_item_press : public CartItemPressCore<Hospital2_cart_slider> {
    WS_COMPONENT(Hospital2_cart_item_press)
public:
    static void declare(engine::TypeBuilder<Hospital2_cart_item_press>& t) {
        t.inherit<CartItemPressCore<Hospital2_cart_slider>>();
    }
};

}  // namespace game
