// Hospital2_player: the second hospital's play-state record, on the nurse's object "Player".
// It carries what a level's parts share through it: the nurse's task queue, the items in her
// cart and its capacity, the room selection that follows a tap on a waiting patient, the two
// sofa occupants and the level's coin total that decides the stars. It also draws the nurse:
// four walking and four standing poses with the cart picture of her cart level.
//
// When the level scene starts it reads the nurse's speed and cart capacity from the service
// data, drops the rooms not bought from the level, sets the customer manager's opening run and
// starts patient spawning (in the first level's tutorial the tutorial steps start it later).
// Most fields are plain shared state that the stations, rooms, visits, the cart panel and the
// nurse's own route builder and walker read and write directly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital2_customer_manager.h"

namespace engine {
class Object;
}

namespace game {

class Hospital2_player final : public engine::Component {
    WS_COMPONENT(Hospital2_player)
public:
    // The nurse's cart level (1 to 3), owned here: written as 1 when missing.
    static constexpr const char* PLAYER_UPGRADE_KEY = "Hospital2player_upgrade";
    // Rooms that are bought on the upgrade screen; a room whose flag is not true takes no
    // patients in the level.
    static constexpr std::array<const char*, 3> PURCHASABLE_ROOMS = {"room12", "room16", "room17"};
    // Opening run of the customer manager: four patients up to this level, three from it on.
    static constexpr int SHORT_OPENING_RUN_FROM_LEVEL = 26;
    static constexpr int LONG_OPENING_RUN = 4;
    static constexpr int SHORT_OPENING_RUN = 3;
    // The hands-full texts hide again this long after they were shown.
    static constexpr engine::Seconds HAND_FULL_SHOW_TIME = 3.0;
    static constexpr float CHARACTER_SCALE = 0.7f;
    // Sorting orders of the nurse picture by her drawing layer.
    static constexpr int FRONT_ORDER_DEFAULT = -1700;
    static constexpr int BACK_ORDER_DEFAULT = -1050;
    static constexpr int FRONT_ORDER_RECEP_WALL = -4300;
    static constexpr int BACK_ORDER_RECEP_WALL = -4200;

    int player_collect_money = 0;  // the level's coin total
    int player_lost_money = 0;
    // Task queue: nurse-stop numbers as text and station names, parallel, front first.
    std::vector<std::string> Food_counter_filling_list;
    std::vector<std::string> Food_counter_name_list;
    std::vector<std::string> Player_detail_list;  // the nurse's service data: ["4.5", capacity]
    bool player_cart_empty = false;
    int player_position = 0;
    engine::ObjectRef p_img;  // the nurse picture (animator, sprite)
    // Cart pictures by cart level, seen from the front and from the back.
    std::string cart1_front, cart1_back, cart2_front, cart2_back, cart3_front, cart3_back;
    engine::ObjectRef cart;  // the cart group drawn with the nurse
    std::vector<engine::ObjectRef> player_child = std::vector<engine::ObjectRef>(8);
    engine::ObjectRef player_cart;  // the cart picture the poses set
    int player_upgrade = 1;
    std::string facing_set;   // idle facing at the end of her route: left, front, right or back
    int facing_val_save = 1;  // the walking pose last shown, 1 to 4
    Hospital2_counter_details fc_details;
    std::vector<engine::ObjectRef> all_rooms;     // rooms that take patients in this level
    std::vector<engine::ObjectRef> disable_room;  // rooms that take none and stay dimmed
    engine::ObjectRef room_black_screen;
    int room_no_allocate = 0;
    std::string room_req_customer;
    engine::ObjectRef Cust_on_wheelchair;
    int Player_cart_health = 0;
    int Player_cart_max_health = 0;
    std::vector<std::string> cart_items;
    std::vector<int> item_index_no;
    std::vector<std::string> trolly_carpet_select;
    std::string sofa1_request_customer;
    std::string sofa2_request_customer;
    int Selected_Patient_Disease = 0;
    engine::CompRef<Hospital2_customer_manager> RCM;
    engine::ObjectRef hand_full_anim;
    bool is_wheel_chair_Active = false;
    bool is_wheel_chair_req = false;
    std::vector<int> wheelchair_needed;
    engine::ObjectRef wheelchair_Cust;
    std::string p_img_layer_name;

    static void declare(engine::TypeBuilder<Hospital2_player>& t);

    void awake() override;
    void start() override;

    // Starts the customer manager's spawn routine.
    void cust_genrate();

    // Walking poses, chosen by the direction of each step; they record `facing_val_save`.
    void change_img_to_1();
    void change_img_to_1_rotate();
    void change_img_to_2();
    void change_img_to_2_rotate();
    // Standing poses at the end of her route.
    void idle_stand_left_anim();
    void idle_stand_right_anim();
    void idle_stand_front_anim();
    void idle_stand_back_anim();

    // Room selection for the waiting patient just tapped (the argument is not used).
    void checking_rooms_empty(engine::ObjectRef room);
    // Ends the room-selection look.
    void rooms_touch_layer();
    // The room-selection look for the wheelchair room; nothing in this hospital calls it.
    void checking_wheel_chair_req();
    // Rooms of `all_rooms` that are free.
    int empty_room_count();

    // Shows the hands-full texts; each call hides them again after HAND_FULL_SHOW_TIME.
    void hand_full_anim_play();
    engine::Routine stop_hand_full_anim();

private:
    struct Pose;
    void apply_pose(const Pose& pose);
    const std::string* cart_picture(bool back) const;
    void drop_unbought_rooms();
    void start_first_level_tutorial();
    static bool is_room_free(const engine::Object& room);
    static int room_number(const engine::Object& room);
    static void show_child(engine::Object* parent, const char* path, bool shown);
};

}  // namespace game
