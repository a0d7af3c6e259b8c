#include "level/hospital2_player.h"

#include <algorithm>
#include <optional>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/item_number.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

// Classes found by their type name on the objects that carry them; they are written elsewhere,
// so the few fields used here go through their declared tables.
constexpr const char* NURSE_WALKER_TYPE = "Hospital2_wayPointMover";
constexpr const char* ROOM_TYPE = "Hospital2_rooms";

constexpr const char* CUSTOMER_MANAGER_OBJECT = "customer_manager";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* WHEELCHAIR_ROOM = "room7";
constexpr const char* FN_SUFFIX = "_fn";
constexpr const char* DEFAULT_LAYER = "Default";
constexpr const char* RECEP_WALL_LAYER = "Recep_wall1";
// The tutorial step on which patients may not come yet, with the stations it keeps shut.
constexpr const char* FIRST_TUTORIAL_STEP = "tut_1";
constexpr std::array<const char*, 3> TUTORIAL_SHUT_STATIONS = {"sofa/sofa30", "sofa/sofa31", "floor_Counters/Food5"};

std::string buy_key(const char* room_name) { return std::string("Hospital2") + room_name + "_buy"; }

void set_collider(engine::Object* obj, bool on) {
    if (!obj) return;
    if (auto* c = obj->get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

}  // namespace

// A row of the nurse's pose table. An empty bubble means the hands-full group keeps its scale.
struct Hospital2_player::Pose {
    const char* state;
    int facing_val;  // 0: unchanged
    bool back;
    std::optional<float> bubble_x;
    float scale_x;
};

void Hospital2_player::declare(engine::TypeBuilder<Hospital2_player>& t) {
    t.field("player_collect_money", &Hospital2_player::player_collect_money)
        .field("player_lost_money", &Hospital2_player::player_lost_money)
        .field("Food_counter_filling_list", &Hospital2_player::Food_counter_filling_list)
        .field("Food_counter_name_list", &Hospital2_player::Food_counter_name_list)
        .field("Player_detail_list", &Hospital2_player::Player_detail_list)
        .field("player_cart_empty", &Hospital2_player::player_cart_empty)
        .field("player_position", &Hospital2_player::player_position)
        .field("p_img", &Hospital2_player::p_img)
        .field("cart1_front", &Hospital2_player::cart1_front)
        .field("cart1_back", &Hospital2_player::cart1_back)
        .field("cart2_front", &Hospital2_player::cart2_front)
        .field("cart2_back", &Hospital2_player::cart2_back)
        .field("cart3_front", &Hospital2_player::cart3_front)
        .field("cart3_back", &Hospital2_player::cart3_back)
        .field("cart", &Hospital2_player::cart)
        .field("player_child", &Hospital2_player::player_child)
        .field("player_cart", &Hospital2_player::player_cart)
        .field("player_upgrade", &Hospital2_player::player_upgrade)
        .field("facing_set", &Hospital2_player::facing_set)
        .field("facing_val_save", &Hospital2_player::facing_val_save)
        .field("all_rooms", &Hospital2_player::all_rooms)
        .field("disable_room", &Hospital2_player::disable_room)
        .field("room_black_screen", &Hospital2_player::room_black_screen)
        .field("room_no_allocate", &Hospital2_player::room_no_allocate)
        .field("room_req_customer", &Hospital2_player::room_req_customer)
        .field("Cust_on_wheelchair", &Hospital2_player::Cust_on_wheelchair)
        .field("Player_cart_health", &Hospital2_player::Player_cart_health)
        .field("Player_cart_max_health", &Hospital2_player::Player_cart_max_health)
        .field("cart_items", &Hospital2_player::cart_items)
        .field("item_index_no", &Hospital2_player::item_index_no)
        .field("trolly_carpet_select", &Hospital2_player::trolly_carpet_select)
        .field("sofa1_request_customer", &Hospital2_player::sofa1_request_customer)
        .field("sofa2_request_customer", &Hospital2_player::sofa2_request_customer)
        .field("Selected_Patient_Disease", &Hospital2_player::Selected_Patient_Disease)
        .field("RCM", &Hospital2_player::RCM)
        .field("hand_full_anim", &Hospital2_player::hand_full_anim)
        .field("is_wheel_chair_Active", &Hospital2_player::is_wheel_chair_Active)
        .field("is_wheel_chair_req", &Hospital2_player::is_wheel_chair_req)
        .field("wheelchair_needed", &Hospital2_player::wheelchair_needed)
        .field("wheelchair_Cust", &Hospital2_player::wheelchair_Cust)
        .field("p_img_layer_name", &Hospital2_player::p_img_layer_name)
        .method("cust_genrate", &Hospital2_player::cust_genrate)
        .method("change_img_to_1", &Hospital2_player::change_img_to_1)
        .method("change_img_to_1_rotate", &Hospital2_player::change_img_to_1_rotate)
        .method("change_img_to_2", &Hospital2_player::change_img_to_2)
        .method("change_img_to_2_rotate", &Hospital2_player::change_img_to_2_rotate)
        .method("idle_stand_left_anim", &Hospital2_player::idle_stand_left_anim)
        .method("idle_stand_right_anim", &Hospital2_player::idle_stand_right_anim)
        .method("idle_stand_front_anim", &Hospital2_player::idle_stand_front_anim)
        .method("idle_stand_back_anim", &Hospital2_player::idle_stand_back_anim)
        .method("checking_rooms_empty", &Hospital2_player::checking_rooms_empty)
        .method("rooms_touch_layer", &Hospital2_player::rooms_touch_layer)
        .method("checking_wheel_chair_req", &Hospital2_player::checking_wheel_chair_req)
        .method("empty_room_count", &Hospital2_player::empty_room_count)
        .method("hand_full_anim_play", &Hospital2_player::hand_full_anim_play)
        .routine("stop_hand_full_anim", &Hospital2_player::stop_hand_full_anim);
}

void Hospital2_player::awake() {
    engine::SettingsStore& prefs = world().prefs();
    if (!prefs.has_key(PLAYER_UPGRADE_KEY)) prefs.set_int(PLAYER_UPGRADE_KEY, 1);
    player_upgrade = prefs.get_int(PLAYER_UPGRADE_KEY);
}

void Hospital2_player::start() {
    engine::World& w = world();
    engine::Object* manager = w.find(CUSTOMER_MANAGER_OBJECT);
    RCM = engine::CompRef<Hospital2_customer_manager>(manager ? manager->get_component<Hospital2_customer_manager>() : nullptr);
    room_no_allocate = 0;
    is_wheel_chair_Active = false;
    room_req_customer.clear();

    // The nurse's entry is named after this object ("Player_fn").
    fc_details.call_fn(object().name() + FN_SUFFIX, w.prefs(), Player_detail_list);
    // A record on an object without an entry keeps the speed and capacity it has.
    const bool has_details = Player_detail_list.size() >= 2;
    if (has_details) {
        if (auto speed = CounterDetailsTables::parse_speed(Player_detail_list[0]))
            DeclaredFieldAccess::set(object(), NURSE_WALKER_TYPE, "movementSpeed", *speed);
    }
    if (p_img)
        if (auto* s = p_img->get_component<engine::Sprite>()) p_img_layer_name = s->sorting_layer();
    if (has_details) Player_cart_max_health = std::stoi(Player_detail_list[1]);
    Player_cart_health = 0;
    player_cart_empty = true;
    if (const std::string* picture = cart_picture(false); picture && player_cart)
        if (auto* s = player_cart->get_component<engine::Sprite>()) s->set_picture(*picture);

    drop_unbought_rooms();

    const int opening_run =
        home_script::mode1_level_no < SHORT_OPENING_RUN_FROM_LEVEL ? LONG_OPENING_RUN : SHORT_OPENING_RUN;
    if (RCM) RCM->initial_customer = opening_run;

    if (TutorialFlags::first_level_tutorial(w.prefs())) start_first_level_tutorial();
    else cust_genrate();
    facing_val_save = 1;
}

void Hospital2_player::drop_unbought_rooms() {
    for (const char* name : PURCHASABLE_ROOMS) {
        if (world().prefs().get_int(buy_key(name)) == 1) continue;
        auto listed = std::find_if(all_rooms.begin(), all_rooms.end(),
                                   [&](const engine::ObjectRef& r) { return r && r->name() == name; });
        engine::ObjectRef room = listed != all_rooms.end() ? *listed : engine::ObjectRef(world().find(name));
        if (listed != all_rooms.end()) all_rooms.erase(listed);
        if (room && std::find(disable_room.begin(), disable_room.end(), room) == disable_room.end())
            disable_room.push_back(room);
    }
}

void Hospital2_player::start_first_level_tutorial() {
    engine::World& w = world();
    engine::Object* tutorial = w.find(TUTORIAL_OBJECT);
    show_child(tutorial, FIRST_TUTORIAL_STEP, true);
    for (const char* station : TUTORIAL_SHUT_STATIONS) set_collider(w.find(station), false);
}

void Hospital2_player::cust_genrate() {
    // Started directly: the spawn routine's own stop by name ends only the runs it started.
    if (Hospital2_customer_manager* manager = RCM.get()) manager->start_routine(manager->gen_customer());
}

const std::string* Hospital2_player::cart_picture(bool back) const {
    switch (player_upgrade) {
        case 1: return back ? &cart1_back : &cart1_front;
        case 2: return back ? &cart2_back : &cart2_front;
        case 3: return back ? &cart3_back : &cart3_front;
        default: return nullptr;  // the cart keeps the picture the scene gave it
    }
}

void Hospital2_player::apply_pose(const Pose& pose) {
    if (pose.facing_val != 0) facing_val_save = pose.facing_val;
    if (cart) cart->set_active(true);
    if (const std::string* picture = cart_picture(pose.back); picture && player_cart)
        if (auto* s = player_cart->get_component<engine::Sprite>()) s->set_picture(*picture);
    if (p_img) {
        if (auto* a = p_img->get_component<engine::Animator>()) a->play(pose.state);
        if (auto* s = p_img->get_component<engine::Sprite>()) {
            if (p_img_layer_name == DEFAULT_LAYER) s->set_sorting_order(pose.back ? BACK_ORDER_DEFAULT : FRONT_ORDER_DEFAULT);
            else if (p_img_layer_name == RECEP_WALL_LAYER)
                s->set_sorting_order(pose.back ? BACK_ORDER_RECEP_WALL : FRONT_ORDER_RECEP_WALL);
        }
    }
    if (pose.bubble_x && hand_full_anim) hand_full_anim->set_local_scale({*pose.bubble_x, 1, 1});
    object().set_local_scale({pose.scale_x, CHARACTER_SCALE, CHARACTER_SCALE});
}

void Hospital2_player::change_img_to_1() { apply_pose({"front_walk_cart", 1, false, 1.0f, CHARACTER_SCALE}); }
void Hospital2_player::change_img_to_1_rotate() { apply_pose({"front_walk_cart", 2, false, -1.0f, -CHARACTER_SCALE}); }
void Hospital2_player::change_img_to_2() { apply_pose({"back_walk_cart", 3, true, 1.0f, CHARACTER_SCALE}); }
void Hospital2_player::change_img_to_2_rotate() { apply_pose({"back_walk_cart", 4, true, -1.0f, -CHARACTER_SCALE}); }
void Hospital2_player::idle_stand_left_anim() { apply_pose({"idle_stand_left", 0, false, std::nullopt, CHARACTER_SCALE}); }
void Hospital2_player::idle_stand_right_anim() { apply_pose({"idle_stand_right", 0, true, std::nullopt, CHARACTER_SCALE}); }
void Hospital2_player::idle_stand_front_anim() { apply_pose({"idle_stand_front", 0, false, std::nullopt, -CHARACTER_SCALE}); }
// There is no standing-back state: the back pose is the right one mirrored.
void Hospital2_player::idle_stand_back_anim() { apply_pose({"idle_stand_right", 0, true, std::nullopt, -CHARACTER_SCALE}); }

bool Hospital2_player::is_room_free(const engine::Object& room) {
    const std::optional<engine::Json> free = DeclaredFieldAccess::get(room, ROOM_TYPE, "isroom_empty");
    return free && free->is_boolean() && free->get<bool>();
}

int Hospital2_player::room_number(const engine::Object& room) { return item_counter_number(room.name()); }

void Hospital2_player::show_child(engine::Object* parent, const char* path, bool shown) {
    if (!parent) return;
    if (engine::Object* child = parent->find_child(path)) child->set_active(shown);
}

void Hospital2_player::checking_rooms_empty(engine::ObjectRef /*room*/) {
    bool found = false;
    for (const engine::ObjectRef& ref : all_rooms) {
        engine::Object* room = ref.get();
        if (!room) continue;
        if (is_room_free(*room) && room_number(*room) == Selected_Patient_Disease) {
            set_collider(room, true);
            show_child(room, "not_empty_screen", false);
            if (room->name() != WHEELCHAIR_ROOM) show_child(room, "entry_arrow", true);
            found = true;
        } else {
            show_child(room, "not_empty_screen", true);
        }
    }
    for (const engine::ObjectRef& ref : disable_room) show_child(ref.get(), "not_empty_screen", true);
    if (found && room_black_screen) room_black_screen->set_active(true);

    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    engine::Object* tutorial = w.find(TUTORIAL_OBJECT);
    engine::Object* patient = room_req_customer.empty() ? nullptr : w.find(room_req_customer);
    auto* record = patient ? patient->get_component<Hospital2_customer>() : nullptr;
    if (record && record->is_tuto_cust) {
        show_child(tutorial, "tut_tapKey", false);
        set_collider(w.find("room11"), true);
        return;
    }
    if (RCM && RCM->tuto_count == 2) {
        show_child(tutorial, "tut_20", false);
        w.time().time_scale = 1.0f;
    }
}

void Hospital2_player::rooms_touch_layer() {
    for (const engine::ObjectRef& ref : all_rooms) {
        engine::Object* room = ref.get();
        if (!room) continue;
        show_child(room, "not_empty_screen", false);
        if (room->name() != WHEELCHAIR_ROOM) show_child(room, "entry_arrow", false);
    }
    for (const engine::ObjectRef& ref : disable_room) show_child(ref.get(), "not_empty_screen", false);
}

void Hospital2_player::checking_wheel_chair_req() {
    for (const engine::ObjectRef& ref : all_rooms)
        if (engine::Object* room = ref.get()) show_child(room, "not_empty_screen", room->name() != WHEELCHAIR_ROOM);
    if (room_black_screen) room_black_screen->set_active(true);
}

int Hospital2_player::empty_room_count() {
    return static_cast<int>(std::count_if(all_rooms.begin(), all_rooms.end(),
                                          [](const engine::ObjectRef& r) { return r && is_room_free(*r); }));
}

void Hospital2_player::hand_full_anim_play() {
    SoundHandler::ishand_full = true;
    for (auto [path, state] : {std::pair{"hand_full_anim/anim_1", "move_up"}, std::pair{"hand_full_anim/anim_2", "move_up2"}}) {
        engine::Object* text = object().find_child(path);
        if (!text) continue;
        text->set_active(true);
        if (auto* a = text->get_component<engine::Animator>()) a->play(state);
    }
    start_routine("stop_hand_full_anim");
}

engine::Routine Hospital2_player::stop_hand_full_anim() {
    co_await engine::wait(HAND_FULL_SHOW_TIME);
    show_child(&object(), "hand_full_anim/anim_1", false);
    show_child(&object(), "hand_full_anim/anim_2", false);
}

WS_REGISTER_COMPONENT(Hospital2_player)

}  // namespace game
