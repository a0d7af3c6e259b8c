#include "staff/hospital2_way_point_holder.h"

#include <algorithm>
#include <charconv>

#include "engine/object.h"
#include "engine/world.h"
#include "level/task_queue.h"
#include "staff/hospital2_way_point_mover.h"

namespace game {

namespace {

int whole_number(const std::string& text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// The station name's text from its fifth character on: "Food4" gives "4", "sofa30" "30".
std::string stop_of(const std::string& station_name) {
    return station_name.size() > 4 ? station_name.substr(4) : std::string();
}

void collect_points(engine::Object& o, Route& out) {
    for (const auto& child : o.children()) {
        if (auto* p = child->get_component<wayPoint>()) out.push_back(engine::CompRef<wayPoint>(p));
        collect_points(*child, out);
    }
}

int index_in(const Route& points, const engine::Object* stop) {
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].object() == stop) return static_cast<int>(i);
    return 0;
}

}  // namespace

void Hospital2_wayPointHolder::declare(engine::TypeBuilder<Hospital2_wayPointHolder>& t) {
    using H = Hospital2_wayPointHolder;
    t.field("waypoints", &H::waypoints)
        .field("ps_obj", &H::ps_obj)
        .field("start_way", &H::start_way)
        .field("curr_start_index", &H::curr_start_index)
        .field("curr_end_index", &H::curr_end_index)
        .field("dest_start_index", &H::dest_start_index)
        .field("dest_end_index", &H::dest_end_index)
        .field("child_desti_parent", &H::child_desti_parent)
        .field("desti_parent_value", &H::desti_parent_value)
        .field("curr_parent_value", &H::curr_parent_value)
        .field("current_point_name", &H::current_point_name)
        .field("current_point_val", &H::current_point_val)
        .field("desti_point_val", &H::desti_point_val)
        .field("destination_point_name", &H::destination_point_name)
        .field("save_waypoints_dest", &H::save_waypoints_dest)
        .field("save_waypoints_curr", &H::save_waypoints_curr)
        .field("init_start", &H::init_start)
        .field("player_move_up_down", &H::player_move_up_down);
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

Hospital2_player* Hospital2_wayPointHolder::player() {
    if (!ps_obj)
        if (engine::Object* p = world().find(PLAYER_OBJECT))
            ps_obj = engine::CompRef<Hospital2_player>(p->get_component<Hospital2_player>());
    return ps_obj.get();
}

Route Hospital2_wayPointHolder::group_points(engine::Object& group) {
    Route out;
    collect_points(group, out);
    return out;
}

bool Hospital2_wayPointHolder::blocked_queue() {
    Hospital2_player* ps = player();
    if (!ps || ps->Food_counter_filling_list.empty() || ps->Food_counter_name_list.empty()) return true;
    const auto& q = ps->Food_counter_filling_list;
    return std::find(q.begin(), q.end(), BLOCKING_STOP) != q.end();
}

void Hospital2_wayPointHolder::click_on_item() {
    if (Hospital2_wayPointMover::isStartMoving || blocked_queue()) return;
    if (!advance_to(stop_of(player()->Food_counter_name_list.front()))) return;
    build_by_rules(NurseRouteRules::hospital2());
    moving();
}

bool Hospital2_wayPointHolder::advance_to(const std::string& stop_number) {
    // The stop and its group are looked up first, so a scene without them leaves the nurse where
    // she is rather than half-advanced.
    engine::Object* stop = world().find(STOP_PREFIX + stop_number);
    engine::Object* group = stop ? stop->parent() : nullptr;
    if (!group) return false;

    if (!destination_point_name.empty()) {
        curr_parent_value = desti_parent_value;
        current_point_name = destination_point_name;
        curr_start_index = dest_start_index;
        curr_end_index = dest_end_index;
        current_point_val = whole_number(destination_point_name);
    }
    destination_point_name = stop_number;
    desti_point_val = whole_number(stop_number);
    child_desti_parent = group_points(*group);
    desti_parent_value = group->name();
    dest_start_index = index_in(child_desti_parent, stop);
    dest_end_index = static_cast<int>(child_desti_parent.size()) - 1 - dest_start_index;

    save_waypoints_curr = save_waypoints_dest;
    save_waypoints_dest = child_desti_parent;
    waypoints.clear();
    return true;
}

void Hospital2_wayPointHolder::append_named(const std::string& name) {
    waypoints.push_back(wayPoint::named(world(), name));
}

void Hospital2_wayPointHolder::build_by_rules(const NurseRouteRules& rules) {
    const std::string destination = STOP_PREFIX + destination_point_name;
    const Route& dest = save_waypoints_dest;
    const int dest_count = static_cast<int>(dest.size());

    if (init_start) {
        if (rules.chain_applies(desti_parent_value)) {
            player_move_up_down = true;
            for (const std::string& hub : rules.first_route_chain) append_named(hub);
            for (int i = 0; i < dest_count && dest[i].object() && dest[i].object()->name() != destination; ++i)
                append_point(dest[i]);
        } else if (desti_parent_value == GROUP_BOTTOM_RIGHT && player() && player()->Cust_on_wheelchair) {
            append_point(start_way);
        } else {
            append_point(start_way);
            if (dest_count > 0) append_point(dest[dest_count - 1]);
            for (int i = dest_count - 2; i >= 1; --i) {
                if (dest[i].object() && dest[i].object()->name() == destination) break;
                append_point(dest[i]);
            }
        }
        append_named(destination);
        init_start = false;
        return;
    }

    if (curr_parent_value == desti_parent_value) {
        player_move_up_down = false;
        const int step = desti_point_val >= current_point_val ? 1 : -1;
        for (int n = current_point_val;; n += step) {
            append_named(STOP_PREFIX + std::to_string(n));
            if (n == desti_point_val) break;
        }
        return;
    }

    player_move_up_down = true;
    const Route& curr = save_waypoints_curr;
    const int curr_count = static_cast<int>(curr.size());
    if (NurseRouteRules::leaves_upward(curr_parent_value, desti_parent_value)) {
        for (int i = curr_start_index; i < curr_count; ++i) append_point(curr[i]);
    } else {
        for (int i = std::min(curr_start_index, curr_count - 1); i >= 0; --i) append_point(curr[i]);
    }
    const StopHalf where = rules.half(dest_start_index, dest_end_index, curr_start_index, curr_end_index);
    for (const std::string& hub : rules.hub_points(curr_parent_value, desti_parent_value, where)) append_named(hub);
    if (NurseRouteRules::enters_from_end(curr_parent_value, desti_parent_value)) {
        for (int i = dest_count - 1; i >= dest_start_index; --i) append_point(dest[i]);
    } else {
        for (int i = 0; i <= dest_start_index && i < dest_count; ++i) append_point(dest[i]);
    }
}

void Hospital2_wayPointHolder::moving() {
    Hospital2_wayPointMover::previousWaypoint = 0;
    Hospital2_wayPointMover::currentWaypoint = 0;
    Hospital2_wayPointMover::isStartMoving = true;
}

void Hospital2_wayPointHolder::remove_food_item() {
    if (Hospital2_player* ps = player()) {
        TaskQueue queue(ps->Food_counter_filling_list, ps->Food_counter_name_list);
        queue.pop_front(world());
    }
    Hospital2_wayPointMover::isStartMoving = false;
    update_other_food_counter_index();
}

void Hospital2_wayPointHolder::update_other_food_counter_index() {
    if (Hospital2_player* ps = player()) TaskQueue(ps->Food_counter_filling_list, ps->Food_counter_name_list).renumber(world());
}

WS_REGISTER_COMPONENT(Hospital2_wayPointHolder)

}  // namespace game
