// Hospital2_wayPointMover: the second hospital's nurse walker, on "Player" beside the play-state
// record. It walks the nurse along the route builder's `waypoints` with the shared walking core;
// her route indices, target and walking flag are class-wide (one nurse per scene). Each step's
// heading picks one of the record's four walking poses; at a route's end she takes her idle
// pose and the route builder pops the task and starts the next.
//
// Her work runs in route-point call-backs sent to "Player": the stops at the stations (take an
// item into the cart, start an empty machine, hand an item over at a room or sofa, drop the
// garbage) act only when the point is the stop of the queue's front task. The lift call-backs
// add the cabin points to the route being walked, open the doors, hide and hold her inside, and
// the layer call-backs draw her in front of or behind the reception walls.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "staff/nurse_walker.h"

namespace game {

class Hospital2_wayPointHolder;

class Hospital2_wayPointMover : public NurseWalker<Hospital2_wayPointMover, Hospital2_wayPointHolder> {
    WS_COMPONENT(Hospital2_wayPointMover)
public:
    static constexpr const char* SERVE_ATTENDANT_KEY = "Hospital2_Serve_Attendant";
    static constexpr const char* CART_PANEL_OBJECT = "player_cart_panel";
    static constexpr const char* DEFAULT_LAYER = "Default";
    static constexpr const char* RECEP_WALL_LAYER = "Recep_wall1";
    // Sorting orders by layer: the nurse picture, the cart, and each sprite part.
    static constexpr int DEFAULT_IMG_ORDER = -1700, DEFAULT_CART_ORDER = -1200, DEFAULT_PART_ORDER = -1100;
    static constexpr int RECEP_IMG_ORDER = -4200, RECEP_CART_ORDER = -4250, RECEP_PART_ORDER = -4100;

    engine::CompRef<Hospital2_player> ps_obj;
    engine::CompRef<Hospital2_customer_manager> customer_manager;
    Hospital2_counter_details rc_details;

    Hospital2_wayPointMover() { movementSpeed = 5; }
    static void declare(engine::TypeBuilder<Hospital2_wayPointMover>& t);

    // The walking core's hooks.
    void on_route_end();
    void on_heading(float heading);

    void start() override;


    // Stops.
    void add_item_in_cart();
    void Coffee_machine_start(engine::ObjectRef food_go);
    void Microwave_Start(engine::ObjectRef food_go);
    void room_req_check();
    void reached_dustbin();
    void sofa1_request_fn();
    void sofa2_request_fn();
    void get_wheelchair() {}

    // Lift ride and drawing layers.
    void waypoint_1_1_fn();
    void waypoint_0_fn() {}
    void waypoint_1_aaa_fn();
    void waypoint_2_2_fn();
    void set_layer();
    void set_player_t_f();
    void Player_Layer_Change(std::string layername) { (void)layername; }

    // The front task's stop number; "" with an empty queue.
    std::string front_task_number();
    // The price paid for `item` to a patient whose own price of coffee and newspaper is
    // `own_value`; -1 when the service data has no such item.
    int item_price(const std::string& item, int own_value);

private:
    Hospital2_player* player();
    bool front_is(int stop_number);
    void face_last_pose();
    void redraw_cart();
    // Removes the first `item` from the cart lists; false when it is not carried.
    bool take_from_cart(const std::string& item);
    void machine_step(engine::Object& station, const char* machine_child, const char* machine_type);
    void sofa_request(const char* station, std::string Hospital2_player::*occupant, const char* facing);
    void first_level_pick_tutorial(const std::string& station_name);
    void first_level_serve_tutorial();

    // Lift parts.
    void put_on_layer(const char* layer, int img_order, int cart_order, int part_order);
};

}  // namespace game
