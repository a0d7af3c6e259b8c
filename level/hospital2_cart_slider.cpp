#include "level/hospital2_cart_slider.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_food_counter.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* MANAGER_OBJECT = "customer_manager";
constexpr const char* PLAYER_OBJECT = "Player";
constexpr const char* CROSS = "Cross";
// The machines refill themselves: a carried coffee or meal goes back to no stock.
constexpr std::array<const char*, 2> SELF_REFILLING = {"Food4", "Food3"};
constexpr const char* LUGGAGE_CARPET = "trolly_on_carpet";
constexpr const char* LUGGAGE_PREFIX = "lugg";

}  // namespace

int Hospital2_cart_slider::slots_for_level(int level) {
    switch (level) {
        case 1: return 3;
        case 2: return 4;
        default: return 5;
    }
}

void Hospital2_cart_slider::declare(engine::TypeBuilder<Hospital2_cart_slider>& t) {
    t.field("player_cart_panel", &Hospital2_cart_slider::player_cart_panel)
        .field("cart_panel1", &Hospital2_cart_slider::cart_panel1)
        .field("cart_panel2", &Hospital2_cart_slider::cart_panel2)
        .field("cart_panel3", &Hospital2_cart_slider::cart_panel3)
        .field("cart_item1", &Hospital2_cart_slider::cart_item1)
        .field("cart_item2", &Hospital2_cart_slider::cart_item2)
        .field("cart_item3", &Hospital2_cart_slider::cart_item3)
        .field("cart_item4", &Hospital2_cart_slider::cart_item4)
        .field("cart_item5", &Hospital2_cart_slider::cart_item5)
        .field("base1", &Hospital2_cart_slider::base1)
        .field("base2", &Hospital2_cart_slider::base2)
        .field("base3", &Hospital2_cart_slider::base3)
        .field("base4", &Hospital2_cart_slider::base4)
        .field("base5", &Hospital2_cart_slider::base5)
        .field("cross1", &Hospital2_cart_slider::cross1)
        .field("cross2", &Hospital2_cart_slider::cross2)
        .field("cross3", &Hospital2_cart_slider::cross3)
        .field("cross4", &Hospital2_cart_slider::cross4)
        .field("cross5", &Hospital2_cart_slider::cross5)
        .field("ps_obj", &Hospital2_cart_slider::ps_obj)
        .field("cust_manager", &Hospital2_cart_slider::cust_manager)
        .field("player_cart_img", &Hospital2_cart_slider::player_cart_img)
        .method("reset_items_slider", &Hospital2_cart_slider::reset_items_slider)
        .method("item1_pressed", &Hospital2_cart_slider::item1_pressed)
        .method("item2_pressed", &Hospital2_cart_slider::item2_pressed)
        .method("item3_pressed", &Hospital2_cart_slider::item3_pressed)
        .method("item4_pressed", &Hospital2_cart_slider::item4_pressed)
        .method("item5_pressed", &Hospital2_cart_slider::item5_pressed)
        .method("reset_lagguage_ingame", &Hospital2_cart_slider::reset_lagguage_ingame);
}

std::array<Hospital2_cart_slider::Slot, Hospital2_cart_slider::MAX_SLOTS> Hospital2_cart_slider::slots() {
    return {Slot{&cart_item1, &base1, &cross1}, Slot{&cart_item2, &base2, &cross2}, Slot{&cart_item3, &base3, &cross3},
            Slot{&cart_item4, &base4, &cross4}, Slot{&cart_item5, &base5, &cross5}};
}

void Hospital2_cart_slider::start() {
    engine::World& w = world();
    engine::Object* manager = w.find(MANAGER_OBJECT);
    cust_manager =
        engine::CompRef<Hospital2_customer_manager>(manager ? manager->get_component<Hospital2_customer_manager>() : nullptr);
    engine::Object* player = w.find(PLAYER_OBJECT);
    ps_obj = engine::CompRef<Hospital2_player>(player ? player->get_component<Hospital2_player>() : nullptr);

    const int slot_count = slots_for_level(w.prefs().get_int(Hospital2_player::PLAYER_UPGRADE_KEY));
    player_cart_panel = slot_count == 3 ? cart_panel1 : slot_count == 4 ? cart_panel2 : cart_panel3;
    int i = 1;
    for (Slot& slot : slots()) {
        engine::Object* panel = player_cart_panel.get();
        engine::Object* item = i <= slot_count && panel ? panel->find_child("cart_item" + std::to_string(i)) : nullptr;
        *slot.item = engine::ObjectRef(item);
        *slot.base = engine::ObjectRef(item ? item->find_child("base" + std::to_string(i)) : nullptr);
        *slot.cross = engine::ObjectRef(item ? item->find_child(CROSS) : nullptr);
        set_picture(item, "");
        show(slot.base->get(), false);
        show(slot.cross->get(), false);
        ++i;
    }
    for (engine::ObjectRef* panel : {&cart_panel1, &cart_panel2, &cart_panel3}) show(panel->get(), false);
    show(player_cart_panel.get(), true);
}

void Hospital2_cart_slider::set_picture(engine::Object* holder, const std::string& picture) {
    if (!holder) return;
    if (auto* s = holder->get_component<engine::Sprite>()) s->set_picture(picture);
}

bool Hospital2_cart_slider::has_picture(const engine::Object* holder) {
    const auto* s = holder ? holder->get_component<engine::Sprite>() : nullptr;
    return s && s->has_picture();
}

void Hospital2_cart_slider::show(engine::Object* o, bool shown) {
    if (o) o->set_active(shown);
}

void Hospital2_cart_slider::reset_items_slider() {
    std::array<Slot, MAX_SLOTS> all = slots();
    for (Slot& slot : all) {
        set_picture(slot.item->get(), "");
        show(slot.base->get(), false);
        show(slot.cross->get(), false);
    }
    for (engine::ObjectRef& img : player_cart_img) set_picture(img.get(), "");

    Hospital2_player* record = ps_obj.get();
    Hospital2_customer_manager* manager = cust_manager.get();
    if (!record || !manager) return;
    const int n = record->Player_cart_health;
    if (n < 1 || n > MAX_SLOTS) return;
    const std::vector<std::string>& pictures = manager->total_food_sprite;
    for (std::size_t k = 0; k < static_cast<std::size_t>(n) && k < record->item_index_no.size(); ++k) {
        const int index = record->item_index_no[k];
        // An index the picture list lacks leaves its slot empty rather than reading past it.
        const std::string picture =
            index >= 0 && static_cast<std::size_t>(index) < pictures.size() ? pictures[index] : std::string();
        set_picture(all[k].item->get(), picture);
        if (k < player_cart_img.size()) set_picture(player_cart_img[k].get(), picture);
        show(all[k].base->get(), true);
        show(all[k].cross->get(), index < CROSS_BELOW_INDEX);
    }
}

void Hospital2_cart_slider::item1_pressed() { give_back(1); }
void Hospital2_cart_slider::item2_pressed() { give_back(2); }
void Hospital2_cart_slider::item3_pressed() { give_back(3); }
void Hospital2_cart_slider::item4_pressed() { give_back(4); }
void Hospital2_cart_slider::item5_pressed() { give_back(5); }

void Hospital2_cart_slider::give_back(int slot) {
    if (slot < 1 || slot > MAX_SLOTS) return;
    const Slot s = slots()[static_cast<std::size_t>(slot - 1)];
    Hospital2_player* record = ps_obj.get();
    const std::size_t k = static_cast<std::size_t>(slot - 1);
    if (!has_picture(s.item->get()) || !record) return;
    if (k >= record->cart_items.size() || k >= record->item_index_no.size()) return;

    // An item that names no station (or no counter) goes out of the cart with nothing to restock.
    const std::string station = record->cart_items[k];
    if (std::find(SELF_REFILLING.begin(), SELF_REFILLING.end(), station) == SELF_REFILLING.end()) restock(station);
    SoundHandler::is_Remove_item = true;
    remove_carried(k);
    set_picture(s.item->get(), "");
    reset_items_slider();
}

void Hospital2_cart_slider::restock(const std::string& station_name) {
    engine::Object* station = world().find(station_name);
    auto* counter = station ? station->get_component<Hospital2_food_counter>() : nullptr;
    if (!counter) return;
    const std::string taken = "upgrade" + std::to_string(counter->upgrade_value) + "/" + Hospital2_food_counter::TAKEN_SERVING;
    if (engine::Object* picture = station->find_child(taken)) {
        picture->set_active(true);
        picture->set_name(Hospital2_food_counter::SERVING);
    }
    counter->health += 1;
}

void Hospital2_cart_slider::remove_carried(std::size_t k) {
    Hospital2_player& record = *ps_obj.get();
    record.Player_cart_health -= 1;
    record.cart_items.erase(record.cart_items.begin() + static_cast<std::ptrdiff_t>(k));
    record.item_index_no.erase(record.item_index_no.begin() + static_cast<std::ptrdiff_t>(k));
}

void Hospital2_cart_slider::reset_lagguage_ingame(int counter_no) {
    const std::string piece = LUGGAGE_PREFIX + std::to_string(counter_no);
    if (engine::Object* carpet = world().find(LUGGAGE_CARPET))
        if (engine::Object* shown = carpet->find_child(piece)) shown->set_active(false);
    Hospital2_player* record = ps_obj.get();
    if (!record) return;
    auto carried = std::find(record->cart_items.begin(), record->cart_items.end(), piece);
    if (carried == record->cart_items.end()) return;
    const auto k = static_cast<std::size_t>(carried - record->cart_items.begin());
    if (k >= record->item_index_no.size()) return;
    remove_carried(k);
    reset_items_slider();
}

WS_REGISTER_COMPONENT(Hospital2_cart_slider)

}  // namespace game
