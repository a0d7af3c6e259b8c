/*
 * Shows a station's place in the queue by switching its badge on and then giving the badge's digit
 * child the picture at that index.
 */
#include "level/interior_badge.h"

#include "engine/object.h"
#include "engine/sprite.h"
#include "level/hospital2_customer_manager.h"

namespace game {

void InteriorBadge::show_place(engine::Object& station, const Hospital2_customer_manager* manager, int place) {
    // The badge comes on even when no digit can be set, so a null manager leaves the former
    // picture showing.
    if (engine::Object* badge = station.find_child("order_img")) badge->set_active(true);
    set_digit(station.find_child("order_img/orderNumber"), manager, place);
}

void InteriorBadge::set_digit(engine::Object* picture, const Hospital2_customer_manager* manager, int number) {
    if (!picture || !manager || number < 0 || static_cast<std::size_t>(number) >= manager->counting.size()) return;
    if (auto* sprite = picture->get_component<engine::Sprite>()) sprite->set_picture(manager->counting[number]);
}

}  // namespace game
