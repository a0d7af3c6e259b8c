// Hospital2_wayPointHolder: the second hospital's nurse route builder, on "WaypointsHolder". It
// takes the front task of the nurse's queue on the play-state record, builds her route of route
// points from the stop where she stands to that station's stop ("waypoint " + the station's
// number) through the holder groups and hub points (NurseRouteRules), and starts the nurse
// walker on it. When she has served the stop the walker has the task popped here (badge hidden,
// the others renumbered) and asks for the next route.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_player.h"
#include "staff/nurse_route_rules.h"
#include "visits/way_point.h"

namespace game {

class Hospital2_wayPointHolder : public engine::Component {
    WS_COMPONENT(Hospital2_wayPointHolder)
public:
    static constexpr const char* PLAYER_OBJECT = "Player";
    static constexpr const char* STOP_PREFIX = "waypoint ";
    // A queued station of this number blocks every route while it waits.
    static constexpr const char* BLOCKING_STOP = "19";

    Route waypoints;  // the route the nurse walks
    engine::CompRef<Hospital2_player> ps_obj;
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

    static void declare(engine::TypeBuilder<Hospital2_wayPointHolder>& t);

    void start() override;

    // Builds the route to the front task and starts the nurse; refused while she walks, with an
    // empty queue, or while a "19" is queued.
    void click_on_item();
    // Starts the nurse walker on the route just built.
    void moving();
    void move_left() { moving(); }
    void move_right() { moving(); }
    // Pops the front task, hides its badge, lowers the walking flag and renumbers the badges.
    void remove_food_item();
    void update_other_food_counter_index();

    // The points of a holder group in hierarchy order.
    static Route group_points(engine::Object& group);

protected:
    // What both hospitals' route builds share: steps 2 to 4 (the destination becomes the new
    // stop) and step 5 by the rules. Returns false when the stop or its group is missing.
    bool advance_to(const std::string& stop_number);
    void build_by_rules(const NurseRouteRules& rules);
    void append_named(const std::string& name);
    void append_point(const engine::CompRef<wayPoint>& p) { waypoints.push_back(p); }
    Hospital2_player* player();
    bool blocked_queue();
};

}  // namespace game
