#include "level/hospital2_cart_item_press.h"

#include <string_view>

#include "engine/object.h"
#include "engine/world.h"

namespace game {

namespace {

constexpr std::string_view SLOT_PREFIX = "cart_item";

}  // namespace

void Hospital2_cart_item_press::start() {
    engine::Object* panel = world().find("player_cart_panel");
    rs_slid = engine::CompRef<Hospital2_cart_slider>(panel ? panel->get_component<Hospital2_cart_slider>() : nullptr);
}

void Hospital2_cart_item_press::on_tap() {
    Hospital2_cart_slider* panel = rs_slid.get();
    const std::string& name = object().name();
    if (!panel || name.size() != SLOT_PREFIX.size() + 1 || !name.starts_with(SLOT_PREFIX)) return;
    const char digit = name.back();
    if (digit >= '1' && digit <= '5') panel->give_back(digit - '0');
}

WS_REGISTER_COMPONENT(Hospital2_cart_item_press)

}  // namespace game
