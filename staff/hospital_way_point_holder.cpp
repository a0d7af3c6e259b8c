#include "staff/hospital_way_point_holder.h"

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital_trolly_pickup.h"
#include "level/item_number.h"
#include "level/task_queue.h"
#include "staff/hospital_way_point_mover.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;

constexpr const char* NUMBERS = "Food_counter_filling_list";
constexpr const char* NAMES = "Food_counter_name_list";
constexpr const char* PATIENT_TYPE = "Hospital_customer";

// Moves `o` under `parent` (nullptr: the top) where it stands.
void reparent_in_place(engine::Object& o, engine::Object* parent) {
    const engine::Vec3 at = o.position();
    o.set_parent(parent);
    o.set_position(at);
}

void set_child_active(engine::Object& o, const char* name, bool on) {
    if (engine::Object* c = o.find_descendant(name)) c->set_active(on);
}

void put_on_layer(engine::Object* o, const char* layer) {
    if (auto* s = o ? o->get_component<engine::Sprite>() : nullptr) s->set_sorting_layer(layer);
}

// A queued station by its queue name; a luggage piece is queued as "lugg" + its nurse stop but
// named "lugg" + its room, so it is found by its stop.
engine::Object* queued_station(engine::World& world, const std::string& name) {
    if (!name.starts_with(Hospital_trolly_pickup::LUGGAGE_PREFIX)) return world.find(name);
    Hospital_trolly_pickup* piece = Hospital_trolly_pickup::piece_at_stop(world, item_counter_number(name));
    return piece ? &piece->object() : nullptr;
}

}  // namespace

void Hospital_wayPointHolder::declare(engine::TypeBuilder<Hospital_wayPointHolder>& t) {
    using H = Hospital_wayPointHolder;
    t.field("waypoints", &H::waypoints).field("ps_obj", &H::ps_obj);
    declare_route_fields(t);
    t.method("click_on_item", &H::click_on_item)
        .method("moving", &H::moving)
        .method("move_left", &H::move_left)
        .method("move_right", &H::move_right)
        .method("remove_food_item", &H::remove_food_item)
        .method("update_other_food_counter_index", &H::update_other_food_counter_index)
        .method("Wheel_chair_return", &H::Wheel_chair_return)
        .method("Player_move_to_Exit_Point", &H::Player_move_to_Exit_Point);
}

void Hospital_wayPointHolder::start() {
    init_start = true;
    player();
}

engine::Object* Hospital_wayPointHolder::player() {
    if (!ps_obj)
        if (engine::Object* p = world().find(PLAYER_OBJECT)) ps_obj = p->ref();
    return ps_obj.get();
}

std::vector<std::string> Hospital_wayPointHolder::text_list(const char* field) {
    std::vector<std::string> out;
    engine::Object* p = player();
    const auto list = p ? DeclaredFieldAccess::get(*p, PLAY_STATE_TYPE, field) : std::nullopt;
    if (!list || !list->is_array()) return out;
    for (const engine::Json& item : *list)
        if (item.is_string()) out.push_back(item.get<std::string>());
    return out;
}

void Hospital_wayPointHolder::set_text_list(const char* field, const std::vector<std::string>& items) {
    if (engine::Object* p = player()) DeclaredFieldAccess::set(*p, PLAY_STATE_TYPE, field, engine::Json(items));
}

engine::Object* Hospital_wayPointHolder::room(int number) {
    return world().find_any(ROOM_PREFIX + std::to_string(number));
}

void Hospital_wayPointHolder::click_on_item() {
    if (Hospital_wayPointMover::isStartMoving) return;
    const std::vector<std::string> names = text_list(NAMES);
    if (names.empty() || blocked(text_list(NUMBERS))) return;
    if (!advance_to(stop_of(names.front()))) return;
    build_by_rules(NurseRouteRules::hospital(), Links::ref_field(player(), "Cust_on_wheelchair").get() != nullptr);
    moving();
}

void Hospital_wayPointHolder::moving() {
    Hospital_wayPointMover::previousWaypoint = 0;
    Hospital_wayPointMover::currentWaypoint = 0;
    Hospital_wayPointMover::isStartMoving = true;
}

void Hospital_wayPointHolder::Wheel_chair_return() {
    const std::vector<std::string> names = text_list(NAMES);
    if (names.empty() || !advance_to(stop_of(names.front()))) return;
    build_plain();
    moving();
}

void Hospital_wayPointHolder::Player_move_to_Exit_Point() {
    if (!advance_to(EXIT_STOP)) return;
    build_plain();
    if (auto* visit = Hospital_wayHolder::of(Links::ref_field(player(), "Cust_on_wheelchair").get()))
        visit->exit_customer = true;
    moving();
}

void Hospital_wayPointHolder::remove_food_item() {
    // The route just walked, before anything below builds the next one.
    const std::string last_point =
        !waypoints.empty() && waypoints.back().object() ? waypoints.back().object()->name() : std::string();
    std::vector<std::string> numbers = text_list(NUMBERS);
    std::vector<std::string> names = text_list(NAMES);
    if (!numbers.empty() && !names.empty()) {
        TaskQueue(numbers, names, queued_station).pop_front(world());
        set_text_list(NUMBERS, numbers);
        set_text_list(NAMES, names);
    }
    Hospital_wayPointMover::isStartMoving = false;
    update_other_food_counter_index();
    wheelchair_step(last_point);
}

void Hospital_wayPointHolder::update_other_food_counter_index() {
    std::vector<std::string> numbers = text_list(NUMBERS);
    std::vector<std::string> names = text_list(NAMES);
    TaskQueue(numbers, names, queued_station).renumber(world());
}

void Hospital_wayPointHolder::wheelchair_step(const std::string& last_point) {
    engine::Object* p = player();
    const auto active = p ? DeclaredFieldAccess::get(*p, PLAY_STATE_TYPE, "is_wheel_chair_Active") : std::nullopt;
    if (!active || !active->is_boolean() || !active->get<bool>()) return;
    std::vector<int> needed = Links::wheelchair_needed(p);
    engine::Object* rider = Links::ref_field(p, "Cust_on_wheelchair").get();
    const std::string allocated = Links::text_field(p, PLAY_STATE_TYPE, "room_no_allocate");

    if (allocated == std::to_string(WHEELCHAIR_ROOM)) {
        // The nurse has just taken the wheelchair: on to the first waiting room.
        if (!needed.empty() && !rider) Links::call(room(needed.front()), ROOM_TYPE, "WheelChair_moveto_room");
        return;
    }
    if (rider && needed.empty()) {
        if (last_point == WHEELCHAIR_STOP) return;
        reparent_in_place(*rider, nullptr);
        Hospital_wayHolder* visit = Hospital_wayHolder::of(rider);
        if (visit && visit->exit_customer) {
            visit->Wheelchair_to_Exit();
            Links::call(room(WHEELCHAIR_ROOM), ROOM_TYPE, "Towords_WheelChair");
            Wheel_chair_return();
        } else if (visit) {
            visit->Wheelchair_to_room();
        }
        Links::set_ref_field(p, "Cust_on_wheelchair", engine::ObjectRef{});
        return;
    }
    engine::Object* expected = Links::ref_field(p, "wheelchair_Cust").get();
    if (!rider && expected && !needed.empty()) {
        const auto disease = DeclaredFieldAccess::get(*expected, PATIENT_TYPE, "cust_disease_temp");
        engine::Object* front_room = room(needed.front());
        engine::Object* seated = front_room ? Links::room_ref(*front_room, "room_customer").get() : nullptr;
        if (disease && disease->is_string() && disease->get<std::string>() == std::to_string(needed.front()) && seated) {
            seat_rider(*seated, needed);
            return;
        }
    }
    drop_rider(rider, needed);
}

void Hospital_wayPointHolder::seat_rider(engine::Object& rider, std::vector<int>& needed) {
    engine::Object* p = player();
    engine::Object* front = Links::ref_field(p, "Wheel_chair_front").get();
    engine::Object* place = front ? front->find_child("Sitting_Pos") : nullptr;
    if (front) {
        rider.set_parent(front);
        rider.set_position(place ? place->position() : front->position());
    }
    set_child_active(rider, "back_sitting_anim", false);
    set_child_active(rider, "sitting_anim", true);
    set_child_active(rider, "img", false);
    if (engine::Object* back = rider.find_descendant("back_sitting_anim"))
        if (auto* s = back->get_component<engine::Sprite>()) s->set_sorting_order(SEATED_BACK_ORDER);
    needed.erase(needed.begin());
    Links::set_wheelchair_needed(p, needed);
    engine::Object* next_room = needed.empty() ? nullptr : room(needed.front());
    Links::set_ref_field(p, "wheelchair_Cust", next_room ? Links::room_ref(*next_room, "room_customer") : engine::ObjectRef{});
    set_child_active(rider, "request_bg", false);
    set_child_active(rider, "request_item", false);
    if (engine::Object* sitting = rider.find_descendant("sitting_anim")) {
        if (engine::Object* inner = sitting->find_child("sitting_anim"))
            for (const auto& c : inner->children()) put_on_layer(c.get(), "Default");
        put_on_layer(sitting->find_child("img"), "Top");
    }
    // The exit route marks the seated rider as leaving, so it must be the seated one now.
    Links::set_ref_field(p, "Cust_on_wheelchair", rider.ref());
    Player_move_to_Exit_Point();
}

void Hospital_wayPointHolder::drop_rider(engine::Object* rider, const std::vector<int>& needed) {
    engine::Object* p = player();
    Hospital_wayHolder* visit = rider ? Hospital_wayHolder::of(rider) : nullptr;
    if (rider) reparent_in_place(*rider, nullptr);
    const bool leaving = visit && visit->exit_customer;
    if (leaving) visit->Wheelchair_to_Exit();
    if (!needed.empty()) {
        if (visit && !leaving) visit->Wheelchair_to_room();
        Links::call(room(needed.front()), ROOM_TYPE, "WheelChair_moveto_room");
    } else {
        Links::call(room(WHEELCHAIR_ROOM), ROOM_TYPE, "Towords_WheelChair");
        Wheel_chair_return();
    }
    Links::set_ref_field(p, "Cust_on_wheelchair", engine::ObjectRef{});
}

WS_REGISTER_COMPONENT(Hospital_wayPointHolder)

}  // namespace game
