// Hospital2_Doctor_cart_press: the tap on one slot of the doctor's cart panel, on the slot
// objects "cart_item1" and "cart_item2": it puts that slot's medicine back on its shelf.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital2_Doctor_cart;

class Hospital2_Doctor_cart_press : public engine::Component {
    WS_COMPONENT(Hospital2_Doctor_cart_press)
public:
    engine::CompRef<Hospital2_Doctor_cart> rs_slid;  // the cart panel

    static void declare(engine::TypeBuilder<Hospital2_Doctor_cart_press>& t);

    // Works whatever the doctor is doing: walking, treating or standing.
    void on_tap() override;
};

}  // namespace game
