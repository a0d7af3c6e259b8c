// Hospital_cart_item_press: the tap handler on each slot of the first hospital's cart panel
// (see CartItemPressCore). In the first level's tutorial, while its cart step is shown, any
// slot tap also ends that step: time runs again and one patient is asked for.
#pragma once

#include "level/cart_item_press_core.h"
#include "level/hospital_cart_slider.h"

namespace game {

class Hospital_cart_item_press : public CartItemPressCore<Hospital_cart_slider> {
    WS_COMPONENT(Hospital_cart_item_press)
public:
    static constexpr const char* CART_STEP = "tut_itemcart_Panel";

    static void declare(engine::TypeBuilder<Hospital_cart_item_press>& t) {
        t.inherit<CartItemPressCore<Hospital_cart_slider>>();
    }

protected:
    void after_tap() override;
};

}  // namespace game
