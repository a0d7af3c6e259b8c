// CartItemPressCore: the tap handler on each slot "cart_item1" .. "cart_item5" of a cart panel
// (both hospitals; each names its own class). A tap gives back the item of its slot, found by
// the slot object's own name; any other name gives nothing back. `after_tap` lets a hospital
// add its own step after the give-back attempt.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_ref.h"
#include "engine/world.h"

namespace game {

template <class Slider>
class CartItemPressCore : public engine::Component {
public:
    static constexpr std::string_view SLOT_PREFIX = "cart_item";

    engine::CompRef<Slider> rs_slid;  // the panel, on "player_cart_panel"

    static void declare(engine::TypeBuilder<CartItemPressCore>& t) { t.field("rs_slid", &CartItemPressCore::rs_slid); }

    void start() override {
        engine::Object* panel = world().find("player_cart_panel");
        rs_slid = engine::CompRef<Slider>(panel ? panel->template get_component<Slider>() : nullptr);
    }

    void on_tap() override {
        Slider* panel = rs_slid.get();
        const std::string& name = object().name();
        if (panel && name.size() == SLOT_PREFIX.size() + 1 && name.starts_with(SLOT_PREFIX)) {
            const char digit = name.back();
            if (digit >= '1' && digit <= '5') panel->give_back(digit - '0');
        }
        after_tap();
    }

protected:
    virtual void after_tap() {}
};

}  // namespace game
