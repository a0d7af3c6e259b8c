/*
 * Turns the front task of the play-state record into a walk and decides what follows it. A click
 * picks the stop, builds the waypoints and raises the mover's class-wide walking flag; when the
 * task is done, remove_food_item() pops it, renumbers the badges and runs the wheelchair step.
 * That step may start another route at once, so the order inside remove_food_item() matters. The
 * wheelchair's state lives in the record: the rider, the expected patient and the list of rooms
 * still waiting.
 */
#include "staff/hospital_way_point_holder.h"

#include <utility>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital_player.h"
#include "level/hospital_trolly_pickup.h"
#include "level/item_number.h"
#include "level/task_queue.h"
#include "staff/hospital_way_point_mover.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;

constexpr const char* PATIENT_TYPE = "Hospital_customer";

// Moves `o` under `parent` (nullptr: the top) where it stands.
void reparent_in_place(engine::Object& o, engine::Object* parent) {
    // The position is read before the parent changes and written back after it, so the figure does
    // not jump; scale and rotation are not restored here.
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
    // The lookup is repeated while the reference is empty, so a player not found in start() can
    // still be picked up later.
    if (!ps_obj)
        if (engine::Object* p = world().find(PLAYER_OBJECT)) ps_obj = p->ref();
    return ps_obj.get();
}

Hospital_player* Hospital_wayPointHolder::play_state() {
    engine::Object* p = player();
    if (!p) return nullptr;
    // `ps_obj` may be pointed elsewhere through the scene: the kept handle follows it.
    if (std::as_const(m_record).object().get() != p) m_record = engine::CompRef<Hospital_player>(p->ref());
    return m_record.get();
}

engine::Object* Hospital_wayPointHolder::room(int number) {
    return world().find_any(ROOM_PREFIX + std::to_string(number));
}

void Hospital_wayPointHolder::click_on_item() {
    // moving() resets the shared route indices, so a new route in mid-walk would restart her on
    // other waypoints.
    if (Hospital_wayPointMover::isStartMoving) return;
    const Hospital_player* ps = play_state();
    if (!ps || ps->Food_counter_name_list.empty() || blocked(ps->Food_counter_filling_list)) return;
    if (!advance_to(stop_of(ps->Food_counter_name_list.front()))) return;
    // The second argument tells the rules whether a rider is in the wheelchair.
    build_by_rules(NurseRouteRules::hospital(), ps->Cust_on_wheelchair.get() != nullptr);
    moving();
}

// Call this after the waypoints are built: both indices go back to the first point before the flag
// lets her walk.
void Hospital_wayPointHolder::moving() {
    Hospital_wayPointMover::previousWaypoint = 0;
    Hospital_wayPointMover::currentWaypoint = 0;
    Hospital_wayPointMover::isStartMoving = true;
}

void Hospital_wayPointHolder::Wheel_chair_return() {
    const Hospital_player* ps = play_state();
    // By the time the wheelchair step gets here the finished task is popped, so the front name is
    // the next task; with an empty queue she stays where she is.
    if (!ps || ps->Food_counter_name_list.empty() || !advance_to(stop_of(ps->Food_counter_name_list.front()))) return;
    build_plain();
    moving();
}

void Hospital_wayPointHolder::Player_move_to_Exit_Point() {
    if (!advance_to(EXIT_STOP)) return;
    build_plain();
    const Hospital_player* ps = play_state();
    // wheelchair_step() reads this mark when the route is finished and sends the rider to the exit
    // instead of a room. If no route could be found, the mark is not set.
    if (auto* visit = Hospital_wayHolder::of(ps ? ps->Cust_on_wheelchair.get() : nullptr)) visit->exit_customer = true;
    moving();
}

void Hospital_wayPointHolder::remove_food_item() {
    // The route just walked, before anything below builds the next one.
    const std::string last_point =
        !waypoints.empty() && waypoints.back().object() ? waypoints.back().object()->name() : std::string();
    // With either list empty nothing is popped, but the flag, badges and wheelchair below are
    // still handled.
    if (Hospital_player* ps = play_state(); ps && !ps->Food_counter_filling_list.empty() && !ps->Food_counter_name_list.empty()) {
        // Popped on copies: the record's lists change only once the badges are done.
        std::vector<std::string> numbers = ps->Food_counter_filling_list;
        std::vector<std::string> names = ps->Food_counter_name_list;
        TaskQueue(numbers, names, queued_station).pop_front(world());
        ps->Food_counter_filling_list = std::move(numbers);
        ps->Food_counter_name_list = std::move(names);
    }
    // Must come before wheelchair_step(): that may call moving(), and lowering the flag afterwards
    // would cancel the new walk.
    Hospital_wayPointMover::isStartMoving = false;
    update_other_food_counter_index();
    wheelchair_step(last_point);
}

void Hospital_wayPointHolder::update_other_food_counter_index() {
    Hospital_player* ps = play_state();
    if (!ps) return;
    // Renumbering works on copies that are not written back, so the record's lists stay as they
    // are.
    std::vector<std::string> numbers = ps->Food_counter_filling_list;
    std::vector<std::string> names = ps->Food_counter_name_list;
    TaskQueue(numbers, names, queued_station).renumber(world());
}

void Hospital_wayPointHolder::wheelchair_step(const std::string& last_point) {
    Hospital_player* ps = play_state();
    if (!ps || !ps->is_wheel_chair_Active) return;
    // A copy: the record's own list changes only when seat_rider() writes the shortened one back.
    std::vector<int> needed = ps->wheelchair_needed;
    engine::Object* rider = ps->Cust_on_wheelchair.get();

    if (ps->room_no_allocate == WHEELCHAIR_ROOM) {
        // The nurse has just taken the wheelchair: on to the first waiting room.
        if (!needed.empty() && !rider) Links::call(room(needed.front()), ROOM_TYPE, "WheelChair_moveto_room");
        return;
    }
    // Nobody else is waiting, so the rider is set down here: one marked as leaving goes to the
    // exit and the wheelchair returns, any other goes to its room.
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
        ps->Cust_on_wheelchair = {};
        return;
    }
    engine::Object* expected = ps->wheelchair_Cust.get();
    if (!rider && expected && !needed.empty()) {
        const auto disease = DeclaredFieldAccess::get(*expected, PATIENT_TYPE, "cust_disease_temp");
        engine::Object* front_room = room(needed.front());
        engine::Object* seated = front_room ? Links::room_ref(*front_room, "room_customer").get() : nullptr;
        // Compares as text: with rooms {16, 18} waiting, the expected patient must hold "16", and
        // room 16 must have a patient to seat.
        if (disease && disease->is_string() && disease->get<std::string>() == std::to_string(needed.front()) && seated) {
            seat_rider(*seated, needed);
            return;
        }
    }
    // Reached with a rider while rooms are waiting, or with an empty wheelchair and nobody ready
    // to be seated.
    drop_rider(rider, needed);
}

// Needs a non-empty `needed`, which the caller has checked, since its first entry is erased. The
// rider must be recorded before the exit route starts.
void Hospital_wayPointHolder::seat_rider(engine::Object& rider, std::vector<int>& needed) {
    Hospital_player* ps = play_state();
    engine::Object* front = ps->Wheel_chair_front.get();
    engine::Object* place = front ? front->find_child("Sitting_Pos") : nullptr;
    if (front) {
        rider.set_parent(front);
        // Without a "Sitting_Pos" child the rider is placed at the wheelchair front's own
        // position.
        rider.set_position(place ? place->position() : front->position());
    }
    set_child_active(rider, "back_sitting_anim", false);
    set_child_active(rider, "sitting_anim", true);
    set_child_active(rider, "img", false);
    if (engine::Object* back = rider.find_descendant("back_sitting_anim"))
        if (auto* s = back->get_component<engine::Sprite>()) s->set_sorting_order(SEATED_BACK_ORDER);
    // The room just served leaves the list: {16, 18} becomes {18}, and the patient of room 18 is
    // expected next. After the last room the expected patient is cleared.
    needed.erase(needed.begin());
    ps->wheelchair_needed = needed;
    engine::Object* next_room = needed.empty() ? nullptr : room(needed.front());
    ps->wheelchair_Cust = next_room ? Links::room_ref(*next_room, "room_customer") : engine::ObjectRef{};
    set_child_active(rider, "request_bg", false);
    set_child_active(rider, "request_item", false);
    if (engine::Object* sitting = rider.find_descendant("sitting_anim")) {
        // The parts hang under a second "sitting_anim" nested in the first; they go on "Default"
        // while the picture beside it goes on "Top".
        if (engine::Object* inner = sitting->find_child("sitting_anim"))
            for (const auto& c : inner->children()) put_on_layer(c.get(), "Default");
        put_on_layer(sitting->find_child("img"), "Top");
    }
    // The exit route marks the seated rider as leaving, so it must be the seated one now.
    ps->Cust_on_wheelchair = rider.ref();
    Player_move_to_Exit_Point();
}

void Hospital_wayPointHolder::drop_rider(engine::Object* rider, const std::vector<int>& needed) {
    Hospital_player* ps = play_state();
    Hospital_wayHolder* visit = rider ? Hospital_wayHolder::of(rider) : nullptr;
    if (rider) reparent_in_place(*rider, nullptr);
    // Kept in a local so that both tests below agree, even if Wheelchair_to_Exit() changes the
    // mark.
    const bool leaving = visit && visit->exit_customer;
    if (leaving) visit->Wheelchair_to_Exit();
    // With room 16 waiting, a leaving rider goes to the exit, any other to its room, and then room
    // 16 is told to bring the wheelchair over.
    if (!needed.empty()) {
        if (visit && !leaving) visit->Wheelchair_to_room();
        Links::call(room(needed.front()), ROOM_TYPE, "WheelChair_moveto_room");
    } else {
        // Only an empty wheelchair gets here, as wheelchair_step() has already dealt with a rider
        // when no room is waiting.
        Links::call(room(WHEELCHAIR_ROOM), ROOM_TYPE, "Towords_WheelChair");
        Wheel_chair_return();
    }
    // Cleared last, so the next wheelchair step finds the seat free and can take a new rider.
    ps->Cust_on_wheelchair = {};
}

WS_REGISTER_COMPONENT(Hospital_wayPointHolder)

}  // namespace game
