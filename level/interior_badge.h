// InteriorBadge: the digit pictures of a room interior's stations. The customer manager's list
// `counting` holds one picture per number (entry n shows n); a station's order badge is its
// child "order_img" with the digit picture "order_img/orderNumber", and a shelf's stock is the
// picture "available_item/amount". A number that the list has no picture for leaves the
// picture as it was.
#pragma once

namespace engine {
class Object;
}

namespace game {

class Hospital2_customer_manager;

class InteriorBadge {
public:
    // Shows the station's badge with its place in the doctor's queue.
    static void show_place(engine::Object& station, const Hospital2_customer_manager* manager, int place);
    // Gives `picture` the digit picture of `number`.
    static void set_digit(engine::Object* picture, const Hospital2_customer_manager* manager, int number);
};

}  // namespace game
