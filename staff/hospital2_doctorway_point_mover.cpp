/*
 * Moves the doctor along the holder's route and carries out what his arrival means. update takes a
 * step only while isStartMoving is set; the route and the body come from walk_route and walk_body,
 * and on_heading and on_route_end turn the walk's progress into poses and a new place.
 * Doctor_reached is where real walks and immediate arrivals meet: it sets the pose, may pick up a
 * medicine, pops the task, may serve the patient and then asks for the next walk. Its order
 * matters, since the pick reads the task that the pop removes.
 */
#include "staff/hospital2_doctorway_point_mover.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/object.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/interior_badge.h"
#include "shell/sound_handler.h"
#include "staff/doctor_places.h"
#include "staff/doctor_routes.h"
#include "staff/hospital2_doctor.h"
#include "staff/hospital2_doctor_cart.h"
#include "staff/hospital2_doctorway_point_holder.h"

namespace game {

namespace {

// Parts of the room and the patient's visit, reached through their declared fields and
// operations.
constexpr const char* ROOM_TYPE = "Hospital2_rooms";
constexpr const char* SHELF_TYPE = "Hospital2_medicine";
constexpr const char* VISIT_TYPE = "Hospital2_wayHolder";
constexpr const char* NEXT_REQUEST_OPERATION = "remove_food_item_gen_next";
// Path under the patient to the sprite of the wanted medicine; room_req_check compares its
// picture's name with the number of the request.
constexpr const char* REQUEST_PICTURE = "2D/resuest2D_bar/request_bg/request_item";
// Element of a service-data answer that holds the price.
constexpr size_t PRICE_ELEMENT = 3;

// Accepts text that is a number from end to end: "12" gives 12, while "12a", "" and a value too
// large for int give nothing.
std::optional<int> whole_number(const std::string& text) {
    int n = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, n);
    if (text.empty() || ec != std::errc{} || end != last) return std::nullopt;
    return n;
}

// Gives nothing both for a field that cannot be read and for one that does not hold an integer, so
// callers need only one test.
std::optional<int> int_field(const engine::Object& o, const char* type, const char* field) {
    const std::optional<engine::Json> v = DeclaredFieldAccess::get(o, type, field);
    if (!v || !v->is_number_integer()) return std::nullopt;
    return v->get<int>();
}

void set_order(engine::Object* figure, int order) {
    if (!figure) return;
    if (auto* sprite = figure->get_component<engine::Sprite>()) sprite->set_sorting_order(order);
}

}  // namespace

void Hospital2_DoctorwayPointMover::declare(engine::TypeBuilder<Hospital2_DoctorwayPointMover>& t) {
    declare_walker_settings(t);
    t.field("waypointsHolder", &Hospital2_DoctorwayPointMover::waypointsHolder)
        .field("Doctor", &Hospital2_DoctorwayPointMover::Doctor)
        .field("dr_walk", &Hospital2_DoctorwayPointMover::dr_walk);
    declare_walker_state(t);
    t.field("isStartMoving", &Hospital2_DoctorwayPointMover::isStartMoving)
        .field("dr_obj", &Hospital2_DoctorwayPointMover::dr_obj)
        .field("customer_manager", &Hospital2_DoctorwayPointMover::customer_manager)
        .field("get_counter_details", &Hospital2_DoctorwayPointMover::get_counter_details);
    t.method("Doctor_reached", &Hospital2_DoctorwayPointMover::Doctor_reached)
        .method("add_item_in_cart", &Hospital2_DoctorwayPointMover::add_item_in_cart)
        .method("room_req_check", &Hospital2_DoctorwayPointMover::room_req_check)
        .method("layer_for_table", &Hospital2_DoctorwayPointMover::layer_for_table)
        .method("layer_for_middle", &Hospital2_DoctorwayPointMover::layer_for_middle)
        .method("layer_for_bed", &Hospital2_DoctorwayPointMover::layer_for_bed)
        .method("remove_item", &Hospital2_DoctorwayPointMover::remove_item);
}

// Each range excludes its lower bound and includes its upper one: 60 is LeftSide and 61 Front, 110
// is still Front, 120 falls in the gap and is LeftSide, 240 is RightSide and 241 Back. The ranges
// do not overlap, so the order of the tests does not matter.
DoctorWalkClip Hospital2_DoctorwayPointMover::walk_clip(float heading) {
    if (heading > 60 && heading <= 110) return DoctorWalkClip::Front;
    if (heading > 130 && heading <= 240) return DoctorWalkClip::RightSide;
    if (heading > 240 && heading <= 300) return DoctorWalkClip::Back;
    // Up to 60, from above 110 up to 130, and above 300: the side facing left.
    return DoctorWalkClip::LeftSide;
}

// Points at the holder's own member, so a newly built route is seen here without being handed
// over.
Route* Hospital2_DoctorwayPointMover::walk_route() {
    Hospital2_DoctorwayPointHolder* holder = waypointsHolder.get();
    return holder ? &holder->waypoints : nullptr;
}

// The fallback is this walker's own object, the whole interior. update takes no step without a
// Doctor, so it does not walk the interior away.
engine::Object& Hospital2_DoctorwayPointMover::walk_body() {
    engine::Object* body = Doctor.get();
    return body ? *body : object();
}

// His place changes only here, at the end of the route; until then current_pos names where he set
// out from. It has to be set before Doctor_reached, which chooses the pose by it.
void Hospital2_DoctorwayPointMover::on_route_end() {
    if (Hospital2_doctor* d = doctor(); d && !d->destination_pos_list.empty()) {
        d->current_pos = d->destination_pos_list.front();
        d->destination_pos_list.erase(d->destination_pos_list.begin());
    }
    Doctor_reached();
}

// A time scale other than 1, slowed as well as stopped, leaves pose and clip alone.
void Hospital2_DoctorwayPointMover::on_heading(float heading) {
    // Paused, the clip stays as it was.
    if (world().time().time_scale != 1.0f) return;
    Hospital2_doctor* d = doctor();
    if (!d) return;
    switch (walk_clip(heading)) {
    case DoctorWalkClip::LeftSide: d->LeftSide_walk(); break;
    case DoctorWalkClip::Front: d->Front_Walk(); break;
    case DoctorWalkClip::RightSide: d->RightSide_walk(); break;
    case DoctorWalkClip::Back: d->Back_walk(); break;
    }
}

void Hospital2_DoctorwayPointMover::start() {
    if (engine::Object* body = Doctor.get()) dr_obj = engine::CompRef<Hospital2_doctor>(body->get_component<Hospital2_doctor>());
    manager();
    init_walk();
}

void Hospital2_DoctorwayPointMover::update() {
    // The holder's moving sets the flag and its remove_food_item clears it.
    if (!isStartMoving || !Doctor) return;
    walk_step();
}

// Expects current_pos to hold the new place and its code to be off destination_pos_list, while the
// two text lists still have the finished task in front.
void Hospital2_DoctorwayPointMover::Doctor_reached() {
    Hospital2_doctor* d = doctor();
    if (!d) return;
    engine::Object* inside = room_inside();
    const auto spot = [inside](const char* name) { return inside ? inside->find_child(name) : nullptr; };
    switch (d->current_pos) {
    case DoctorPlace::TABLE:
        d->Doctor_stting_anim();
        break;
    case DoctorPlace::LEFT_CHAIR:
        d->idle_stand_right_anim();
        DoctorPlaces::stop_highlight(spot("10"));
        break;
    case DoctorPlace::RIGHT_CHAIR:
        d->idle_stand_left_anim();
        DoctorPlaces::stop_highlight(spot("20"));
        break;
    case DoctorPlace::BED:
        d->idle_stand_back_anim();
        DoctorPlaces::stop_highlight(spot("30"));
        break;
    // Two kinds of task end at this place. For "10", "20" and "30" only the highlight stops;
    // another number is taken as a medicine shelf to pick from. With an empty list the front is
    // empty text and add_item_in_cart returns at once.
    case DoctorPlace::SHELVES: {
        d->idle_stand_back_anim();
        const std::string front = d->Food_counter_filling_list.empty() ? std::string{} : d->Food_counter_filling_list.front();
        if (front == "10" || front == "20" || front == "30")
            DoctorPlaces::stop_highlight(spot(front.c_str()));
        else
            add_item_in_cart();
        break;
    }
    case DoctorPlace::WAITING_SPOT:
        d->idle_stand_front_anim();
        break;
    default:
        break;
    }
    // Has to follow the switch: add_item_in_cart finds its shelf through the front task, and after
    // the pop it would take the next task's shelf. It also clears isStartMoving, without which
    // click_on_item below would start nothing.
    if (Hospital2_DoctorwayPointHolder* holder = waypointsHolder.get()) holder->remove_food_item();

    // Codes are compared as plain numbers: a patient in the intensive-care bed (40) meets the
    // doctor at the shelves (40), where the match of its request fails.
    if (engine::Object* patient = room_patient()) {
        const auto* record = patient->get_component<Hospital2_customer>();
        if (record && record->current_pos == d->current_pos) room_req_check();
    }
    // If the patient was just served, the treating flag is set and this starts no walk;
    // Doctor_Idle takes the queue up again later. If the next task is at the same place,
    // Doctor_reached runs again inside this call, one task shorter each time, so the nesting ends
    // with the queue.
    if (!d->destination_pos_list.empty())
        if (Hospital2_DoctorwayPointHolder* holder = waypointsHolder.get()) holder->click_on_item();
}

void Hospital2_DoctorwayPointMover::add_item_in_cart() {
    Hospital2_doctor* d = doctor();
    if (!d || d->Food_counter_filling_list.empty()) return;
    engine::Object* shelf = front_shelf();
    if (!shelf) return;
    // Stopped before the tests below, so the highlight ends even when nothing is picked up.
    DoctorPlaces::stop_highlight(shelf->find_child(DoctorPlaces::SHELF_ITEM));

    // With a maximum of 2, a third medicine is refused here and the shelf keeps its stock. The
    // task is popped all the same once this returns.
    if (d->Doctor_cart_health >= d->Doctor_cart_max_health) {
        if (d->object().active_in_hierarchy()) d->hand_full_anim_play();
        return;
    }
    const std::optional<int> stock = int_field(*shelf, SHELF_TYPE, "health");
    const std::optional<engine::Json> food_name = DeclaredFieldAccess::get(*shelf, SHELF_TYPE, "food_name");
    // An empty shelf, or one whose stock or item name cannot be read, changes nothing; the changes
    // below then happen together.
    if (!stock || *stock <= 0 || !food_name || !food_name->is_string()) return;

    ++d->Doctor_cart_health;
    SoundHandler::is_item_pick = true;
    DeclaredFieldAccess::set(*shelf, SHELF_TYPE, "health", *stock - 1);
    InteriorBadge::set_digit(shelf->find_child(DoctorPlaces::SHELF_STOCK_DIGIT), manager(), *stock - 1);
    // Stored beside the name at the same position. For task "12" it is the place of 12 in
    // total_food_items, or -1 when the manager has no such item; the panel then draws no picture
    // for it.
    d->item_index_no.push_back(item_index(whole_number(d->Food_counter_filling_list.front()).value_or(-1)));
    d->cart_items.push_back(food_name->get<std::string>());
    redraw_cart();
}

// Hands the patient the medicine asked for, if the doctor carries it. The tests and the price
// lookup come before the first change, so a failed match leaves cart, money and visit as they
// were.
void Hospital2_DoctorwayPointMover::room_req_check() {
    Hospital2_doctor* d = doctor();
    if (!d || d->cart_items.empty()) return;
    const int room_no = room_number();
    engine::Object* room = world().find(ROOM_PREFIX + std::to_string(room_no));
    if (!room) return;
    const std::optional<engine::Json> empty = DeclaredFieldAccess::get(*room, ROOM_TYPE, "isroom_empty");
    // Only a readable true counts as empty; without the field the check goes on to look for a
    // patient.
    if (empty && empty->is_boolean() && empty->get<bool>()) {
        SoundHandler::is_error = true;
        return;
    }
    engine::Object* patient = DeclaredFieldAccess::get_ref(*room, ROOM_TYPE, "room_customer").get();
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    if (!record || !record->requesting_item || record->food_req_list.empty() || record->food_counter_list.empty())
        return;
    const engine::Object* bubble = patient->find_child(REQUEST_PICTURE);
    const auto* bubble_sprite = bubble ? bubble->get_component<engine::Sprite>() : nullptr;
    // The bubble has to show the request at the front of the list: for number 12 its picture must
    // be named "12". While it still shows something else, nothing is handed over.
    if (!bubble_sprite || bubble_sprite->picture() != std::to_string(record->food_counter_list.front())) return;
    const std::string item = record->food_req_list.front();
    const auto carried = std::find(d->cart_items.begin(), d->cart_items.end(), item);
    if (carried == d->cart_items.end()) return;

    // The list is a member reused for each lookup, so it is emptied first to keep an earlier
    // item's values from being read as this one's.
    get_counter_details.clear();
    // An item the service data does not know has no price to pay: nothing is handed over.
    if (!rc_details.call_fn(item + "_fn", world().prefs(), get_counter_details) ||
        get_counter_details.size() <= PRICE_ELEMENT)
        return;
    // The size test above guarantees at least four elements, so index 3 exists.
    const int price = get_counter_details[PRICE_ELEMENT];

    // The index list runs parallel to the item names, and an item's index follows from its
    // number, so the first entry of that index is the one beside the item taken.
    const auto at = carried - d->cart_items.begin();
    // The position was worked out beforehand because this erase makes the iterator invalid.
    d->cart_items.erase(carried);
    if (at < static_cast<std::ptrdiff_t>(d->item_index_no.size())) d->item_index_no.erase(d->item_index_no.begin() + at);
    // Keeps the count level with the lists before redraw_cart, which draws by the count.
    --d->Doctor_cart_health;
    SoundHandler::is_item_serve = true;
    redraw_cart();

    // A total that cannot be read counts as 0. With 100 so far and a price of 25, the patient's
    // total becomes 125.
    const std::optional<int> money = int_field(*patient, VISIT_TYPE, "total_money_given");
    DeclaredFieldAccess::set(*patient, VISIT_TYPE, "total_money_given", money.value_or(0) + price);
    // Called after the payment is stored, so the visit moves on with this medicine already
    // counted.
    if (engine::Component* visit = patient->get_component(VISIT_TYPE)) visit->call(NEXT_REQUEST_OPERATION);

    engine::SettingsStore& prefs = world().prefs();
    prefs.set_int(SERVED_MEDICINES_KEY, prefs.get_int(SERVED_MEDICINES_KEY) + 1);
    // Replaces the standing pose set by Doctor_reached and raises the flag that keeps him beside
    // the patient.
    d->Doctor_Activity();
}

void Hospital2_DoctorwayPointMover::layer_for_table() { set_figure_orders(TABLE_ORDER); }

void Hospital2_DoctorwayPointMover::layer_for_middle() { set_figure_orders(MIDDLE_ORDER); }

void Hospital2_DoctorwayPointMover::layer_for_bed() {
    set_figure_orders(BED_ORDER);
    // These two parts of the side figure have sprites of their own, which set_figure_orders does
    // not reach.
    if (engine::Object* body = Doctor.get()) {
        set_order(body->find_child("Side_idle/eye"), BED_EYE_ORDER);
        set_order(body->find_child("Side_idle/glass"), BED_GLASS_ORDER);
    }
}

void Hospital2_DoctorwayPointMover::remove_item() {
    if (Hospital2_DoctorwayPointHolder* holder = waypointsHolder.get()) holder->remove_food_item();
}

// Falls back to looking the component up on the body, so calls work even before start has filled
// dr_obj.
Hospital2_doctor* Hospital2_DoctorwayPointMover::doctor() const {
    if (Hospital2_doctor* d = dr_obj.get()) return d;
    engine::Object* body = Doctor.get();
    return body ? body->get_component<Hospital2_doctor>() : nullptr;
}

Hospital2_customer_manager* Hospital2_DoctorwayPointMover::manager() { return DoctorPlaces::customer_manager(world(), customer_manager); }

int Hospital2_DoctorwayPointMover::room_number() const { return DoctorPlaces::room_number(object().name()).value_or(0); }

engine::Object* Hospital2_DoctorwayPointMover::room_inside() const { return object().find_child(DoctorPlaces::ROOM_INSIDE); }

// Goes by the front station name, so it is valid only until the current task is popped.
engine::Object* Hospital2_DoctorwayPointMover::front_shelf() const {
    const Hospital2_doctor* d = doctor();
    engine::Object* inside = room_inside();
    if (!d || !inside || d->Food_counter_name_list.empty()) return nullptr;
    return DoctorPlaces::station(*inside, world(), room_number(), d->Food_counter_name_list.front());
}

// Without a panel nothing is drawn, and nothing is lost: the panel draws the doctor's cart as it
// stands when it starts.
void Hospital2_DoctorwayPointMover::redraw_cart() {
    engine::Object* panel = object().find_child(CART_PANEL);
    if (auto* cart = panel ? panel->get_component<Hospital2_Doctor_cart>() : nullptr) cart->reset_items_slider();
}

// Sets the walking, back and side figures alike, so changing pose at one place keeps the same
// depth. The seated figure is not included.
void Hospital2_DoctorwayPointMover::set_figure_orders(int order) {
    if (engine::Sprite* s = dr_walk.get()) s->set_sorting_order(order);
    if (engine::Object* body = Doctor.get()) {
        set_order(body->find_child("Back_idle"), order);
        set_order(body->find_child("Side_idle"), order);
    }
}

// With total_food_items {5, 12, 7}, item 12 gives 1. The cart panel uses the result as an index
// into total_food_sprite, so the manager's two lists have to be in the same order.
int Hospital2_DoctorwayPointMover::item_index(int item_number) {
    const Hospital2_customer_manager* cm = manager();
    if (!cm) return -1;
    const auto it = std::find(cm->total_food_items.begin(), cm->total_food_items.end(), item_number);
    return it == cm->total_food_items.end() ? -1 : static_cast<int>(it - cm->total_food_items.begin());
}

// Gives null both for a room that is not found and for a room without a patient; Doctor_reached
// then skips serving.
engine::Object* Hospital2_DoctorwayPointMover::room_patient() const {
    engine::Object* room = world().find(ROOMS_PREFIX + std::to_string(room_number()));
    return room ? DeclaredFieldAccess::get_ref(*room, ROOM_TYPE, "room_customer").get() : nullptr;
}

WS_REGISTER_COMPONENT(Hospital2_DoctorwayPointMover)

}  // namespace game
