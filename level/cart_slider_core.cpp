/*
 * Keeps a cart panel's slots in step with the carried items held in the play-state record. Data
 * flows one way: the Traits read the record into a CartContents copy, a change is made to that
 * copy and written back, and reset_items_slider then repaints everything from the record. start
 * has to run first, because it binds the manager, the record and the slot objects that the other
 * methods use. Drawing and giving back share one rule: slot number s, counted from 1, stands for
 * entry s - 1 of the parallel lists.
 */
#include "level/cart_slider_core.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/item_counter_core.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* MANAGER_OBJECT = "customer_manager";
constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* CROSS = "Cross";
constexpr const char* LUGGAGE_CARPET = "trolly_on_carpet";

void set_picture(engine::Object* holder, const std::string& picture) {
    if (!holder) return;
    if (auto* s = holder->get_component<engine::Sprite>()) s->set_picture(picture);
}

// Folds a missing holder, a missing sprite and a sprite without a picture into one empty string,
// so give_back needs a single test to know that a slot holds nothing.
std::string picture_of(const engine::Object* holder) {
    const auto* s = holder ? holder->get_component<engine::Sprite>() : nullptr;
    return s && s->has_picture() ? s->picture() : std::string();
}

void show(engine::Object* o, bool shown) {
    if (o) o->set_active(shown);
}

// Drops entry `k` from the three parallel values.
void remove_carried(CartContents& cart, std::size_t k) {
    // The caller must have checked k against both lists, since erasing past the end is undefined.
    // Later entries move up one place: indices {0, 4, 2} with k = 1 become {0, 2}, and a count of
    // 3 becomes 2.
    cart.Player_cart_health -= 1;
    cart.cart_items.erase(cart.cart_items.begin() + static_cast<std::ptrdiff_t>(k));
    cart.item_index_no.erase(cart.item_index_no.begin() + static_cast<std::ptrdiff_t>(k));
}

}  // namespace

// ---- how each hospital's panel reaches its play-state record ----

Hospital2CartTraits::PlayStateRef Hospital2CartTraits::find_play_state(engine::Object* player) {
    return PlayStateRef(player ? player->get_component<Hospital2_player>() : nullptr);
}

std::optional<CartContents> Hospital2CartTraits::read(const PlayStateRef& ps) {
    const Hospital2_player* record = ps.get();
    if (!record) return std::nullopt;
    // The lists are copied, so edits to the returned value reach the record only through write.
    return CartContents{record->cart_items, record->item_index_no, record->Player_cart_health};
}

void Hospital2CartTraits::write(const PlayStateRef& ps, const CartContents& cart) {
    Hospital2_player* record = ps.get();
    if (!record) return;
    record->cart_items = cart.cart_items;
    record->item_index_no = cart.item_index_no;
    record->Player_cart_health = cart.Player_cart_health;
}

HospitalCartTraits::PlayStateRef HospitalCartTraits::find_play_state(engine::Object* player) {
    return PlayStateRef(player);
}

std::optional<CartContents> HospitalCartTraits::read(const PlayStateRef& ps) {
    const engine::Object* player = ps.get();
    if (!player) return std::nullopt;
    const auto items = DeclaredFieldAccess::get(*player, PLAY_STATE_TYPE, "cart_items");
    const auto indices = DeclaredFieldAccess::get(*player, PLAY_STATE_TYPE, "item_index_no");
    const auto count = DeclaredFieldAccess::get(*player, PLAY_STATE_TYPE, "Player_cart_health");
    // One missing or wrongly typed field rejects the whole record. A partial result would break
    // the pairing of names, indices and count.
    if (!items || !indices || !count || !items->is_array() || !indices->is_array() || !count->is_number_integer())
        return std::nullopt;
    CartContents cart;
    for (const engine::Json& name : *items) cart.cart_items.push_back(name.is_string() ? name.get<std::string>() : "");
    for (const engine::Json& index : *indices) cart.item_index_no.push_back(index.is_number_integer() ? index.get<int>() : -1);
    cart.Player_cart_health = count->get<int>();
    return cart;
}

void HospitalCartTraits::write(const PlayStateRef& ps, const CartContents& cart) {
    engine::Object* player = ps.get();
    if (!player) return;
    DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, "cart_items", engine::Json(cart.cart_items));
    DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, "item_index_no", engine::Json(cart.item_index_no));
    DeclaredFieldAccess::set(*player, PLAY_STATE_TYPE, "Player_cart_health", cart.Player_cart_health);
}

// ---- the panel ----

template <class Traits>
int CartSliderCore<Traits>::slots_for_level(int level) {
    // The default also covers level 0 and negative levels, so a cart level outside 1 and 2 gets
    // the largest panel, not the smallest.
    switch (level) {
        case 1: return 3;
        case 2: return 4;
        default: return 5;
    }
}

template <class Traits>
void CartSliderCore<Traits>::declare(engine::TypeBuilder<CartSliderCore>& t) {
    using Self = CartSliderCore;
    t.field("player_cart_panel", &Self::player_cart_panel)
        .field("cart_panel1", &Self::cart_panel1)
        .field("cart_panel2", &Self::cart_panel2)
        .field("cart_panel3", &Self::cart_panel3)
        .field("cart_item1", &Self::cart_item1)
        .field("cart_item2", &Self::cart_item2)
        .field("cart_item3", &Self::cart_item3)
        .field("cart_item4", &Self::cart_item4)
        .field("cart_item5", &Self::cart_item5)
        .field("base1", &Self::base1)
        .field("base2", &Self::base2)
        .field("base3", &Self::base3)
        .field("base4", &Self::base4)
        .field("base5", &Self::base5)
        .field("cross1", &Self::cross1)
        .field("cross2", &Self::cross2)
        .field("cross3", &Self::cross3)
        .field("cross4", &Self::cross4)
        .field("cross5", &Self::cross5)
        .field("ps_obj", &Self::ps_obj)
        .field("cust_manager", &Self::cust_manager)
        .field("player_cart_img", &Self::player_cart_img)
        .method("reset_items_slider", &Self::reset_items_slider)
        .method("item1_pressed", &Self::item1_pressed)
        .method("item2_pressed", &Self::item2_pressed)
        .method("item3_pressed", &Self::item3_pressed)
        .method("item4_pressed", &Self::item4_pressed)
        .method("item5_pressed", &Self::item5_pressed)
        .method("reset_lagguage_ingame", &Self::reset_lagguage_ingame);
}

template <class Traits>
std::array<typename CartSliderCore<Traits>::Slot, CartSliderCore<Traits>::MAX_SLOTS> CartSliderCore<Traits>::slots() {
    // The array is built anew on each call, but its entries point at this component's own fields,
    // so assigning through them changes the fields themselves. The order matters: position 0 must
    // be slot 1, because give_back and reset_items_slider index by it.
    return {Slot{&cart_item1, &base1, &cross1}, Slot{&cart_item2, &base2, &cross2}, Slot{&cart_item3, &base3, &cross3},
            Slot{&cart_item4, &base4, &cross4}, Slot{&cart_item5, &base5, &cross5}};
}

template <class Traits>
void CartSliderCore<Traits>::start() {
    engine::World& w = world();
    engine::Object* manager = w.find(MANAGER_OBJECT);
    cust_manager = engine::CompRef<Manager>(manager ? manager->get_component<Manager>() : nullptr);
    ps_obj = Traits::find_play_state(w.find(PLAYER_OBJECT));

    const int slot_count = slots_for_level(w.prefs().get_int(Traits::CART_LEVEL_KEY));
    // Level 2 gives slot_count 4 and so cart_panel2; a count of 5 falls through to cart_panel3.
    player_cart_panel = slot_count == 3 ? cart_panel1 : slot_count == 4 ? cart_panel2 : cart_panel3;
    int i = 1;
    for (Slot& slot : slots()) {
        engine::Object* panel = player_cart_panel.get();
        // All five slots are visited even on a smaller panel. With 3 slots, items 4 and 5 get
        // empty references, which clears anything the fields held before and lets later loops run
        // over MAX_SLOTS without asking for the panel size.
        engine::Object* item = i <= slot_count && panel ? panel->find_child("cart_item" + std::to_string(i)) : nullptr;
        *slot.item = engine::ObjectRef(item);
        *slot.base = engine::ObjectRef(item ? item->find_child("base" + std::to_string(i)) : nullptr);
        *slot.cross = engine::ObjectRef(item ? item->find_child(CROSS) : nullptr);
        set_picture(item, "");
        show(slot.base->get(), false);
        show(slot.cross->get(), false);
        ++i;
    }
    // The panel in use is one of these three, so hiding them all has to come before showing it.
    for (engine::ObjectRef* panel : {&cart_panel1, &cart_panel2, &cart_panel3}) show(panel->get(), false);
    show(player_cart_panel.get(), true);
}

template <class Traits>
void CartSliderCore<Traits>::reset_items_slider() {
    std::array<Slot, MAX_SLOTS> all = slots();
    // Clearing comes before the record is read, so each early return below leaves an empty cart on
    // screen, not the previous picture set.
    for (Slot& slot : all) {
        set_picture(slot.item->get(), "");
        show(slot.base->get(), false);
        show(slot.cross->get(), false);
    }
    for (engine::ObjectRef& img : player_cart_img) set_picture(img.get(), "");

    const std::optional<CartContents> cart = Traits::read(ps_obj);
    Manager* manager = cust_manager.get();
    if (!cart || !manager) return;
    const int n = cart->Player_cart_health;
    // A count outside 1 to 5 draws nothing at all; it is not clamped. This also keeps k inside the
    // five slots.
    if (n < 1 || n > MAX_SLOTS) return;
    const std::vector<std::string>& pictures = manager->total_food_sprite;
    for (std::size_t k = 0; k < static_cast<std::size_t>(n) && k < cart->item_index_no.size(); ++k) {
        const int index = cart->item_index_no[k];
        // An index the picture list lacks leaves its slot empty rather than reading past it.
        const std::string picture =
            index >= 0 && static_cast<std::size_t>(index) < pictures.size() ? pictures[index] : std::string();
        set_picture(all[k].item->get(), picture);
        // The list of cart pictures in the hall has its own length and may be shorter than the
        // number of carried items.
        if (k < player_cart_img.size()) set_picture(player_cart_img[k].get(), picture);
        show(all[k].base->get(), true);
        // Index 5 still shows the cross and index 6 does not. The cross is display only: give_back
        // never looks at it and decides by its own tests.
        show(all[k].cross->get(), index < CROSS_BELOW_INDEX);
    }
}

template <class Traits>
bool CartSliderCore<Traits>::give_back(int slot) {
    if (slot < 1 || slot > MAX_SLOTS) return false;
    const Slot s = slots()[static_cast<std::size_t>(slot - 1)];
    const std::size_t k = static_cast<std::size_t>(slot - 1);
    // The drawn picture decides whether the slot counts as filled. An item whose index had no
    // picture therefore cannot be given back, even though the record still lists it.
    const std::string picture = picture_of(s.item->get());
    std::optional<CartContents> cart = Traits::read(ps_obj);
    if (picture.empty() || !cart) return false;
    // Both lists are checked because remove_carried erases from both.
    if (k >= cart->cart_items.size() || k >= cart->item_index_no.size()) return false;

    const std::string station = cart->cart_items[k];
    // Garbage is recognised by its entry name, luggage by the start of its picture name. Refusing
    // here, before the restock, leaves the counter, the record and the slot untouched.
    if constexpr (Traits::REFUSES_GARBAGE_AND_LUGGAGE) {
        // Garbage goes to the dustbin and luggage to its patient, never back to a counter.
        if (station == GARBAGE || picture.starts_with(LUGGAGE_PREFIX)) return false;
    }
    // An item that names no counter goes out of the cart with nothing to restock.
    if (std::find(Traits::NOT_RESTOCKED.begin(), Traits::NOT_RESTOCKED.end(), station) == Traits::NOT_RESTOCKED.end())
        restock(station);
    // Raised only once all refusals are behind, so a rejected tap sets no sound flag.
    if constexpr (Traits::GIVE_BACK_SOUND) SoundHandler::is_Remove_item = true;
    // With {Food1, Food4, Food2} carried in the second hospital, a tap on slot 2 gives k = 1.
    // Food4 is on the not-restocked list, so it just leaves; the record becomes {Food1, Food2}
    // with count 2, and the redraw puts Food2 in slot 2. The write must come before
    // reset_items_slider, which reads the record again and would otherwise draw the old items.
    remove_carried(*cart, k);
    Traits::write(ps_obj, *cart);
    set_picture(s.item->get(), "");
    reset_items_slider();
    return true;
}

template <class Traits>
void CartSliderCore<Traits>::restock(const std::string& station_name) {
    engine::Object* station = world().find(station_name);
    // A name that finds no object, or an object without an ItemCounterCore, is passed over
    // silently; give_back still removes the item.
    if (auto* counter = station ? station->get_component<ItemCounterCore>() : nullptr) counter->give_back_serving();
}

template <class Traits>
void CartSliderCore<Traits>::reset_lagguage_ingame(int counter_no) {
    // Counter 3 gives "lugg3", which serves both as the child name on the carpet and as the entry
    // name in the cart.
    const std::string piece = LUGGAGE_PREFIX + std::to_string(counter_no);
    if (engine::Object* carpet = world().find(LUGGAGE_CARPET))
        if (engine::Object* shown = carpet->find_child(piece)) shown->set_active(false);
    std::optional<CartContents> cart = Traits::read(ps_obj);
    if (!cart) return;
    // Only the first match is removed, and without give_back: that path would refuse luggage in
    // one hospital and would try to restock a counter in the other.
    auto carried = std::find(cart->cart_items.begin(), cart->cart_items.end(), piece);
    if (carried == cart->cart_items.end()) return;
    const auto k = static_cast<std::size_t>(carried - cart->cart_items.begin());
    if (k >= cart->item_index_no.size()) return;
    remove_carried(*cart, k);
    Traits::write(ps_obj, *cart);
    reset_items_slider();
}

// The member bodies live in this source and the header declares these instances extern, so a
// further Traits type needs its own line here or its users will not link.
template class CartSliderCore<Hospital2CartTraits>;
template class CartSliderCore<HospitalCartTraits>;

}  // namespace game
