/*
 * Turns a stop number into the ordered list of points the nurse walks. `advance_to` runs first: it
 * moves the old destination into the current place, loads the new destination's group and empties
 * `waypoints`. The build methods only append, reading the places and saved groups that step left
 * behind. `build_by_rules` chooses between a first route, a walk by stop numbers and a crossing of
 * groups, while `build_plain` joins the two groups directly.
 */
#include "staff/nurse_route_builder.h"

#include <algorithm>
#include <charconv>

#include "engine/object.h"
#include "engine/world.h"

namespace game {

namespace {

// Reads the number at the start of the text, so "1_1" gives 1; text that starts with no number, or
// with one too large for an int, gives 0.
int whole_number(const std::string& text) {
    int n = 0;
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// Depth first, each point ahead of the points nested under it. This order defines every start and
// end index used here; the group object itself is not tested.
void collect_points(engine::Object& o, Route& out) {
    for (const auto& child : o.children()) {
        if (auto* p = child->get_component<wayPoint>()) out.push_back(engine::CompRef<wayPoint>(p));
        collect_points(*child, out);
    }
}

int index_in(const Route& points, const engine::Object* stop) {
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].object() == stop) return static_cast<int>(i);
    // A stop that carries no wayPoint is not in the list and counts as the first place.
    return 0;
}

}  // namespace

Route NurseRouteBuilder::group_points(engine::Object& group) {
    Route out;
    collect_points(group, out);
    return out;
}

std::string NurseRouteBuilder::stop_of(const std::string& station_name) {
    return station_name.size() > 4 ? station_name.substr(4) : std::string();
}

bool NurseRouteBuilder::blocked(const std::vector<std::string>& numbers) {
    return numbers.empty() || std::find(numbers.begin(), numbers.end(), BLOCKING_STOP) != numbers.end();
}

bool NurseRouteBuilder::advance_to(const std::string& stop_number) {
    // The stop and its group are looked up first, so a scene without them leaves the nurse where
    // she is rather than half-advanced.
    engine::Object* stop = world().find(STOP_PREFIX + stop_number);
    engine::Object* group = stop ? stop->parent() : nullptr;
    if (!group) return false;

    // Must precede the writes below, which overwrite the values copied here. Before the first
    // route the name is empty, so the current place stays as it was.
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
    // The number of points after the stop: in a group of five, a stop at index 1 gives 3.
    dest_end_index = static_cast<int>(child_desti_parent.size()) - 1 - dest_start_index;

    save_waypoints_curr = save_waypoints_dest;
    save_waypoints_dest = child_desti_parent;
    waypoints.clear();
    return true;
}

void NurseRouteBuilder::append_named(const std::string& name) {
    waypoints.push_back(wayPoint::named(world(), name));
}

void NurseRouteBuilder::build_by_rules(const NurseRouteRules& rules, bool rider_seated) {
    const std::string destination = STOP_PREFIX + destination_point_name;
    const Route& dest = save_waypoints_dest;
    const int dest_count = static_cast<int>(dest.size());

    // The first route has no current stop to leave, so it begins at the hub chain or at
    // `start_way`.
    if (init_start) {
        if (rules.chain_applies(desti_parent_value)) {
            player_move_up_down = true;
            for (const std::string& hub : rules.first_route_chain) append_named(hub);
            for (int i = 0; i < dest_count && dest[i].object() && dest[i].object()->name() != destination; ++i)
                append_point(dest[i]);
        } else if (desti_parent_value == GROUP_BOTTOM_RIGHT && rider_seated) {
            append_point(start_way);
        } else {
            append_point(start_way);
            // Enters at the group's last point and walks down: with five points and the stop at
            // index 2 the route is start, index 4, index 3, stop.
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
        // Inside one group the route counts through stop numbers, not indices: from 6 to 4 it is
        // 6, 5, 4. Equal numbers give that one stop.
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
        // The cap keeps the index inside the saved group; an empty group gives -1 and adds
        // nothing.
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

// From index 2 to index 1 this gives current 2, 1, 0, then destination 0, 1. `init_start` and
// `player_move_up_down` stay untouched.
void NurseRouteBuilder::build_plain() {
    const Route& curr = save_waypoints_curr;
    const Route& dest = save_waypoints_dest;
    for (int i = std::min(curr_start_index, static_cast<int>(curr.size()) - 1); i >= 0; --i) append_point(curr[i]);
    for (int i = 0; i <= dest_start_index && i < static_cast<int>(dest.size()); ++i) append_point(dest[i]);
}

}  // namespace game
