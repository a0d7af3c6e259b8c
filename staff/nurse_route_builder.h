// NurseRouteBuilder: what the nurse's route builders of both hospitals share (the second
// hospital's Hospital2_wayPointHolder, the first's Hospital_wayPointHolder, each on
// "WaypointsHolder"). It keeps where the nurse stands and where she goes (holder group, place in
// the group, stop number) and builds her route of route points between the two through the holder
// groups and hub points by a hospital's NurseRouteRules. Each hospital's class reads its own
// task queue, starts its own walker and adds its own steps.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "staff/nurse_route_rules.h"
#include "visits/way_point.h"

namespace game {

class NurseRouteBuilder : public engine::Component {
public:
    static constexpr const char* PLAYER_OBJECT = "Player";
    static constexpr const char* STOP_PREFIX = "waypoint ";
    // A queued station of this number blocks every route while it waits.
    static constexpr const char* BLOCKING_STOP = "19";

    Route waypoints;  // the route the nurse walks
    engine::CompRef<wayPoint> start_way;  // the nurse's starting place
    int curr_start_index = 0, curr_end_index = 0;
    int dest_start_index = 0, dest_end_index = 0;
    Route child_desti_parent;  // the destination group's points
    std::string desti_parent_value, curr_parent_value;
    std::string current_point_name;
    int current_point_val = 0, desti_point_val = 0;
    std::string destination_point_name;  // the destination stop number; "" before the first route
    Route save_waypoints_dest;
    Route save_waypoints_curr;
    bool init_start = true;
    bool player_move_up_down = false;  // the route crosses holder groups

    // The points of a holder group in hierarchy order.
    static Route group_points(engine::Object& group);
    // A station name's stop number: its text from the fifth character on ("Food4" gives "4").
    static std::string stop_of(const std::string& station_name);

protected:
    // The fields after `waypoints` and `ps_obj` that both builders declare, in their order.
    template <class T>
    static void declare_route_fields(engine::TypeBuilder<T>& t) {
        t.field("start_way", &NurseRouteBuilder::start_way)
            .field("curr_start_index", &NurseRouteBuilder::curr_start_index)
            .field("curr_end_index", &NurseRouteBuilder::curr_end_index)
            .field("dest_start_index", &NurseRouteBuilder::dest_start_index)
            .field("dest_end_index", &NurseRouteBuilder::dest_end_index)
            .field("child_desti_parent", &NurseRouteBuilder::child_desti_parent)
            .field("desti_parent_value", &NurseRouteBuilder::desti_parent_value)
            .field("curr_parent_value", &NurseRouteBuilder::curr_parent_value)
            .field("current_point_name", &NurseRouteBuilder::current_point_name)
            .field("current_point_val", &NurseRouteBuilder::current_point_val)
            .field("desti_point_val", &NurseRouteBuilder::desti_point_val)
            .field("destination_point_name", &NurseRouteBuilder::destination_point_name)
            .field("save_waypoints_dest", &NurseRouteBuilder::save_waypoints_dest)
            .field("save_waypoints_curr", &NurseRouteBuilder::save_waypoints_curr)
            .field("init_start", &NurseRouteBuilder::init_start)
            .field("player_move_up_down", &NurseRouteBuilder::player_move_up_down);
    }

    // The destination becomes the current stop and `stop_number` the new destination (its
    // group, place and points); the route is emptied. False, with nothing changed, when the
    // stop or its group is missing.
    bool advance_to(const std::string& stop_number);
    // The route by the rules: the scene's first route, a walk inside one group, or the three
    // legs between groups. `rider_seated`: a wheelchair rider sits (the first route into
    // bottom_Right is then the start point alone).
    void build_by_rules(const NurseRouteRules& rules, bool rider_seated);
    // The route without hub points: down the current group to its first point, then up the
    // destination group to the stop.
    void build_plain();
    void append_named(const std::string& name);
    void append_point(const engine::CompRef<wayPoint>& p) { waypoints.push_back(p); }
    // True when the queue (the stop numbers) is empty or holds the blocking stop.
    static bool blocked(const std::vector<std::string>& numbers);
};

}  // namespace game
