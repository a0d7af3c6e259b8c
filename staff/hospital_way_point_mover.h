// Hospital_wayPointMover: the first hospital's nurse walker, on "Player" beside the play-state
// record. She walks the route builder's `waypoints` with the shared walking core; her route
// indices, target and walking flag are class-wide (one nurse per scene). Each step's heading
// picks one of the record's four walking poses; at a route's end she takes her idle pose and
// the route builder pops the task and starts the next.
//
// Her work runs in route-point call-backs sent to "Player": the stops (take an item into the
// cart or start the coffee machine, take a luggage piece off the trolley carpet, hand an item or
// a luggage piece over at a room or a sofa, drop the garbage, swap her cart for the wheelchair)
// act only at the stop of the queue's front task; the lift call-backs add the cabin points to the route being walked, open the doors,
// hide and hold her inside, and move her sprites between the layers "Default" and "Top".
//
// The play-state record ("Hospital_player") is reached directly; the counters and the in-level
// screen through their declared fields and operations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/hospital_counter_details.h"
#include "level/hospital_player.h"
#include "staff/nurse_walker.h"

namespace game {

class Hospital_wayPointHolder;

class Hospital_wayPointMover : public NurseWalker<Hospital_wayPointMover, Hospital_wayPointHolder> {
    WS_COMPONENT(Hospital_wayPointMover)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* COUNTER_TYPE = "Hospital_food_counter";
    static constexpr const char* COFFEE_MACHINE_TYPE = "Hospital_coffee_machine_working";
    static constexpr const char* UI_MANAGER_TYPE = "Hospital_UIManager";
    static constexpr const char* CUSTOMER_MANAGER_TYPE = "Hospital_customer_manager";
    static constexpr const char* SERVED_MEDICINES_KEY = "Hospital_Served_Medicins";
    static constexpr int SOUP_TUTORIAL_LEVEL = 21;
    static constexpr const char* DEFAULT_LAYER = "Default";
    static constexpr const char* TOP_LAYER = "Top";
    // Sorting orders on the upper floor's right side: the cart, and each sprite part.
    static constexpr int UPPER_CART_ORDER = -1200, UPPER_PART_ORDER = -1100;

    engine::ObjectRef ps_obj;            // "Player", with the play-state record
    engine::ObjectRef customer_manager;  // "customer_manager"
    Hospital_counter_details rc_details;

    Hospital_wayPointMover() { movementSpeed = 5; }
    static void declare(engine::TypeBuilder<Hospital_wayPointMover>& t);

    void on_route_end();
    void on_heading(float heading);

    void start() override;

    void Suspend(bool state) { suspended = state; }
    bool isMoving() const { return inMove; }

    // Stops.
    void add_item_in_cart();
    void room_req_check();
    void reached_dustbin();
    void sofa1_request_fn();
    void sofa2_request_fn();
    void get_wheelchair();
    // Her stop at a luggage piece: with room in the cart she takes it and stands a moment; with
    // a full cart she takes nothing and the piece may be asked for again.
    void get_lagguage();
    // The X-ray's price goes to the patient when its X-ray starts.
    void X_Ray_Amount(engine::ObjectRef patient);

    // Lift ride and drawing layers.
    void waypoint_1_1_fn();
    void waypoint_0_fn();
    void waypoint_1_aaa_fn();
    void waypoint_2_2_fn();
    void set_player_t_f();
    void Player_Layer_Change(std::string layername);

    // The front task's stop number; "" with an empty queue.
    std::string front_task_number();
    // The service data's price of `item` (element 3); -1 when it has none.
    int service_price(const std::string& item);

private:
    engine::Object* player();
    // The play-state record on `ps_obj`; null without one.
    Hospital_player* play_state();
    bool front_is(int stop_number);
    void face_last_pose();
    void redraw_cart();
    bool take_from_cart(const std::string& item);
    void take_into_cart(int index, const std::string& food_name);
    void start_coffee(engine::Object& station);
    void sofa_request(const char* station, std::string Hospital_player::*occupant_field, const char* facing);
    void pay(engine::Object& patient, int price, bool next_request);
    void first_level_pick_tutorial();
    void soup_served_tutorial();
    void open_tutorial_stations();
    // A used medicine leaves its waste in the cart at the hand-over (see leave_waste()).
    static bool leaves_waste(const std::string& item);
    // The waste of an item just handed over goes into the cart as "garbage", and the hall's
    // garbage beside the dustbin shows: one garbage at a time, and only when the cart had room
    // as the nurse came with the item.
    void leave_waste(const std::string& item);
    // In the first level's tutorial the first garbage holds the game at the dustbin's pointer.
    void first_garbage_tutorial();
    bool m_dustbin_hint_given = false;
    engine::CompRef<Hospital_player> m_record;

    void main_sprites_to(const char* layer);
};

}  // namespace game
