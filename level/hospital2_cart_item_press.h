// Hospital2_cart_item_press: the tap handler on each slot "cart_item1" .. "cart_item5" of the
// cart panel; a tap gives back the item of its slot, found by the slot object's own name.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_cart_slider.h"

namespace game {

class Hospital2_cart_item_press : public engine::Component {
    WS_COMPONENT(Hospital2_cart_item_press)
public:
    engine::CompRef<Hospital2_cart_slider> rs_slid;  // the panel, on "player_cart_panel"

    static void declare(engine::TypeBuilder<Hospital2_cart_item_press>& t) {
        t.field("rs_slid", &Hospital2_cart_item_press::rs_slid);
    }

    void start() override;
    void on_tap() override;
};

}  // namespace game
