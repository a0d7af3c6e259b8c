/*
 * Passes a tap on to the cart panel, telling the two slots apart by the tapped object's name; with
 * another name or no linked panel the tap does nothing.
 */
#include "staff/hospital2_doctor_cart_press.h"

#include "engine/object.h"
#include "staff/hospital2_doctor_cart.h"

namespace game {

void Hospital2_Doctor_cart_press::declare(engine::TypeBuilder<Hospital2_Doctor_cart_press>& t) {
    t.field("rs_slid", &Hospital2_Doctor_cart_press::rs_slid);
}

void Hospital2_Doctor_cart_press::on_tap() {
    Hospital2_Doctor_cart* cart = rs_slid.get();
    if (!cart) return;
    if (object().name() == "cart_item1")
        cart->item1_pressed();
    else if (object().name() == "cart_item2")
        cart->item2_pressed();
}

WS_REGISTER_COMPONENT(Hospital2_Doctor_cart_press)

}  // namespace game
