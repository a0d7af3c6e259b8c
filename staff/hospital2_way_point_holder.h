// Hospital2_wayPointHolder: the second hospital's nurse route builder, on "WaypointsHolder". It
// takes the front task of the nurse's queue on the play-state record, builds her route of route
// points from the stop where she stands to that station's stop ("waypoint " + the station's
// number) through the holder groups and hub points (NurseRouteRules), and starts the nurse
// walker on it. When she has served the stop the walker has the task popped here (badge hidden,
// the others renumbered) and asks for the next route.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_player.h"
#include "staff/nurse_route_builder.h"

namespace game {

class Hospital2_wayPointHolder : public NurseRouteBuilder {
    WS_COMPONENT(Hospital2_wayPointHolder)
public:
    engine::CompRef<Hospital2_player> ps_obj;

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

protected:
    Hospital2_player* player();
    bool blocked_queue();
};

}  // namespace game
