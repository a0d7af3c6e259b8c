// CartSliderCore: the cart panel of a gameplay scene, on "player_cart_panel" (both hospitals;
// each names its own class). It shows the items the nurse carries, oldest first, in a row of 3,
// 4 or 5 slots by her cart level, paints the same pictures onto her cart in the hall, and gives
// a carried item back to the counter it came from when the player taps its slot. The carried
// items live in the play-state record; whoever changes them calls `reset_items_slider()` right
// after. The traits say how the record is reached, the cart-level key, which counters are not
// restocked, which items may not go back, and whether a give-back raises a sound.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/hospital_customer_manager.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace game {

// The carried items as three parallel values kept in step: station or item names, their
// picture indices in the customer manager's `total_food_sprite`, and their number.
struct CartContents {
    std::vector<std::string> cart_items;
    std::vector<int> item_index_no;
    int Player_cart_health = 0;
};

struct Hospital2CartTraits {
    using PlayStateRef = engine::CompRef<Hospital2_player>;
    using Manager = Hospital2_customer_manager;
    static constexpr const char* CART_LEVEL_KEY = "Hospital2player_upgrade";
    // The coffee machine and the microwave refill themselves: nothing to restock.
    static constexpr std::array<std::string_view, 2> NOT_RESTOCKED = {"Food4", "Food3"};
    static constexpr bool REFUSES_GARBAGE_AND_LUGGAGE = false;
    static constexpr bool GIVE_BACK_SOUND = true;
    static PlayStateRef find_play_state(engine::Object* player);
    static std::optional<CartContents> read(const PlayStateRef& ps);
    static void write(const PlayStateRef& ps, const CartContents& cart);
};

struct HospitalCartTraits {
    // Reached by its declared fields only ("Hospital_player" on "Player").
    using PlayStateRef = engine::ObjectRef;
    using Manager = Hospital_customer_manager;
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* CART_LEVEL_KEY = "Hospitalplayer_upgrade";
    // The soup machine and the newspaper stand lose no stock when the nurse takes from them.
    static constexpr std::array<std::string_view, 2> NOT_RESTOCKED = {"Food4", "Food5"};
    static constexpr bool REFUSES_GARBAGE_AND_LUGGAGE = true;
    static constexpr bool GIVE_BACK_SOUND = false;
    static PlayStateRef find_play_state(engine::Object* player);
    static std::optional<CartContents> read(const PlayStateRef& ps);
    static void write(const PlayStateRef& ps, const CartContents& cart);
};

template <class Traits>
class CartSliderCore : public engine::Component {
public:
    using PlayStateRef = typename Traits::PlayStateRef;
    using Manager = typename Traits::Manager;

    static constexpr int MAX_SLOTS = 5;
    // Items of stations 1 to 6 (picture index below this) show the give-back cross.
    static constexpr int CROSS_BELOW_INDEX = 6;
    static constexpr const char* GARBAGE = "garbage";
    static constexpr const char* LUGGAGE_PREFIX = "lugg";

    engine::ObjectRef player_cart_panel;  // the panel in use
    engine::ObjectRef cart_panel1, cart_panel2, cart_panel3;  // 3, 4 and 5 slots
    engine::ObjectRef cart_item1, cart_item2, cart_item3, cart_item4, cart_item5;
    engine::ObjectRef base1, base2, base3, base4, base5;
    engine::ObjectRef cross1, cross2, cross3, cross4, cross5;
    PlayStateRef ps_obj;                     // the play-state record on "Player"
    engine::CompRef<Manager> cust_manager;   // `total_food_sprite` has the pictures
    std::vector<engine::ObjectRef> player_cart_img;  // the pictures drawn on the nurse's cart

    // Slots of the panel for cart level `level`: 3 at level 1, 4 at level 2, otherwise 5 (as
    // the service data gives the cart's capacity).
    static int slots_for_level(int level);

    static void declare(engine::TypeBuilder<CartSliderCore>& t);

    // Chooses the panel by cart level, finds its slots and leaves them empty.
    void start() override;

    // Redraws the slots and the cart pictures from the play-state record's carried items.
    void reset_items_slider();

    // Give back the item of slot 1 .. 5.
    void item1_pressed() { give_back(1); }
    void item2_pressed() { give_back(2); }
    void item3_pressed() { give_back(3); }
    void item4_pressed() { give_back(4); }
    void item5_pressed() { give_back(5); }
    // Gives back the item of slot `slot` (1-based); true when one went back. An empty slot, or
    // an item this hospital refuses, does nothing.
    bool give_back(int slot);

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
    // Undoes one pick-up on the counter the item came from.
    void restock(const std::string& station_name);
};

extern template class CartSliderCore<Hospital2CartTraits>;
extern template class CartSliderCore<HospitalCartTraits>;

}  // namespace game
