/*
 * Does the nurse's work at the stops of her route: picking up servings, starting machines, serving
 * rooms and sofas, and emptying garbage. Most arrivals first check that the stop is the front
 * task, then change the cart and pay the patient's visit. The cart is kept in three places,
 * cart_items, item_index_no and Player_cart_health, which have to change together before the panel
 * is redrawn. The remaining methods act at route points: they hide the nurse, open doors, splice
 * in extra points and choose her drawing layer.
 */
#include "staff/hospital2_way_point_mover.h"

#include <algorithm>
#include <charconv>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_coffee_machine_working.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_food_counter.h"
#include "level/hospital2_microwave_working.h"
#include "level/declared_field_access.h"
#include "level/hospital2_rooms.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_way_point_holder.h"
#include "staff/nurse_pick_rules.h"
#include "visits/hospital2_way_holder.h"
#include "visits/walk_poses.h"

namespace game {

namespace {

constexpr const char* NEXT_REQUEST_OPERATION = "remove_food_item_gen_next";
constexpr const char* CHILD_BACK_OPERATION = "send_childback_room";
constexpr const char* GARBAGE = "garbage";
constexpr const char* LUGGAGE_PREFIX = "lugg";
// Element of a service-data answer that holds the price.
constexpr size_t PRICE_ELEMENT = 3;
// The in-level screen, reached through its declared fields; the first level's tutorial opens
// the stations of its list from this index on once the first room hand-over is made.
constexpr const char* UI_ROOT_OBJECT = "UI Root";
constexpr const char* UI_MANAGER_TYPE = "Hospital2_UIManager";
constexpr size_t TUTORIAL_STATIONS_FROM = 20;
void set_collider(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* c = o->get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}


}  // namespace

void Hospital2_wayPointMover::declare(engine::TypeBuilder<Hospital2_wayPointMover>& t) {
    using M = Hospital2_wayPointMover;
    declare_nurse_walker(t);
    t.method("Coffee_machine_start", &M::Coffee_machine_start)
        .method("Microwave_Start", &M::Microwave_Start)
        .method("set_layer", &M::set_layer);
}

// --- walking ---

void Hospital2_wayPointMover::on_route_end() { end_route(player()); }

void Hospital2_wayPointMover::on_heading(float heading) { nurse_walk_pose(player(), heading); }

void Hospital2_wayPointMover::start() {
    Player = object_ref();
    // The result is dropped; the call is made to fill ps_obj before walking starts.
    player();
    if (engine::Object* cm = world().find("customer_manager"))
        customer_manager = engine::CompRef<Hospital2_customer_manager>(cm->get_component<Hospital2_customer_manager>());
    holder();
    start_walking();
}

// The record sits on the nurse's own object, so it is taken from there and not searched for in the
// world.
Hospital2_player* Hospital2_wayPointMover::player() {
    if (!ps_obj) ps_obj = engine::CompRef<Hospital2_player>(object().get_component<Hospital2_player>());
    return ps_obj.get();
}

// --- stops ---

std::string Hospital2_wayPointMover::front_task_number() {
    // An empty string stands for both no player and an empty queue.
    Hospital2_player* ps = player();
    return ps && !ps->Food_counter_filling_list.empty() ? ps->Food_counter_filling_list.front() : std::string();
}

// Compares as text, so 7 matches "7" but not "07". A negative stop number never matches. A true
// answer also means that the player record exists, and callers use it afterwards without a test.
bool Hospital2_wayPointMover::front_is(int stop_number) {
    Hospital2_player* ps = player();
    return ps && stop_number >= 0 && !ps->Food_counter_filling_list.empty() &&
           ps->Food_counter_filling_list.front() == std::to_string(stop_number);
}

void Hospital2_wayPointMover::face_last_pose() {
    Hospital2_player* ps = player();
    if (!ps) return;
    static constexpr const char* FACINGS[] = {"left", "front", "right", "back"};
    // The saved value counts from 1: 1 is left and 4 is back. Anything outside 1 to 4 leaves the
    // facing as it was.
    if (ps->facing_val_save >= 1 && ps->facing_val_save <= 4) ps->facing_set = FACINGS[ps->facing_val_save - 1];
}

void Hospital2_wayPointMover::redraw_cart() {
    if (engine::Object* panel = world().find(CART_PANEL_OBJECT)) panel->send_message("reset_items_slider");
}

// Returns the price of an item, or -1 when the service data has no answer or fewer than four
// elements. The data is required even when the patient has an own price: Food4 with an own value
// of 30 still gives -1 if the lookup fails. Callers treat a negative price as a refusal.
int Hospital2_wayPointMover::item_price(const std::string& item, int own_value) {
    // The list is a member reused between lookups, so an earlier item's numbers must not remain.
    get_counter_details.clear();
    if (!rc_details.call_fn(item + "_fn", world().prefs(), get_counter_details) ||
        get_counter_details.size() <= PRICE_ELEMENT)
        return -1;
    // A patient's own price of coffee and newspaper, when it has one; the service data's
    // otherwise (nothing in this hospital gives every patient such a price).
    if ((item == "Food4" || item == "Food5") && own_value > 0) return own_value;
    return get_counter_details[PRICE_ELEMENT];
}

// Removes one piece of the item, the first found, and reports whether there was one. False means
// that nothing has changed.
bool Hospital2_wayPointMover::take_from_cart(const std::string& item) {
    Hospital2_player* ps = player();
    if (!ps) return false;
    auto it = std::find(ps->cart_items.begin(), ps->cart_items.end(), item);
    if (it == ps->cart_items.end()) return false;
    ps->cart_items.erase(it);
    // add_item_in_cart stores station number minus 1, so the same shift is needed to find the
    // entry. Equal entries are interchangeable, so the first one will do.
    const int index = item_counter_number(item) - 1;
    if (auto k = std::find(ps->item_index_no.begin(), ps->item_index_no.end(), index); k != ps->item_index_no.end())
        ps->item_index_no.erase(k);
    --ps->Player_cart_health;
    return true;
}

// Handles arrival at a food station. The rules decide from the free room in the cart and the
// servings on the counter whether she takes one, a machine is started, or her hands are full.
void Hospital2_wayPointMover::add_item_in_cart() {
    face_last_pose();
    const int n = arrived_stop_number();
    if (!front_is(n)) return;
    Hospital2_player* ps = player();
    const std::string station_name = "Food" + std::to_string(n);
    engine::Object* station = world().find(station_name);
    auto* counter = station ? station->get_component<Hospital2_food_counter>() : nullptr;
    if (!counter) return;

    PickSituation situation;
    situation.station = station_name;
    situation.cart_full = ps->Player_cart_health >= ps->Player_cart_max_health;
    situation.servings = counter->health;
    switch (NursePickRules::hospital2(situation)) {
    case PickOutcome::Take: {
        engine::Object* item = station->find_child("upgrade" + std::to_string(counter->upgrade_value) + "/item");
        // Leaves before any count is touched, so a missing serving object changes neither the cart
        // nor the counter.
        if (!item) return;
        ++ps->Player_cart_health;
        SoundHandler::is_item_pick = true;
        --counter->health;
        item->set_active(false);
        // With another name this serving no longer answers to ".../item", so the next pick does
        // not find the one already taken.
        item->set_name(Hospital2_food_counter::TAKEN_SERVING);
        ps->item_index_no.push_back(n - 1);
        // Requests are compared with this text when serving, so the counter's food_name must be
        // spelled as patients ask for it.
        ps->cart_items.push_back(counter->food_name);
        redraw_cart();
        first_level_pick_tutorial(station_name);
        return;
    }
    case PickOutcome::StartMachine:
    case PickOutcome::HandsFull:
        // A machine's own step decides between the two by the counter and the machine.
        if (station_name == "Food4") Coffee_machine_start(station->ref());
        else if (station_name == "Food3") Microwave_Start(station->ref());
        else ps->hand_full_anim_play();
        return;
    default:
        return;
    }
}

// Runs after a successful pick and acts for Food5 alone, at tutorial count 2 of the first level.
// It shows the next step, enables both sofa colliders, disables Food5's own and stops time.
void Hospital2_wayPointMover::first_level_pick_tutorial(const std::string& station_name) {
    Hospital2_customer_manager* cm = customer_manager.get();
    if (station_name != "Food5" || !cm || cm->tuto_count != 2 || !TutorialFlags::first_level_tutorial(world().prefs()))
        return;
    if (engine::Object* tutorial = world().find("tutorial"))
        if (engine::Object* step = tutorial->find_child("tut_23")) step->set_active(true);
    if (engine::Object* sofas = world().find("sofa")) {
        set_collider(sofas->find_child("sofa30"), true);
        set_collider(sofas->find_child("sofa31"), true);
    }
    if (engine::Object* counters = world().find("floor_Counters")) set_collider(counters->find_child("Food5"), false);
    world().time().time_scale = 0.0f;
}

void Hospital2_wayPointMover::Coffee_machine_start(engine::ObjectRef food_go) {
    if (engine::Object* station = food_go.get()) machine_step(*station, "light", "Hospital2_coffee_machine_working");
}

void Hospital2_wayPointMover::Microwave_Start(engine::ObjectRef food_go) {
    if (engine::Object* station = food_go.get()) machine_step(*station, "Shell4", "Hospital2_microwave_working");
}

// Shared by the coffee machine and the microwave, which differ in the child that holds the machine
// and in its type. Servings still on the counter mean that the cart was the obstacle, so the
// hands-full animation plays; an empty counter starts the machine.
void Hospital2_wayPointMover::machine_step(engine::Object& station, const char* machine_child, const char* machine_type) {
    auto* counter = station.get_component<Hospital2_food_counter>();
    if (!counter) return;
    if (counter->health > 0) {
        if (Hospital2_player* ps = player()) ps->hand_full_anim_play();
        return;
    }
    engine::Object* machine_object = station.find_child(machine_child);
    engine::Component* machine = machine_object ? machine_object->get_component(machine_type) : nullptr;
    if (!machine) return;
    bool* working = nullptr;
    // The two machine types have no common flag, so a pointer to the right one is taken and the
    // rest is written once.
    if (auto* c = dynamic_cast<Hospital2_coffee_machine_working*>(machine)) working = &c->isworking;
    else if (auto* m = dynamic_cast<Hospital2_microwave_working*>(machine)) working = &m->isworking;
    // The flag is raised before the routine starts, so an arrival while the machine works does not
    // start a second run.
    if (!working || *working) return;
    *working = true;
    machine->start_routine("WorkingStart");
}

// Serves the patient in the room that the nurse has reached. An empty room raises the error sound;
// a patient who is not asking, or whose request is not in the cart, ends the visit without a
// change.
void Hospital2_wayPointMover::room_req_check() {
    const int n = arrived_stop_number();
    if (!front_is(n)) return;
    face_last_pose();
    Hospital2_player* ps = player();
    engine::Object* room_object = world().find("room" + std::to_string(n));
    auto* room = room_object ? room_object->get_component<Hospital2_rooms>() : nullptr;
    if (!room) return;
    if (room->isroom_empty) {
        SoundHandler::is_error = true;
        return;
    }
    engine::Object* patient = room->room_customer.get();
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    auto* visit = patient ? patient->get_component<Hospital2_wayHolder>() : nullptr;
    if (!record || !visit || !record->requesting_item || record->food_req_list.empty()) return;
    const std::string request = record->food_req_list.front();

    if (request.rfind(LUGGAGE_PREFIX, 0) == 0) {
        // The piece is named after the patient's room: "room12" loses its first four characters
        // and gives "lugg12", so another room's luggage is not accepted.
        const std::string piece = LUGGAGE_PREFIX + (record->alloted_room_name.size() > 4 ? record->alloted_room_name.substr(4) : "");
        auto it = std::find(ps->cart_items.begin(), ps->cart_items.end(), piece);
        if (it == ps->cart_items.end()) return;
        // The position is taken before the erase, which invalidates the iterator. Luggage is
        // removed from item_index_no by position, which relies on both lists keeping the same
        // order.
        const auto k = it - ps->cart_items.begin();
        ps->cart_items.erase(it);
        if (k < static_cast<long>(ps->item_index_no.size())) ps->item_index_no.erase(ps->item_index_no.begin() + k);
        --ps->Player_cart_health;
        SoundHandler::is_item_serve = true;
        redraw_cart();
        // Luggage has a fixed price and does not go through item_price.
        visit->total_money_given += LUGGAGE_PRICE;
        patient->send_message(NEXT_REQUEST_OPERATION);
        return;
    }
    if (std::find(ps->cart_items.begin(), ps->cart_items.end(), request) == ps->cart_items.end()) return;
    const int price = item_price(request, record->Food_Value);
    // The price is settled before the item leaves the cart, so an unpriced request costs the nurse
    // nothing.
    if (price < 0) return;
    take_from_cart(request);
    SoundHandler::is_item_serve = true;
    redraw_cart();
    // The money is booked before the patient is told to go on to the next request.
    visit->total_money_given += price;
    patient->send_message(NEXT_REQUEST_OPERATION);
    first_level_serve_tutorial();
}

// Applies to level 1 while its tutorial runs. The stations are read as object ids through the
// declared field; with 23 entries, those at 20, 21 and 22 get their colliders enabled, and entries
// that are not integers are skipped.
void Hospital2_wayPointMover::first_level_serve_tutorial() {
    if (home_script::mode1_level_no != 1 || !TutorialFlags::first_level_tutorial(world().prefs())) return;
    engine::Object* ui = world().find(UI_ROOT_OBJECT);
    const std::optional<engine::Json> stations = ui ? DeclaredFieldAccess::get(*ui, UI_MANAGER_TYPE, "all_collider_go")
                                                    : std::nullopt;
    if (!stations || !stations->is_array()) return;
    for (size_t i = TUTORIAL_STATIONS_FROM; i < stations->size(); ++i)
        if ((*stations)[i].is_number_integer()) set_collider(world().object_by_id((*stations)[i].get<uint64_t>()), true);
}

// Throws away all garbage within the counted part of the cart and keeps the other items.
void Hospital2_wayPointMover::reached_dustbin() {
    face_last_pose();
    if (!front_is(arrived_stop_number())) return;
    Hospital2_player* ps = player();
    for (int i = 0; i < ps->Player_cart_health && i < static_cast<int>(ps->cart_items.size());) {
        if (ps->cart_items[i] != GARBAGE) {
            ++i;
            continue;
        }
        ps->cart_items.erase(ps->cart_items.begin() + i);
        if (i < static_cast<int>(ps->item_index_no.size())) ps->item_index_no.erase(ps->item_index_no.begin() + i);
        --ps->Player_cart_health;
        redraw_cart();
        // The search restarts after a removal because the later items have moved down. With Food4,
        // garbage, garbage the first pass removes index 1, the second removes index 1 again, and
        // the third finds nothing with one item left.
        i = 0;
    }
}

void Hospital2_wayPointMover::sofa1_request_fn() { sofa_request("sofa30", &Hospital2_player::sofa1_request_customer, "right"); }
void Hospital2_wayPointMover::sofa2_request_fn() { sofa_request("sofa31", &Hospital2_player::sofa2_request_customer, "front"); }

// One body serves both sofas; the member pointer selects the field that holds the name of the
// patient sitting there.
void Hospital2_wayPointMover::sofa_request(const char* station, std::string Hospital2_player::*occupant, const char* facing) {
    Hospital2_player* ps = player();
    if (!ps) return;
    // Facing and layer are set before the checks, so she turns to the sofa even when there is
    // nothing to serve.
    ps->facing_set = facing;
    for (engine::Object* o : {ps->p_img.get(), ps->cart.get()})
        if (engine::Sprite* s = sprite_of(o)) s->set_sorting_layer(DEFAULT_LAYER);
    if (ps->Food_counter_name_list.empty() || ps->Food_counter_name_list.front() != station || (ps->*occupant).empty())
        return;
    engine::Object* patient = world().find(ps->*occupant);
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    auto* visit = patient ? patient->get_component<Hospital2_wayHolder>() : nullptr;
    if (!record || !visit || !record->requesting_item || record->food_req_list.empty()) return;
    const std::string request = record->food_req_list.front();
    const int price = item_price(request, record->Food_Value);
    // The order of the tests matters: the price is checked first, so the item is not taken when
    // the request cannot be priced.
    if (price < 0 || !take_from_cart(request)) return;
    redraw_cart();
    // A patient with a parent does not pay: the price goes to the parent's visit, the saved
    // attendant count rises by one, and the child is sent back. Otherwise the patient pays and
    // moves on to the next request.
    if (engine::Object* parent = visit->customer_parent.get()) {
        if (auto* parent_visit = parent->get_component<Hospital2_wayHolder>()) parent_visit->total_money_given += price;
        engine::SettingsStore& prefs = world().prefs();
        prefs.set_int(SERVE_ATTENDANT_KEY, prefs.get_int(SERVE_ATTENDANT_KEY) + 1);
        patient->send_message(CHILD_BACK_OPERATION);
    } else {
        visit->total_money_given += price;
        patient->send_message(NEXT_REQUEST_OPERATION);
    }
}

// Hides the nurse when the coming point is "waypoint 1_aaa"; on other routes she stays as she is.
void Hospital2_wayPointMover::set_player_t_f() {
    if (next_point_name() == "waypoint 1_aaa") show_nurse(false);
}

// The same point lies on two routes, and the next point tells them apart: toward 1_bbb she is
// hidden, toward 1_1 the doors open and she is held.
void Hospital2_wayPointMover::waypoint_1_aaa_fn() {
    const std::string next = next_point_name();
    if (next == "waypoint 1_bbb") {
        show_nurse(false);
    } else if (next == "waypoint 1_1") {
        open_doors("left_down1", "l_r_side", "l_l_side");
        hold();
    }
}

void Hospital2_wayPointMover::waypoint_1_1_fn() {
    Hospital2_wayPointHolder* h = holder();
    // When the holder's up-down flag is set, "waypoint 0" is put between this point and 3_1.
    if (h && h->player_move_up_down && next_point_name() == "waypoint 3_1") insert_after_current({"waypoint 0"});
    set_layer();
}

void Hospital2_wayPointMover::waypoint_2_2_fn() {
    Hospital2_wayPointHolder* h = holder();
    // The test for 1_ddd keeps the detour from being inserted twice into one route.
    if (!h || !h->player_move_up_down || route_holds("waypoint 1_ddd") || next_point_name() != "waypoint 1_2") return;
    // The stretch from 2_2 to 1_2 now leads through 1_ddd and 1_ccc, and the doors are opened for
    // it.
    insert_after_current({"waypoint 1_ddd", "waypoint 1_ccc"});
    open_doors("right_up2", "rp_l_side", "rp_r_side");
}

// --- drawing layers ---

void Hospital2_wayPointMover::set_layer() {
    // The destination decides the layer: 4 and 5 draw her on the reception wall layer, the others
    // on the default one.
    Hospital2_wayPointHolder* h = holder();
    if (!h) return;
    if (h->desti_point_val == 4 || h->desti_point_val == 5)
        put_on_layer(RECEP_WALL_LAYER, RECEP_IMG_ORDER, RECEP_CART_ORDER, RECEP_PART_ORDER);
    else
        put_on_layer(DEFAULT_LAYER, DEFAULT_IMG_ORDER, DEFAULT_CART_ORDER, DEFAULT_PART_ORDER);
}

// Moves the nurse's picture, her cart and the extra picture parts to one layer, with a separate
// order for each group so that they stack correctly among themselves. Missing sprites are passed
// over.
void Hospital2_wayPointMover::put_on_layer(const char* layer, int img_order, int cart_order, int part_order) {
    Hospital2_player* ps = player();
    if (!ps) return;
    if (engine::Sprite* s = sprite_of(ps->p_img.get())) {
        s->set_sorting_layer(layer);
        s->set_sorting_order(img_order);
    }
    if (engine::Sprite* s = sprite_of(ps->cart.get())) {
        s->set_sorting_layer(layer);
        s->set_sorting_order(cart_order);
    }
    for (const engine::ObjectRef& part : p_img_plus_child)
        if (engine::Sprite* s = sprite_of(part.get())) {
            s->set_sorting_layer(layer);
            s->set_sorting_order(part_order);
        }
    // Records the layer name on the player, so it must follow a change of layer made here.
    ps->p_img_layer_name = layer;
}

WS_REGISTER_COMPONENT(Hospital2_wayPointMover)

}  // namespace game
