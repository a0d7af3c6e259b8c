/*
 * Turns the front task of the nurse's queue into a route and sets the walker going through its
 * static fields. A tap is taken when she stands still and the queue is not blocked; removing the
 * served task lowers the walking flag, which lets the next route be built.
 */
#include "staff/hospital2_way_point_holder.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/task_queue.h"
#include "staff/hospital2_way_point_mover.h"

namespace game {

void Hospital2_wayPointHolder::declare(engine::TypeBuilder<Hospital2_wayPointHolder>& t) {
    using H = Hospital2_wayPointHolder;
    t.field("waypoints", &H::waypoints)
        .field("ps_obj", &H::ps_obj);
    declare_route_fields(t);
    t.method("click_on_item", &H::click_on_item)
        .method("moving", &H::moving)
        .method("move_left", &H::move_left)
        .method("move_right", &H::move_right)
        .method("remove_food_item", &H::remove_food_item)
        .method("update_other_food_counter_index", &H::update_other_food_counter_index);
}

void Hospital2_wayPointHolder::start() {
    init_start = true;
    player();
}

// Looks the record up again on each call until it is found, so a player object that appears after
// start is still picked up.
Hospital2_player* Hospital2_wayPointHolder::player() {
    if (!ps_obj)
        if (engine::Object* p = world().find(PLAYER_OBJECT))
            ps_obj = engine::CompRef<Hospital2_player>(p->get_component<Hospital2_player>());
    return ps_obj.get();
}

// A missing player counts as blocked, which lets click_on_item use player() without a test of its
// own.
bool Hospital2_wayPointHolder::blocked_queue() {
    Hospital2_player* ps = player();
    return !ps || ps->Food_counter_name_list.empty() || blocked(ps->Food_counter_filling_list);
}

void Hospital2_wayPointHolder::click_on_item() {
    if (Hospital2_wayPointMover::isStartMoving || blocked_queue()) return;
    // Nothing has started yet at this point, so a stop that cannot be reached leaves the nurse
    // standing with her queue unchanged.
    if (!advance_to(stop_of(player()->Food_counter_name_list.front()))) return;
    build_by_rules(NurseRouteRules::hospital2(), player()->Cust_on_wheelchair.get() != nullptr);
    moving();
}

void Hospital2_wayPointHolder::moving() {
    // Both indexes return to the route's beginning before the flag is raised, so the walker does
    // not take up the new route at an old position.
    Hospital2_wayPointMover::previousWaypoint = 0;
    Hospital2_wayPointMover::currentWaypoint = 0;
    Hospital2_wayPointMover::isStartMoving = true;
}

void Hospital2_wayPointHolder::remove_food_item() {
    if (Hospital2_player* ps = player()) {
        TaskQueue queue(ps->Food_counter_filling_list, ps->Food_counter_name_list);
        queue.pop_front(world());
    }
    // Lowered even without a player; while it is up, click_on_item refuses.
    Hospital2_wayPointMover::isStartMoving = false;
    update_other_food_counter_index();
}

void Hospital2_wayPointHolder::update_other_food_counter_index() {
    if (Hospital2_player* ps = player()) TaskQueue(ps->Food_counter_filling_list, ps->Food_counter_name_list).renumber(world());
}

WS_REGISTER_COMPONENT(Hospital2_wayPointHolder)

}  // namespace game
