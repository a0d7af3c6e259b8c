// PlayStateCore: what both hospitals' play-state records share. The record sits on the nurse's
// object "Player" and carries what a level's parts share through it: the nurse's task queue, the
// items in her cart and its capacity, the room selection that follows a tap on a waiting
// patient, the two sofa occupants, the wheelchair trip (raised only in the first hospital) and
// the level's coin total that decides the stars. It also draws the nurse: four walking and four
// standing poses.
//
// When the level scene starts it reads the nurse's speed and cart capacity from the service
// data, drops the rooms not bought from the level, sets the customer manager's opening run and
// starts patient spawning. Where the twins differ (how a pose draws the cart or wheelchair and
// orders the nurse picture, whether the first level's tutorial holds the patients back, the
// tutorial step of a room selection) each concrete record, Hospital2_player or Hospital_player,
// has its own code.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/hospital2_counter_details.h"
#include "level/hospital_counter_details.h"

namespace engine {
class Object;
}

namespace game {

class Hospital2_customer_manager;
class Hospital_customer_manager;

struct Hospital2PlayStateTraits {
    using Manager = Hospital2_customer_manager;
    using Details = Hospital2_counter_details;
    static constexpr const char* PLAYER_UPGRADE_KEY = "Hospital2player_upgrade";
    static constexpr const char* KEY_PREFIX = "Hospital2";
    static constexpr std::array<const char*, 3> PURCHASABLE_ROOMS = {"room12", "room16", "room17"};
    static constexpr const char* NURSE_WALKER_TYPE = "Hospital2_wayPointMover";
    static constexpr const char* ROOM_TYPE = "Hospital2_rooms";
};

struct HospitalPlayStateTraits {
    using Manager = Hospital_customer_manager;
    using Details = Hospital_counter_details;
    static constexpr const char* PLAYER_UPGRADE_KEY = "Hospitalplayer_upgrade";
    static constexpr const char* KEY_PREFIX = "Hospital";
    static constexpr std::array<const char*, 4> PURCHASABLE_ROOMS = {"room14", "room16", "room18", "room19"};
    static constexpr const char* NURSE_WALKER_TYPE = "Hospital_wayPointMover";
    static constexpr const char* ROOM_TYPE = "Hospital_rooms";
};

template <class Traits>
class PlayStateCore : public engine::Component {
public:
    using Manager = typename Traits::Manager;
    using Details = typename Traits::Details;

    // The nurse's cart level (1 to 3), owned here: written as 1 when missing.
    static constexpr const char* PLAYER_UPGRADE_KEY = Traits::PLAYER_UPGRADE_KEY;
    // Rooms that are bought on the upgrade screen; a room whose flag is not true takes no
    // patients in the level.
    static constexpr auto PURCHASABLE_ROOMS = Traits::PURCHASABLE_ROOMS;
    // Opening run of the customer manager: four patients up to this level, three from it on.
    static constexpr int SHORT_OPENING_RUN_FROM_LEVEL = 26;
    static constexpr int LONG_OPENING_RUN = 4;
    static constexpr int SHORT_OPENING_RUN = 3;
    // The hands-full texts hide again this long after they were shown.
    static constexpr engine::Seconds HAND_FULL_SHOW_TIME = 3.0;
    static constexpr float CHARACTER_SCALE = 0.7f;
    // Sorting orders of the nurse picture on the "Default" layer.
    static constexpr int FRONT_ORDER_DEFAULT = -1700;
    static constexpr int BACK_ORDER_DEFAULT = -1050;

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
    std::vector<engine::ObjectRef> all_rooms;     // rooms that take patients in this level
    std::vector<engine::ObjectRef> disable_room;  // rooms that take none and stay dimmed
    engine::ObjectRef room_black_screen;
    int room_no_allocate = 0;
    std::string room_req_customer;
    engine::ObjectRef Cust_on_wheelchair;  // the patient seated in the nurse's wheelchair
    int Player_cart_health = 0;
    int Player_cart_max_health = 0;
    std::vector<std::string> cart_items;
    std::vector<int> item_index_no;
    std::vector<std::string> trolly_carpet_select;
    std::string sofa1_request_customer;
    std::string sofa2_request_customer;
    int Selected_Patient_Disease = 0;
    engine::CompRef<Manager> RCM;
    engine::ObjectRef hand_full_anim;
    bool is_wheel_chair_Active = false;  // the nurse pushes the wheelchair instead of her cart
    bool is_wheel_chair_req = false;     // a wheelchair trip has been asked for
    std::vector<int> wheelchair_needed;
    engine::ObjectRef wheelchair_Cust;
    Details fc_details;  // the nurse's service-data table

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
    // The room-selection look for the wheelchair room.
    void checking_wheel_chair_req();
    // Rooms of `all_rooms` that are free.
    int empty_room_count();

    // Shows the hands-full texts; each call hides them again after HAND_FULL_SHOW_TIME.
    void hand_full_anim_play();
    engine::Routine stop_hand_full_anim();

    // The shared part of a record's type table, in field order: the fields up to the cart
    // pictures, then (after the hospital's own pictures) the rest, then the shared operations.
    template <class Self>
    static void declare_head(engine::TypeBuilder<Self>& t);
    template <class Self>
    static void declare_tail(engine::TypeBuilder<Self>& t);
    template <class Self>
    static void declare_operations(engine::TypeBuilder<Self>& t);

protected:
    // A row of the nurse's pose table. An empty bubble means the hands-full group keeps its scale.
    struct Pose {
        const char* state;
        int facing_val;  // 0: a standing pose, `facing_val_save` unchanged
        bool back;
        std::optional<float> bubble_x;
        float scale_x;
        bool walking() const { return facing_val != 0; }
    };

    PlayStateCore() = default;

    // Scene-start step between the speed and the capacity (the second hospital notes the
    // nurse picture's layer there).
    virtual void read_picture_layer() {}
    // The last scene-start step before the facing: starts the spawning, unless the hospital's
    // first-level tutorial holds it back.
    virtual void begin_level() { cust_genrate(); }
    // What a pose does to the cart (or the wheelchair), before the nurse picture is set.
    virtual void draw_vehicle(const Pose& pose) = 0;
    // The nurse picture's sorting order in a front or back pose; empty leaves it.
    virtual std::optional<int> picture_order(bool back) const = 0;
    // After the pose has scaled the nurse.
    virtual void after_pose(const Pose& /*pose*/) {}
    // The tutorial step that ends a room selection in the first level.
    virtual void tutorial_room_selection() = 0;

    // The cart picture of the cart level; null when the level is not 1 to 3.
    const std::string* cart_picture(bool back) const;
    void set_cart_picture(bool back);
    // The room of `all_rooms` or `disable_room` by that name, or one found in the scene.
    engine::Object* room_named(const std::string& name) const;
    static void show_child(engine::Object* parent, const char* path, bool shown);
    static void set_collider(engine::Object* obj, bool on);

private:
    void apply_pose(const Pose& pose);
    void drop_unbought_rooms();
    bool is_room_free(const engine::Object& room) const;
};

template <class Traits>
template <class Self>
void PlayStateCore<Traits>::declare_head(engine::TypeBuilder<Self>& t) {
    t.field("player_collect_money", &Self::player_collect_money)
        .field("player_lost_money", &Self::player_lost_money)
        .field("Food_counter_filling_list", &Self::Food_counter_filling_list)
        .field("Food_counter_name_list", &Self::Food_counter_name_list)
        .field("Player_detail_list", &Self::Player_detail_list)
        .field("player_cart_empty", &Self::player_cart_empty)
        .field("player_position", &Self::player_position)
        .field("p_img", &Self::p_img)
        .field("cart1_front", &Self::cart1_front)
        .field("cart1_back", &Self::cart1_back)
        .field("cart2_front", &Self::cart2_front)
        .field("cart2_back", &Self::cart2_back)
        .field("cart3_front", &Self::cart3_front)
        .field("cart3_back", &Self::cart3_back);
}

template <class Traits>
template <class Self>
void PlayStateCore<Traits>::declare_tail(engine::TypeBuilder<Self>& t) {
    t.field("cart", &Self::cart)
        .field("player_child", &Self::player_child)
        .field("player_cart", &Self::player_cart)
        .field("player_upgrade", &Self::player_upgrade)
        .field("facing_set", &Self::facing_set)
        .field("facing_val_save", &Self::facing_val_save)
        .field("all_rooms", &Self::all_rooms)
        .field("disable_room", &Self::disable_room)
        .field("room_black_screen", &Self::room_black_screen)
        .field("room_no_allocate", &Self::room_no_allocate)
        .field("room_req_customer", &Self::room_req_customer)
        .field("Cust_on_wheelchair", &Self::Cust_on_wheelchair)
        .field("Player_cart_health", &Self::Player_cart_health)
        .field("Player_cart_max_health", &Self::Player_cart_max_health)
        .field("cart_items", &Self::cart_items)
        .field("item_index_no", &Self::item_index_no)
        .field("trolly_carpet_select", &Self::trolly_carpet_select)
        .field("sofa1_request_customer", &Self::sofa1_request_customer)
        .field("sofa2_request_customer", &Self::sofa2_request_customer)
        .field("Selected_Patient_Disease", &Self::Selected_Patient_Disease)
        .field("RCM", &Self::RCM)
        .field("hand_full_anim", &Self::hand_full_anim)
        .field("is_wheel_chair_Active", &Self::is_wheel_chair_Active)
        .field("is_wheel_chair_req", &Self::is_wheel_chair_req)
        .field("wheelchair_needed", &Self::wheelchair_needed)
        .field("wheelchair_Cust", &Self::wheelchair_Cust);
}

template <class Traits>
template <class Self>
void PlayStateCore<Traits>::declare_operations(engine::TypeBuilder<Self>& t) {
    t.method("cust_genrate", &Self::cust_genrate)
        .method("change_img_to_1", &Self::change_img_to_1)
        .method("change_img_to_1_rotate", &Self::change_img_to_1_rotate)
        .method("change_img_to_2", &Self::change_img_to_2)
        .method("change_img_to_2_rotate", &Self::change_img_to_2_rotate)
        .method("idle_stand_left_anim", &Self::idle_stand_left_anim)
        .method("idle_stand_right_anim", &Self::idle_stand_right_anim)
        .method("idle_stand_front_anim", &Self::idle_stand_front_anim)
        .method("idle_stand_back_anim", &Self::idle_stand_back_anim)
        .method("checking_rooms_empty", &Self::checking_rooms_empty)
        .method("rooms_touch_layer", &Self::rooms_touch_layer)
        .method("checking_wheel_chair_req", &Self::checking_wheel_chair_req)
        .method("empty_room_count", &Self::empty_room_count)
        .method("hand_full_anim_play", &Self::hand_full_anim_play)
        .routine("stop_hand_full_anim", &Self::stop_hand_full_anim);
}

extern template class PlayStateCore<Hospital2PlayStateTraits>;
extern template class PlayStateCore<HospitalPlayStateTraits>;

}  // namespace game
