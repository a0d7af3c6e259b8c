/*
 * Carries out the nurse's work at each point of her route in the first hospital: picking up items
 * and luggage, handing them to patients, dumping garbage, fetching the wheelchair and riding the
 * lift. Most stop handlers first compare the stop she reached with the front of the play-state
 * record's queue, then change the cart and redraw it. The cart is three pieces of state in that
 * record, `cart_items`, `item_index_no` and `Player_cart_health`, which must change together.
 * Money goes through pay() to the patient's visit. The lift handlers instead edit the route while
 * it is being walked, and tutorial steps hang off the pick-up and hand-over paths.
 */
#include "staff/hospital_way_point_mover.h"

#include <utility>

#include <algorithm>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/declared_list.h"
#include "level/hospital_customer.h"
#include "level/hospital_dustbin.h"
#include "level/hospital_player.h"
#include "level/hospital_trolly_pickup.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "staff/hospital_way_point_holder.h"
#include "staff/nurse_pick_rules.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"
#include "visits/walk_poses.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;
using M = Hospital_wayPointMover;

constexpr const char* CART_PANEL_OBJECT = "player_cart_panel";
constexpr const char* GARBAGE = "garbage";
// The same text as GARBAGE but another role: this names the scene object near the dustbin, while
// GARBAGE is the entry in the cart and in the picture list.
constexpr const char* HALL_GARBAGE_OBJECT = "garbage";
constexpr const char* DUSTBIN_HINT = "tut_tapDustbin";
constexpr const char* ROOM_HINT = "tut_tapRoom1";
constexpr const char* LUGGAGE_PREFIX = "lugg";
constexpr const char* TAKEN_SERVING = "item_change";
constexpr const char* UI_ROOT_OBJECT = "UI Root";
constexpr const char* WHEELCHAIR_ROOM_OBJECT = "rooms/room7";
// Zero-based, so a service's data needs at least four elements before it has a price.
constexpr size_t PRICE_ELEMENT = 3;
constexpr size_t TUTORIAL_STATIONS_FROM = 20;


void set_collider(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* c = o->get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

// A missing parent or child is passed over, so the tutorial steps can run in scenes that lack some
// of their hints.
void show(engine::Object* parent, const char* child, bool on) {
    if (engine::Object* c = parent ? parent->find_child(child) : nullptr) c->set_active(on);
}

// A counter "Food" + number, through its declared fields.
struct Counter {
    engine::Object* o;
    int integer(const char* f) const {
        // A field that is absent or not an integer reads as 0, so a counter without "health"
        // counts as having no servings.
        const auto v = DeclaredFieldAccess::get(*o, M::COUNTER_TYPE, f);
        return v && v->is_number_integer() ? v->get<int>() : 0;
    }
    std::string food_name() const {
        const auto v = DeclaredFieldAccess::get(*o, M::COUNTER_TYPE, "food_name");
        return v && v->is_string() ? v->get<std::string>() : std::string();
    }
    // The path follows the counter's upgrade: with upgrade_value 2 it looks for "upgrade2/item". A
    // serving that has been taken is renamed, so this path no longer leads to it.
    engine::Object* item_picture() const {
        return o->find_child("upgrade" + std::to_string(integer("upgrade_value")) + "/item");
    }
};

}  // namespace

void Hospital_wayPointMover::declare(engine::TypeBuilder<Hospital_wayPointMover>& t) {
    declare_nurse_walker(t);
    t.method("Suspend", &M::Suspend)
        .method("get_lagguage", &M::get_lagguage)
        .method("X_Ray_Amount", &M::X_Ray_Amount);
}

// --- walking ---

void Hospital_wayPointMover::on_route_end() { end_route(play_state()); }

void Hospital_wayPointMover::on_heading(float heading) {
    // Every frame of a walk: the record's pose is called directly, not by name.
    nurse_walk_pose(play_state(), heading);
}

// The references are looked up before start_walking(), so that the walk begins with the record and
// the customer manager already found where the scene has them.
void Hospital_wayPointMover::start() {
    Player = object_ref();
    player();
    if (engine::Object* cm = world().find("customer_manager")) customer_manager = cm->ref();
    holder();
    start_walking();
}

// Keeps the object `ps_obj` already points to; only when that is gone does it fall back to the
// walker's own object, and then only if the play-state component sits on it. Otherwise the result
// is null, and callers must allow for that.
engine::Object* Hospital_wayPointMover::player() {
    if (engine::Object* p = ps_obj.get()) return p;
    if (object().get_component(PLAY_STATE_TYPE)) ps_obj = object_ref();
    return ps_obj.get();
}

Hospital_player* Hospital_wayPointMover::play_state() {
    engine::Object* p = player();
    if (!p) return nullptr;
    // `ps_obj` may be pointed elsewhere through the scene: the kept handle follows it.
    if (std::as_const(m_record).object().get() != p) m_record = engine::CompRef<Hospital_player>(p->ref());
    return m_record.get();
}

// --- stops ---

std::string Hospital_wayPointMover::front_task_number() {
    const Hospital_player* ps = play_state();
    return ps && !ps->Food_counter_filling_list.empty() ? ps->Food_counter_filling_list.front() : std::string();
}

// Compares as text, so the queue must hold plain numbers: stop 7 matches "7" but not "07". A
// negative stop number or an empty queue never matches, which is what keeps a handler from acting
// at a stop she merely passes.
bool Hospital_wayPointMover::front_is(int stop_number) {
    const Hospital_player* ps = play_state();
    return ps && stop_number >= 0 && !ps->Food_counter_filling_list.empty() &&
           ps->Food_counter_filling_list.front() == std::to_string(stop_number);
}

// The saved value counts from 1, so 3 picks FACINGS[2], "right". A value outside 1 to 4 leaves the
// facing as it was.
void Hospital_wayPointMover::face_last_pose() {
    Hospital_player* ps = play_state();
    if (!ps) return;
    static constexpr const char* FACINGS[] = {"left", "front", "right", "back"};
    if (ps->facing_val_save >= 1 && ps->facing_val_save <= 4) ps->facing_set = FACINGS[ps->facing_val_save - 1];
}

void Hospital_wayPointMover::redraw_cart() {
    if (engine::Object* panel = world().find(CART_PANEL_OBJECT)) panel->send_message("reset_items_slider");
}

// The data function is looked up by name, so "Food1" calls "Food1_fn". The list is a member shared
// by all lookups and is cleared first, so the size check speaks of this item alone. Callers must
// test for -1 before paying.
int Hospital_wayPointMover::service_price(const std::string& item) {
    get_counter_details.clear();
    if (!rc_details.call_fn(item + "_fn", world().prefs(), get_counter_details) ||
        get_counter_details.size() <= PRICE_ELEMENT)
        return -1;
    return get_counter_details[PRICE_ELEMENT];
}

// Removes one piece: the first entry with this name, its picture index and one from the cart
// count. A false result means the cart is untouched, and callers use it as proof that she carries
// the item. Redrawing is left to the caller, which may have more changes to make.
bool Hospital_wayPointMover::take_from_cart(const std::string& item) {
    Hospital_player* ps = play_state();
    if (!ps) return false;
    std::vector<std::string>& items = ps->cart_items;
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) return false;
    const auto at = it - items.begin();
    items.erase(it);
    std::vector<int>& indices = ps->item_index_no;
    // A luggage piece is taken off at its own place; an item by its station's number.
    const int index = item.rfind(LUGGAGE_PREFIX, 0) == 0 ? -1 : item_counter_number(item) - 1;
    // Without a station number the index is removed at the item's own position, checked against
    // the length because the two lists are separate. With one it is removed by value: counter
    // number 3 removes the first 2 in the list.
    if (index < 0) {
        if (at < static_cast<long>(indices.size())) indices.erase(indices.begin() + at);
    } else if (auto k = std::find(indices.begin(), indices.end(), index); k != indices.end()) {
        indices.erase(k);
    }
    --ps->Player_cart_health;
    return true;
}

// Fills both lists and redraws, but does not count. Callers raise `Player_cart_health` beforehand,
// so that the redraw sees the new count; take_from_cart(), by contrast, lowers the count itself.
void Hospital_wayPointMover::take_into_cart(int index, const std::string& food_name) {
    Hospital_player* ps = play_state();
    if (!ps) return;
    ps->item_index_no.push_back(index);
    ps->cart_items.push_back(food_name);
    redraw_cart();
}

// Gathers the state of the station and the cart, lets NursePickRules choose the outcome, then
// applies it. She turns to her saved facing even when the stop is not the front task's; everything
// after that needs the match.
void Hospital_wayPointMover::add_item_in_cart() {
    face_last_pose();
    const int n = arrived_stop_number();
    if (!front_is(n)) return;
    Hospital_player* ps = play_state();
    const std::string station_name = "Food" + std::to_string(n);
    engine::Object* station = world().find(station_name);
    if (!station || !station->get_component(COUNTER_TYPE)) return;
    const Counter counter{station};
    engine::Object* machine_object = station->find_child("light");
    // A station without a "light" child, or whose child lacks the flag, simply counts as not
    // ready.
    const auto ready = machine_object ? DeclaredFieldAccess::get(*machine_object, COFFEE_MACHINE_TYPE, "iscoffee_ready")
                                      : std::nullopt;

    PickSituation situation;
    situation.station = station_name;
    situation.cart_full = ps->Player_cart_health >= ps->Player_cart_max_health;
    situation.servings = counter.integer("health");
    situation.coffee_ready = ready && ready->is_boolean() && ready->get<bool>();
    const std::string food_name = counter.food_name();
    const auto add_one = [&] {
        ++ps->Player_cart_health;
        SoundHandler::is_item_pick = true;
    };
    // Lowers the stock by one and hides the picture. Renaming it matters as much as hiding it:
    // otherwise the next item_picture() call could find the serving that is already gone.
    const auto use_serving = [&](engine::Object* picture) {
        DeclaredFieldAccess::set(*station, COUNTER_TYPE, "health", counter.integer("health") - 1);
        if (!picture) return;
        picture->set_active(false);
        picture->set_name(TAKEN_SERVING);
    };

    switch (NursePickRules::hospital(situation)) {
    case PickOutcome::Take: {
        engine::Object* picture = counter.item_picture();
        // "Food3" needs its picture. Without one she leaves before add_one(), so neither the count
        // nor the stock moves. Its cart index comes from the counter's food name rather than from
        // the stop number.
        if (station_name == "Food3") {
            if (!picture) return;
            add_one();
            use_serving(picture);
            take_into_cart(item_counter_number(food_name) - 1, food_name);
            first_level_pick_tutorial();
            return;
        }
        add_one();
        use_serving(picture);
        // Picture indices count from 0 and stops from 1, so an item taken at stop 2 is stored with
        // index 1.
        take_into_cart(n - 1, food_name);
        return;
    }
    // The counter's stock is not lowered here. At "Food4" the ready flag is cleared instead, so
    // the portion just taken cannot be picked again until the flag is set once more.
    case PickOutcome::TakeKeepCounter:
        add_one();
        if (station_name == "Food4") {
            DeclaredFieldAccess::set(*machine_object, COFFEE_MACHINE_TYPE, "iscoffee_ready", false);
            if (auto* animator = machine_object->get_component<engine::Animator>()) animator->set_enabled(false);
        }
        take_into_cart(n - 1, food_name);
        if (station_name == "Food4") soup_served_tutorial();
        return;
    // Starting the machine puts nothing into the cart; the item is collected on a later visit,
    // when the ready flag is set.
    case PickOutcome::SoundAndStartMachine:
        SoundHandler::is_item_pick = true;
        start_coffee(*station);
        return;
    case PickOutcome::StartMachine: start_coffee(*station); return;
    case PickOutcome::HandsFull: ps->hand_full_anim_play(); return;
    default: return;
    }
}

// Runs after a "Food3" pick and handles two separate steps: pointing at the waiting patient's
// room, and swapping the "tut_itemAdd" hint for the cart panel's. Either one stops game time by
// setting the scale to 0, and nothing here sets it back.
void Hospital_wayPointMover::first_level_pick_tutorial() {
    if (!TutorialFlags::first_level_tutorial(world().prefs())) return;
    const Hospital_player* ps = play_state();
    engine::Object* tutorial = world().find_any("tutorial");
    const std::string asker = ps ? ps->room_req_customer : std::string();
    // An empty name means that no patient has asked yet, so the search is skipped.
    engine::Object* patient = asker.empty() ? nullptr : world().find(asker);
    auto* record = patient ? patient->get_component<Hospital_customer>() : nullptr;
    // Only while the first patient still waits for its medicine: once it has been served, the
    // pointer at its clinic would sit over the cart step's and leave nothing to tap.
    if (record && record->is_tuto_cust && record->requesting_item) {
        world().time().time_scale = 0.0f;
        show(tutorial, "tut_itemRequest2", true);
        set_collider(world().find_any("rooms/room11"), true);
    }
    if (engine::Object* add = tutorial ? tutorial->find_child("tut_itemAdd") : nullptr; add && add->active_self()) {
        world().time().time_scale = 0.0f;
        add->set_active(false);
        show(tutorial, "tut_itemcart_Panel", true);
    }
}

// Closes the soup tutorial once the soup is in the cart. It does nothing outside
// SOUP_TUTORIAL_LEVEL, so ordinary "Food4" picks pass straight through.
void Hospital_wayPointMover::soup_served_tutorial() {
    if (!TutorialFlags::soup_tutorial(world().prefs()) || home_script::mode1_level_no != SOUP_TUTORIAL_LEVEL) return;
    show(world().find_any("tutorial"), "tut_itemRequest_soup4", false);
    engine::Object* ui = world().find_any(UI_ROOT_OBJECT);
    Links::call(ui, UI_MANAGER_TYPE, "set_counter_collider_true");
    world().prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_21, 0);
    // The tutorial steps beside the screen end the hospitals' tutorial.
    if (ui) ui->send_message("Tutrial_Complete");
}

// The machine's routine is started by name and runs on its own; this call does not wait for it.
// The rest only matters in the soup level, where the first two hints give way to the third.
void Hospital_wayPointMover::start_coffee(engine::Object& station) {
    engine::Object* machine_object = station.find_child("light");
    if (engine::Component* machine = machine_object ? machine_object->get_component(COFFEE_MACHINE_TYPE) : nullptr)
        machine->start_routine("WorkingStart");
    if (!TutorialFlags::soup_tutorial(world().prefs()) || home_script::mode1_level_no != SOUP_TUTORIAL_LEVEL) return;
    engine::Object* tutorial = world().find_any("tutorial");
    show(tutorial, "tut_itemRequest_soup", false);
    show(tutorial, "tut_itemRequest_soup2", false);
    show(tutorial, "tut_itemRequest_soup3", true);
    // With the third hint up the "Food4" collider is switched off. soup_served_tutorial() later
    // calls "set_counter_collider_true" on the UI root.
    set_collider(world().find_any("floor_Counters/Food4"), false);
}

// The amount is added to the visit's running total. `next_request` decides whether the patient is
// also told to drop the served request and go on; it is false where another step continues the
// visit.
void Hospital_wayPointMover::pay(engine::Object& patient, int price, bool next_request) {
    if (auto* visit = Hospital_wayHolder::of(&patient)) visit->total_money_given += price;
    if (next_request) patient.send_message("remove_food_item_gen_next");
}

// Serves the patient in the room of the front task. Luggage and ordinary items take separate
// paths, but in both take_from_cart() is the gate: if she does not carry what was asked for,
// nothing is paid and the request stands.
void Hospital_wayPointMover::room_req_check() {
    const int n = arrived_stop_number();
    if (!front_is(n)) return;
    face_last_pose();
    engine::Object* room = world().find_any(Hospital_wayPointHolder::ROOM_PREFIX + std::to_string(n));
    if (!room || !room->get_component(Hospital_wayPointHolder::ROOM_TYPE)) return;
    // An empty room gives the error sound, whereas a patient who is not asking for anything is
    // passed over silently.
    if (Links::room_bool(*room, "isroom_empty")) {
        SoundHandler::is_error = true;
        return;
    }
    engine::Object* patient = Links::room_ref(*room, "room_customer").get();
    auto* record = patient ? patient->get_component<Hospital_customer>() : nullptr;
    if (!record || !record->requesting_item || record->food_req_list.empty()) return;
    const std::string request = record->food_req_list.front();

    if (request.rfind(LUGGAGE_PREFIX, 0) == 0) {
        const std::string& room_name = record->alloted_room_name;
        // The piece is matched to the room by its number: "room7" drops its first four letters, so
        // the cart must hold "lugg7".
        if (!take_from_cart(LUGGAGE_PREFIX + (room_name.size() > 4 ? room_name.substr(4) : std::string()))) return;
        SoundHandler::is_item_pick = true;
        redraw_cart();
        pay(*patient, LUGGAGE_PRICE, true);
        // The pointer at the clinic that the luggage's tap showed has done its work.
        show(world().find_any("tutorial"), ROOM_HINT, false);
        return;
    }
    const int listed = service_price(request);
    // These two are paid from the patient's own `Food_Value`, so a missing list price (-1) must
    // not stop them. For anything else a missing price ends the hand-over before the item leaves
    // the cart.
    const bool own_price = request == "Food4" || request == "Food5";
    if (listed < 0 && !own_price) return;
    const Hospital_player* ps = play_state();
    // Must be read before take_from_cart() lowers the count. With a maximum of 4 and 4 carried,
    // this is false and no waste is left, although the cart would hold only 3 a moment later.
    const bool had_room = ps && ps->Player_cart_health < ps->Player_cart_max_health;
    if (!take_from_cart(request)) return;
    SoundHandler::is_item_pick = true;
    if (had_room) leave_waste(request);
    // One redraw after both changes shows the item gone and any garbage added; leave_waste() does
    // not redraw by itself.
    redraw_cart();
    pay(*patient, own_price ? record->Food_Value : listed, true);
    if (home_script::mode1_level_no == 1 && TutorialFlags::first_level_tutorial(world().prefs())) open_tutorial_stations();
    // Only items paid at the list price count as served medicines. Luggage has returned earlier,
    // and hand-overs at a sofa do not reach this counter.
    if (!own_price) {
        engine::SettingsStore& prefs = world().prefs();
        prefs.set_int(SERVED_MEDICINES_KEY, prefs.get_int(SERVED_MEDICINES_KEY) + 1);
    }
}

void Hospital_wayPointMover::open_tutorial_stations() {
    engine::Object* ui = world().find_any(UI_ROOT_OBJECT);
    const auto stations = ui ? DeclaredFieldAccess::get(*ui, UI_MANAGER_TYPE, "all_collider_go") : std::nullopt;
    if (!stations || !stations->is_array()) return;
    // The list holds object ids, and only those from index 20 on are opened: with 23 entries these
    // are 20, 21 and 22, with 20 or fewer none. Entries that are not integers are skipped.
    for (size_t i = TUTORIAL_STATIONS_FROM; i < stations->size(); ++i)
        if ((*stations)[i].is_number_integer()) set_collider(world().object_by_id((*stations)[i].get<uint64_t>()), true);
}

// Removes every garbage entry among the carried items. The work is done on copies that are written
// back only if something was dropped, so a visit without garbage changes neither the cart nor the
// hall.
void Hospital_wayPointMover::reached_dustbin() {
    face_last_pose();
    if (!front_is(arrived_stop_number())) return;
    Hospital_player* ps = play_state();
    std::vector<std::string> items = ps->cart_items;
    std::vector<int> indices = ps->item_index_no;
    int carried = ps->Player_cart_health;
    bool dropped = false;
    for (int i = 0; i < carried && i < static_cast<int>(items.size());) {
        if (items[i] != GARBAGE) {
            ++i;
            continue;
        }
        // Name and index leave at the same position, which keeps the lists paired. For Food1,
        // garbage, Food2 with 3 carried, position 1 goes from both, 2 stay carried and the scan
        // starts again from 0.
        items.erase(items.begin() + i);
        if (i < static_cast<int>(indices.size())) indices.erase(indices.begin() + i);
        --carried;
        dropped = true;
        i = 0;
    }
    if (!dropped) return;
    ps->cart_items = std::move(items);
    ps->item_index_no = std::move(indices);
    ps->Player_cart_health = carried;
    redraw_cart();
    if (engine::Object* hall_garbage = world().find_any(HALL_GARBAGE_OBJECT)) hall_garbage->set_active(false);
}

bool Hospital_wayPointMover::leaves_waste(const std::string& item) {
    return item == "Food1" || item == "Food2" || item == "Food3";
}

// Called after the item has left the cart, so the fullness check here sees the lowered count; the
// caller has already checked for room on arrival. Either a piece of garbage already carried or a
// missing picture means no waste.
void Hospital_wayPointMover::leave_waste(const std::string& item) {
    Hospital_player* ps = play_state();
    if (!ps || !leaves_waste(item)) return;
    std::vector<std::string>& items = ps->cart_items;
    if (std::count(items.begin(), items.end(), GARBAGE) > 0 || ps->Player_cart_health >= ps->Player_cart_max_health)
        return;
    // The garbage's picture is the one the request pictures name "garbage" (the last such); a
    // scene without one has no garbage to draw, and makes none.
    engine::Object* manager_object = customer_manager.get();
    const auto* manager = manager_object ? manager_object->get_component<Hospital_customer_manager>() : nullptr;
    if (!manager) return;
    const std::vector<std::string>& pictures = manager->total_food_sprite;
    int picture = -1;
    // The loop runs to the end without stopping at a match, so the last entry with the name wins.
    // Its position becomes the cart's picture index.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i] == GARBAGE) picture = static_cast<int>(i);
    if (picture < 0) return;
    items.push_back(GARBAGE);
    ps->item_index_no.push_back(picture);
    ++ps->Player_cart_health;
    if (engine::Object* hall_garbage = world().find_any(HALL_GARBAGE_OBJECT)) hall_garbage->set_active(true);
    first_garbage_tutorial();
}

void Hospital_wayPointMover::first_garbage_tutorial() {
    if (m_dustbin_hint_given || home_script::mode1_level_no != 1 || !TutorialFlags::first_level_tutorial(world().prefs()))
        return;
    engine::Object* tutorial = world().find_any("tutorial");
    engine::Object* hint = tutorial ? tutorial->find_child(DUSTBIN_HINT) : nullptr;
    auto* dustbin = world().find_component<Hospital_dustbin>();
    engine::Object* bin = dustbin ? &dustbin->object() : nullptr;
    // Without the dustbin to tap the hint would hold the game for good.
    if (!hint || !bin) return;
    // Set only once both the hint and the dustbin are found, so a failed attempt does not use up
    // the hint and later garbage can still show it.
    m_dustbin_hint_given = true;
    world().time().time_scale = 0.0f;
    hint->set_active(true);
    set_collider(bin, true);
}

void Hospital_wayPointMover::sofa1_request_fn() { sofa_request("sofa30", &Hospital_player::sofa1_request_customer, "right"); }
void Hospital_wayPointMover::sofa2_request_fn() { sofa_request("sofa31", &Hospital_player::sofa2_request_customer, "front"); }

// Serves a patient on a sofa. Facing and layer are set before any check, so she poses correctly
// even with nothing to hand over. The front task is matched by station name, such as "sofa30",
// instead of by stop number.
void Hospital_wayPointMover::sofa_request(const char* station, std::string Hospital_player::*occupant_field,
                                          const char* facing) {
    Hospital_player* ps = play_state();
    if (!ps) return;
    ps->facing_set = facing;
    main_sprites_to(DEFAULT_LAYER);
    const std::vector<std::string>& names = ps->Food_counter_name_list;
    const std::string occupant = ps->*occupant_field;
    if (names.empty() || names.front() != station || occupant.empty()) return;
    engine::Object* patient = world().find(occupant);
    auto* record = patient ? patient->get_component<Hospital_customer>() : nullptr;
    auto* visit = patient ? Hospital_wayHolder::of(patient) : nullptr;
    if (!record || !visit || !record->requesting_item || record->food_req_list.empty()) return;
    const std::string request = record->food_req_list.front();
    const bool own_price = request == "Food4" || request == "Food5";
    const int listed = service_price(request);
    // The price is checked first, and the short circuit matters: an item with no price is never
    // taken out of the cart.
    if ((listed < 0 && !own_price) || !take_from_cart(request)) return;
    redraw_cart();
    const int price = own_price ? record->Food_Value : listed;
    // A patient with a parent is a child: the parent's visit receives the money and the child is
    // sent back to the room. Without a parent the patient pays and moves on to the next request.
    if (engine::Object* parent = visit->customer_parent.get()) {
        pay(*parent, price, false);
        patient->send_message("send_childback_room");
    } else {
        pay(*patient, price, true);
    }
}

// Swaps the cart for the wheelchair, or puts the cart back. Unlike the item stops it does not look
// at the queue; the request flag decides.
void Hospital_wayPointMover::get_wheelchair() {
    Hospital_player* ps = play_state();
    if (!ps) return;
    main_sprites_to(DEFAULT_LAYER);
    engine::Object* room7 = world().find_any(WHEELCHAIR_ROOM_OBJECT);
    // The request alone is not enough: there must also be a patient, known either by reference or
    // by name. If not, the swap is undone and the request is cleared.
    const bool take = ps->is_wheel_chair_req && (ps->Cust_on_wheelchair.get() || !ps->wheelchair_needed.empty());
    if (engine::Object* cart = ps->cart.get()) cart->set_active(!take);
    for (engine::Object* o : {ps->wheel_chair.get(), ps->Wheel_chair_back.get()})
        if (o) o->set_active(take);
    ps->is_wheel_chair_Active = take;
    if (!take) ps->is_wheel_chair_req = false;
    show(room7, "chair", !take);
    show(room7, "Trolly", take);
    if (room7) {
        // The room's state follows the chair: taken means occupied, returned means empty with its
        // customer reference cleared, so no earlier patient stays tied to the room.
        DeclaredFieldAccess::set(*room7, Hospital_wayPointHolder::ROOM_TYPE, "isroom_empty", !take);
        if (!take) DeclaredFieldAccess::set_ref(*room7, Hospital_wayPointHolder::ROOM_TYPE, "room_customer", {});
    }
    // Comes last, when the chair is showing and the flags and the room are already set for the
    // ride.
    if (take) ps->Cust_Sit_on_wheelchair();
}

// Takes the luggage piece lying at this stop. The full-cart check comes before any change, so a
// refused piece keeps its place on the carpet.
void Hospital_wayPointMover::get_lagguage() {
    main_sprites_to(DEFAULT_LAYER);
    const int n = arrived_stop_number();
    if (!front_is(n)) return;
    Hospital_trolly_pickup* piece = Hospital_trolly_pickup::piece_at_stop(world(), n);
    // Gone from the carpet: its patient has left and taken it back.
    if (!piece || !piece->object().active_self()) return;
    Hospital_player* ps = play_state();
    if (!ps) return;
    if (ps->Player_cart_health >= ps->Player_cart_max_health) {
        // Nothing taken: the piece stays on the carpet, and since it was not fetched it may be
        // asked for again once the cart has room.
        ps->hand_full_anim_play();
        DeclaredList(player(), PLAY_STATE_TYPE, Hospital_trolly_pickup::ASKED_LIST).remove(piece->luggage_name());
        return;
    }
    // Counted before take_into_cart(), which fills the lists and redraws but leaves the count
    // alone.
    ++ps->Player_cart_health;
    SoundHandler::is_item_pick = true;
    piece->object().set_active(false);
    // Its picture is the request picture of its nurse stop, as a counter's item is its number's.
    take_into_cart(n - 1, piece->luggage_name());
    // She stands a moment at the carpet to pick it up.
    suspended = true;
    start_routine("wait_for_picking_lagguage");
}

// Charges for the front request without touching the cart or telling the patient to move on. A
// request with no list price costs nothing.
void Hospital_wayPointMover::X_Ray_Amount(engine::ObjectRef patient) {
    engine::Object* p = patient.get();
    auto* record = p ? p->get_component<Hospital_customer>() : nullptr;
    if (!record || record->food_req_list.empty()) return;
    const int price = service_price(record->food_req_list.front());
    if (price >= 0) pay(*p, price, false);
}

// --- lift ride ---

void Hospital_wayPointMover::waypoint_1_1_fn() {
    if (!crossing()) return;
    const std::string next = next_point_name();
    // Splices the cabin points in ahead of the upper stop, turning 1_1, 2_1 into 1_1, 1_aaa,
    // 1_bbb, 2_1. The route_holds() test keeps them from being added a second time.
    if (!route_holds("waypoint 1_aaa") && next == "waypoint 2_1") {
        insert_after_current({"waypoint 1_aaa", "waypoint 1_bbb"});
        open_doors("left_down1", "l_r_side", "l_l_side");
    } else if (next == "waypoint 3_1") {
        insert_after_current({"waypoint 0"});
    }
}

// Sends a route that would go straight from "waypoint 0" to "waypoint 2_1" through "waypoint 1_1",
// where waypoint_1_1_fn() can then add the cabin points.
void Hospital_wayPointMover::waypoint_0_fn() {
    if (!crossing() || route_holds("waypoint 1_bbb") || next_point_name() != "waypoint 2_1") return;
    insert_after_current({"waypoint 1_1"});
}

// Acts only when the cabin point comes next, that is, once the ride has been added to the route;
// on other walks she stays visible.
void Hospital_wayPointMover::set_player_t_f() {
    if (next_point_name() != "waypoint 1_aaa") return;
    Player_Layer_Change(DEFAULT_LAYER);
    show_nurse(false);
}

void Hospital_wayPointMover::waypoint_1_aaa_fn() {
    const std::string next = next_point_name();
    // The next point tells the direction. With 1_bbb ahead she is riding on and is hidden on the
    // top layer; with 1_1 ahead she is leaving, so the doors open and she is held.
    if (next == "waypoint 1_bbb") {
        Player_Layer_Change(TOP_LAYER);
        show_nurse(false);
    } else if (next == "waypoint 1_1") {
        open_doors("left_down1", "l_r_side", "l_l_side");
        hold();
    }
}

void Hospital_wayPointMover::waypoint_2_2_fn() {
    if (!crossing()) return;
    // Entering the right-hand lift adds 1_ddd and 1_ccc before 1_2 and returns with the drawing
    // orders unchanged. In other cases, including a route that already holds 1_ddd, the upper
    // floor's orders are applied.
    if (!route_holds("waypoint 1_ddd") && next_point_name() == "waypoint 1_2") {
        insert_after_current({"waypoint 1_ddd", "waypoint 1_ccc"});
        open_doors("right_up2", "rp_l_side", "rp_r_side");
        return;
    }
    set_cart_and_part_orders(UPPER_CART_ORDER, UPPER_PART_ORDER);
}

// --- drawing layers ---

void Hospital_wayPointMover::Player_Layer_Change(std::string layername) {
    const Hospital_player* ps = play_state();
    engine::Object* picture = ps ? ps->p_img.get() : nullptr;
    // The list may contain nulls, for instance without a record or a cap; sprite_of() is relied on
    // to give no sprite for them.
    std::vector<engine::Object*> sprites = {picture, ps ? ps->cart.get() : nullptr,
                                            picture ? picture->find_child("nurse_cap") : nullptr};
    for (const engine::ObjectRef& part : p_img_plus_child) sprites.push_back(part.get());
    for (engine::Object* o : sprites)
        if (engine::Sprite* s = sprite_of(o)) s->set_sorting_layer(layername);
}

// Moves just the body picture and the cart. The cap and the extra parts keep their layer;
// Player_Layer_Change() is the call that moves them all.
void Hospital_wayPointMover::main_sprites_to(const char* layer) {
    const Hospital_player* ps = play_state();
    if (!ps) return;
    for (engine::Object* o : {ps->p_img.get(), ps->cart.get()})
        if (engine::Sprite* s = sprite_of(o)) s->set_sorting_layer(layer);
}

WS_REGISTER_COMPONENT(Hospital_wayPointMover)

}  // namespace game
