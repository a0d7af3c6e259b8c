/*
 * Draws a two-slot panel from the doctor's cart and returns a medicine to its shelf when a slot is
 * pressed. The doctor's count and his two parallel lists are the real state; the panel keeps no
 * copy, so whoever changes them has to call reset_items_slider afterwards, as the walker does
 * after a pick or a handover. put_back changes the shelf's stock and the doctor's cart together,
 * then redraws. Objects that cannot be found are skipped or end the action before anything is
 * counted.
 */
#include "staff/hospital2_doctor_cart.h"

#include <optional>
#include <string>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/interior_badge.h"
#include "shell/sound_handler.h"
#include "staff/doctor_places.h"
#include "staff/hospital2_doctor.h"

namespace game {

namespace {

// Shelves are reached by type and field name as text, so the compiler does not notice when the
// shelf's "health" field is renamed.
constexpr const char* SHELF_TYPE = "Hospital2_medicine";
// Item names are "Food" followed by the number of the shelf that serves them.
constexpr std::size_t ITEM_NUMBER_START = 4;

engine::Sprite* sprite_of(const engine::ObjectRef& o) {
    engine::Object* obj = o.get();
    return obj ? obj->get_component<engine::Sprite>() : nullptr;
}

void show(const engine::ObjectRef& o, bool shown) {
    if (engine::Object* obj = o.get()) obj->set_active(shown);
}

// An empty parent gives an empty reference, so a missing panel leaves the slots and their marks
// empty too, and drawing them does nothing.
engine::ObjectRef child_ref(const engine::ObjectRef& parent, const char* path) {
    engine::Object* p = parent.get();
    engine::Object* c = p ? p->find_child(path) : nullptr;
    return c ? c->ref() : engine::ObjectRef{};
}

}  // namespace

void Hospital2_Doctor_cart::declare(engine::TypeBuilder<Hospital2_Doctor_cart>& t) {
    t.field("doctor_cart_panel", &Hospital2_Doctor_cart::doctor_cart_panel)
        .field("cart_item1", &Hospital2_Doctor_cart::cart_item1)
        .field("cart_item2", &Hospital2_Doctor_cart::cart_item2)
        .field("base1", &Hospital2_Doctor_cart::base1)
        .field("base2", &Hospital2_Doctor_cart::base2)
        .field("cross1", &Hospital2_Doctor_cart::cross1)
        .field("cross2", &Hospital2_Doctor_cart::cross2)
        .field("dr_obj", &Hospital2_Doctor_cart::dr_obj)
        .field("cust_manager", &Hospital2_Doctor_cart::cust_manager);
    t.method("reset_items_slider", &Hospital2_Doctor_cart::reset_items_slider)
        .method("item1_pressed", &Hospital2_Doctor_cart::item1_pressed)
        .method("item2_pressed", &Hospital2_Doctor_cart::item2_pressed);
}

void Hospital2_Doctor_cart::start() {
    manager();
    // The slots come first because the backgrounds and remove marks are looked up as their
    // children.
    cart_item1 = child_ref(doctor_cart_panel, "cart_item1");
    cart_item2 = child_ref(doctor_cart_panel, "cart_item2");
    base1 = child_ref(cart_item1, "base1");
    base2 = child_ref(cart_item2, "base2");
    cross1 = child_ref(cart_item1, "Cross");
    cross2 = child_ref(cart_item2, "Cross");
    show(doctor_cart_panel, true);
    // The panel starts when its interior first opens, which may be after the doctor has
    // fetched medicines unseen: it shows his cart as it is (empty at the start of a level).
    reset_items_slider();
}

void Hospital2_Doctor_cart::reset_items_slider() {
    // Both slots are cleared before the doctor is looked at, so without a doctor or a manager the
    // panel ends up empty rather than showing an old cart.
    for (const engine::ObjectRef* slot : {&cart_item1, &cart_item2})
        if (engine::Sprite* s = sprite_of(*slot)) s->set_picture("");
    for (const engine::ObjectRef* mark : {&base1, &base2, &cross1, &cross2}) show(*mark, false);
    const Hospital2_doctor* d = dr_obj.get();
    const Hospital2_customer_manager* cm = manager();
    if (!d || !cm) return;
    // Goes from a cart position to a picture through the item's index: with item_index_no {3, 0},
    // slot 1 shows total_food_sprite[3] and slot 2 total_food_sprite[0]. The index can be -1,
    // which the walker stores for an item the manager does not list.
    const auto picture = [&](std::size_t entry) -> std::string {
        if (entry >= d->item_index_no.size()) return {};
        const int index = d->item_index_no[entry];
        // An item the manager's list does not hold has no picture.
        if (index < 0 || static_cast<std::size_t>(index) >= cm->total_food_sprite.size()) return {};
        return cm->total_food_sprite[static_cast<std::size_t>(index)];
    };
    // Slots fill from the first: one medicine always sits in slot 1, and the second slot is drawn
    // only from a count of two.
    if (d->Doctor_cart_health >= 1) {
        show_slot(cart_item1, picture(0));
        show(base1, true);
        show(cross1, true);
    }
    if (d->Doctor_cart_health >= 2) {
        show_slot(cart_item2, picture(1));
        show(base2, true);
        show(cross2, true);
    }
}

void Hospital2_Doctor_cart::item1_pressed() { put_back(0); }

void Hospital2_Doctor_cart::item2_pressed() { put_back(1); }

// The slot is zero-based and is also the position in the doctor's lists. All lookups come before
// the first change to stock or cart, so giving up halfway leaves both as they were.
void Hospital2_Doctor_cart::put_back(std::size_t slot) {
    const engine::ObjectRef& slot_ref = slot == 0 ? cart_item1 : cart_item2;
    const engine::Sprite* slot_sprite = sprite_of(slot_ref);
    if (!slot_sprite || !slot_sprite->has_picture()) return;
    Hospital2_doctor* d = dr_obj.get();
    // The panel may show more than the name list holds; this bound keeps the read and the erase
    // below inside the list.
    if (!d || slot >= d->cart_items.size()) return;
    SoundHandler::is_Remove_item = true;

    // The shelf lies beside the panel, in the room's shelf group, named by the item's number.
    engine::Object* inside = object().parent();
    engine::Object* interior = inside ? inside->parent() : nullptr;
    const std::optional<int> room_no = interior ? DoctorPlaces::room_number(interior->name()) : std::nullopt;
    engine::Object* group = inside && room_no ? DoctorPlaces::shelf_group(*inside, world(), *room_no) : nullptr;
    // A reference into cart_items, not a copy: it must not be used after the erase below.
    const std::string& item = d->cart_items[slot];
    // "Food12" gives the child name "12". A name of four characters or fewer has no number, so no
    // shelf is found.
    engine::Object* shelf = group && item.size() > ITEM_NUMBER_START ? group->find_child(item.substr(ITEM_NUMBER_START)) : nullptr;
    const std::optional<engine::Json> stock = shelf ? DeclaredFieldAccess::get(*shelf, SHELF_TYPE, "health") : std::nullopt;
    // With no shelf to take it, the medicine stays in the cart rather than vanish.
    if (!stock || !stock->is_number_integer()) return;

    // A shelf at 3 goes to 4, and its digit is redrawn with the same value.
    const int back = stock->get<int>() + 1;
    DeclaredFieldAccess::set(*shelf, SHELF_TYPE, "health", back);
    InteriorBadge::set_digit(shelf->find_child(DoctorPlaces::SHELF_STOCK_DIGIT), manager(), back);
    // The count and both lists have to shrink together, because the count decides how many slots
    // are drawn and the lists decide what is in them.
    --d->Doctor_cart_health;
    d->cart_items.erase(d->cart_items.begin() + static_cast<std::ptrdiff_t>(slot));
    if (slot < d->item_index_no.size()) d->item_index_no.erase(d->item_index_no.begin() + static_cast<std::ptrdiff_t>(slot));
    if (engine::Sprite* s = sprite_of(slot_ref)) s->set_picture("");
    // Needed for the other slot as well: with two carried and slot 1 put back, the second medicine
    // moves to the front of the lists and is now drawn in slot 1.
    reset_items_slider();
}

Hospital2_customer_manager* Hospital2_Doctor_cart::manager() { return DoctorPlaces::customer_manager(world(), cust_manager); }

void Hospital2_Doctor_cart::show_slot(const engine::ObjectRef& slot, const std::string& picture) {
    if (engine::Sprite* s = sprite_of(slot)) s->set_picture(picture);
}

WS_REGISTER_COMPONENT(Hospital2_Doctor_cart)

}  // namespace game
