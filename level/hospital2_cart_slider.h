// Hospital2_cart_slider: the cart panel of the second hospital's level, on "player_cart_panel".
// It shows the items the nurse carries, oldest first, in a row of 3, 4 or 5 slots by her cart
// level, paints the same pictures onto her cart in the hall, and gives a carried item back to
// the station it came from when the player taps its slot. The carried items themselves live in
// the play-state record; whoever changes them calls `reset_items_slider()` right after.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"

namespace engine {
class Object;
}

namespace game {

class Hospital2_cart_slider : public engine::Component {
    WS_COMPONENT(Hospital2_cart_slider)
public:
    static constexpr int MAX_SLOTS = 5;
    // Items of stations 1 to 6 (picture index below this) show the give-back cross.
    static constexpr int CROSS_BELOW_INDEX = 6;

    engine::ObjectRef player_cart_panel;  // the panel in use
    engine::ObjectRef cart_panel1, cart_panel2, cart_panel3;  // 3, 4 and 5 slots
    engine::ObjectRef cart_item1, cart_item2, cart_item3, cart_item4, cart_item5;
    engine::ObjectRef base1, base2, base3, base4, base5;
    engine::ObjectRef cross1, cross2, cross3, cross4, cross5;
    engine::CompRef<Hospital2_player> ps_obj;
    engine::CompRef<Hospital2_customer_manager> cust_manager;  // `total_food_sprite` has the pictures
    std::vector<engine::ObjectRef> player_cart_img;  // the pictures drawn on the nurse's cart

    // Slots of the panel for cart level `level`: 3 at level 1, 4 at level 2, otherwise 5 (as
    // the service data gives the cart's capacity).
    static int slots_for_level(int level);

    static void declare(engine::TypeBuilder<Hospital2_cart_slider>& t);

    // Chooses the panel by cart level, finds its slots and leaves them empty.
    void start() override;

    // Redraws the slots and the cart pictures from the play-state record's carried items.
    void reset_items_slider();

    // Give back the item of slot 1 .. 5.
    void item1_pressed();
    void item2_pressed();
    void item3_pressed();
    void item4_pressed();
    void item5_pressed();
    // Give back the item of slot `slot` (1-based); an empty slot does nothing.
    void give_back(int slot);

    // A patient's luggage piece is taken back: off the trolley carpet and, if carried, out of
    // the cart.
    void reset_lagguage_ingame(int counter_no);

private:
    struct Slot {
        engine::ObjectRef* item;
        engine::ObjectRef* base;
        engine::ObjectRef* cross;
    };
    std::array<Slot, MAX_SLOTS> slots();
    static void set_picture(engine::Object* holder, const std::string& picture);
    static bool has_picture(const engine::Object* holder);
    static void show(engine::Object* o, bool shown);
    // Undoes one pick-up on the station the item came from.
    void restock(const std::string& station_name);
    // Takes entry `k` out of the carried items.
    void remove_carried(std::size_t k);
};

}  // namespace game
