/*
 * Runs the nurse's side of a hospital level for both play-state records. `awake` settles the
 * stored cart level, which `start` needs when it draws the first cart picture; `start` then loads
 * her service data, sorts out the unbought rooms and hands over to `begin_level`. Every walking or
 * standing pose is a row of values passed through `apply_pose`, which calls the record's own hooks
 * in a fixed order. The room-selection methods work on `all_rooms` and `disable_room` and compare
 * rooms with `Selected_Patient_Disease`, so that number must be set before a selection is shown.
 */
#include "level/play_state_core.h"

#include <algorithm>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/counter_details_tables.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital_customer_manager.h"
#include "level/item_number.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* CUSTOMER_MANAGER_OBJECT = "customer_manager";
// This room is treated apart in the selection look: it gets no entry arrow, and it alone stays
// undimmed when a wheelchair trip is asked for.
constexpr const char* WHEELCHAIR_ROOM = "room7";
constexpr const char* FN_SUFFIX = "_fn";

}  // namespace

template <class Traits>
void PlayStateCore<Traits>::awake() {
    engine::SettingsStore& prefs = world().prefs();
    // The default is written to the settings and not just kept in the field, so later readers of
    // the key find a valid level too.
    if (!prefs.has_key(PLAYER_UPGRADE_KEY)) prefs.set_int(PLAYER_UPGRADE_KEY, 1);
    player_upgrade = prefs.get_int(PLAYER_UPGRADE_KEY);
}

template <class Traits>
void PlayStateCore<Traits>::start() {
    engine::World& w = world();
    engine::Object* manager = w.find(CUSTOMER_MANAGER_OBJECT);
    // A scene without the manager leaves this null, so each later use in this record tests it
    // first.
    RCM = engine::CompRef<Manager>(manager ? manager->get_component<Manager>() : nullptr);
    room_no_allocate = 0;
    is_wheel_chair_Active = false;
    room_req_customer.clear();

    // The nurse's entry is named after this object ("Player_fn").
    fc_details.call_fn(object().name() + FN_SUFFIX, w.prefs(), Player_detail_list);
    // A record on an object without an entry keeps the speed and capacity it has.
    const bool has_details = Player_detail_list.size() >= 2;
    // Both entries are needed, speed first and capacity second; a list with only one changes
    // neither.
    if (has_details) {
        if (auto speed = CounterDetailsTables::parse_speed(Player_detail_list[0]))
            DeclaredFieldAccess::set(object(), Traits::NURSE_WALKER_TYPE, "movementSpeed", *speed);
    }
    read_picture_layer();
    // The capacity must begin with a number, because `std::stoi` throws on other text. The speed
    // is more lenient: one that does not parse leaves the walker's speed alone.
    if (has_details) Player_cart_max_health = std::stoi(Player_detail_list[1]);
    Player_cart_health = 0;
    player_cart_empty = true;
    set_cart_picture(false);

    // Runs before the spawning starts, so the first patients already meet a room list without the
    // unbought rooms.
    drop_unbought_rooms();

    // Level 25 still opens with 4 patients, level 26 with 3.
    const int opening_run =
        home_script::mode1_level_no < SHORT_OPENING_RUN_FROM_LEVEL ? LONG_OPENING_RUN : SHORT_OPENING_RUN;
    // Must come before `begin_level`, which may start the spawn routine at once.
    if (RCM) RCM->initial_customer = opening_run;

    begin_level();
    facing_val_save = 1;
}

template <class Traits>
void PlayStateCore<Traits>::drop_unbought_rooms() {
    // The key joins prefix, room name and "_buy", as in "Hospital2room12_buy"; a value other than
    // 1 counts as not bought.
    for (const char* name : PURCHASABLE_ROOMS) {
        if (world().prefs().get_int(std::string(Traits::KEY_PREFIX) + name + "_buy") == 1) continue;
        auto listed = std::find_if(all_rooms.begin(), all_rooms.end(),
                                   [&](const engine::ObjectRef& r) { return r && r->name() == name; });
        // The reference is copied out before the erase below, which invalidates the iterator. A
        // room the scene did not list is looked up by name, so it still ends up among the dimmed
        // ones.
        engine::ObjectRef room = listed != all_rooms.end() ? *listed : engine::ObjectRef(world().find(name));
        if (listed != all_rooms.end()) all_rooms.erase(listed);
        // The scene may already list the room as disabled; the check keeps it from being entered
        // twice.
        if (room && std::find(disable_room.begin(), disable_room.end(), room) == disable_room.end())
            disable_room.push_back(room);
    }
}

template <class Traits>
void PlayStateCore<Traits>::cust_genrate() {
    // Started directly: the spawn routine's own stop by name ends only the runs it started.
    if (Manager* manager = RCM.get()) manager->start_routine(manager->gen_customer());
}

// The result points into this record's own strings, so it must not outlive the record. Level 2
// seen from behind gives `cart2_back`.
template <class Traits>
const std::string* PlayStateCore<Traits>::cart_picture(bool back) const {
    switch (player_upgrade) {
        case 1: return back ? &cart1_back : &cart1_front;
        case 2: return back ? &cart2_back : &cart2_front;
        case 3: return back ? &cart3_back : &cart3_front;
        default: return nullptr;  // the cart keeps the picture the scene gave it
    }
}

template <class Traits>
void PlayStateCore<Traits>::set_cart_picture(bool back) {
    // A picture already showing is not set again, so repeated steps in one direction cost only the
    // comparison.
    if (const std::string* picture = cart_picture(back); picture && player_cart)
        if (auto* s = player_cart->template get_component<engine::Sprite>(); s && s->picture() != *picture)
            s->set_picture(*picture);
}

// Shared path of all eight poses. The vehicle is drawn first, then the nurse picture, then her
// scale; `after_pose` comes last so that it sees her final scale.
template <class Traits>
void PlayStateCore<Traits>::apply_pose(const Pose& pose) {
    // Standing rows carry 0 and leave the value alone: after walking pose 3, an idle pose keeps it
    // at 3.
    if (pose.walking()) facing_val_save = pose.facing_val;
    draw_vehicle(pose);
    if (p_img) {
        if (auto* a = p_img->template get_component<engine::Animator>()) a->play(pose.state);
        if (auto* s = p_img->template get_component<engine::Sprite>())
            if (const std::optional<int> order = picture_order(pose.back)) s->set_sorting_order(*order);
    }
    // In a mirrored walk the nurse's x scale is -0.7 and the group gets -1; for a group parented
    // to her the signs cancel and the texts stay readable.
    if (pose.bubble_x && hand_full_anim) hand_full_anim->set_local_scale({*pose.bubble_x, 1, 1});
    object().set_local_scale({pose.scale_x, CHARACTER_SCALE, CHARACTER_SCALE});
    after_pose(pose);
}

template <class Traits>
void PlayStateCore<Traits>::change_img_to_1() { apply_pose({"front_walk_cart", 1, false, 1.0f, CHARACTER_SCALE}); }
// Same animation as pose 1, turned the other way by the negative x scale; poses 3 and 4 pair up
// likewise.
template <class Traits>
void PlayStateCore<Traits>::change_img_to_1_rotate() { apply_pose({"front_walk_cart", 2, false, -1.0f, -CHARACTER_SCALE}); }
template <class Traits>
void PlayStateCore<Traits>::change_img_to_2() { apply_pose({"back_walk_cart", 3, true, 1.0f, CHARACTER_SCALE}); }
template <class Traits>
void PlayStateCore<Traits>::change_img_to_2_rotate() { apply_pose({"back_walk_cart", 4, true, -1.0f, -CHARACTER_SCALE}); }
template <class Traits>
void PlayStateCore<Traits>::idle_stand_left_anim() { apply_pose({"idle_stand_left", 0, false, std::nullopt, CHARACTER_SCALE}); }
// Counts as a back pose, so the vehicle and the sorting order are chosen as if she were seen from
// behind.
template <class Traits>
void PlayStateCore<Traits>::idle_stand_right_anim() { apply_pose({"idle_stand_right", 0, true, std::nullopt, CHARACTER_SCALE}); }
template <class Traits>
void PlayStateCore<Traits>::idle_stand_front_anim() { apply_pose({"idle_stand_front", 0, false, std::nullopt, -CHARACTER_SCALE}); }
// There is no standing-back state: the back pose is the right one mirrored.
template <class Traits>
void PlayStateCore<Traits>::idle_stand_back_anim() { apply_pose({"idle_stand_right", 0, true, std::nullopt, -CHARACTER_SCALE}); }

// The room is read through its declared field by type name. A missing field or a value that is not
// a boolean counts as occupied, so no patient is offered a room whose state is unknown.
template <class Traits>
bool PlayStateCore<Traits>::is_room_free(const engine::Object& room) const {
    const std::optional<engine::Json> free = DeclaredFieldAccess::get(room, Traits::ROOM_TYPE, "isroom_empty");
    return free && free->is_boolean() && free->template get<bool>();
}

// A missing parent or child is passed over, so callers can name parts that only some rooms have.
template <class Traits>
void PlayStateCore<Traits>::show_child(engine::Object* parent, const char* path, bool shown) {
    if (!parent) return;
    if (engine::Object* child = parent->find_child(path)) child->set_active(shown);
}

template <class Traits>
void PlayStateCore<Traits>::set_collider(engine::Object* obj, bool on) {
    if (!obj) return;
    if (auto* c = obj->get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

// The scene is searched only when neither list holds the name.
template <class Traits>
engine::Object* PlayStateCore<Traits>::room_named(const std::string& name) const {
    for (const auto* list : {&all_rooms, &disable_room})
        for (const engine::ObjectRef& ref : *list)
            if (ref && ref->name() == name) return ref.get();
    return world().find(name);
}

template <class Traits>
void PlayStateCore<Traits>::checking_rooms_empty(engine::ObjectRef /*room*/) {
    bool found = false;
    for (const engine::ObjectRef& ref : all_rooms) {
        engine::Object* room = ref.get();
        if (!room) continue;
        // A room must be free and also carry the selected number: if "room12" yields 12, it lights
        // up only for a patient whose number is 12.
        if (is_room_free(*room) && item_counter_number(room->name()) == Selected_Patient_Disease) {
            set_collider(room, true);
            show_child(room, "not_empty_screen", false);
            if (room->name() != WHEELCHAIR_ROOM) show_child(room, "entry_arrow", true);
            found = true;
        } else {
            // Only the dimming changes here; the collider and the arrow of a room that does not
            // match stay as they were.
            show_child(room, "not_empty_screen", true);
        }
    }
    for (const engine::ObjectRef& ref : disable_room) show_child(ref.get(), "not_empty_screen", true);
    // With no matching room the rooms are dimmed but the black screen is not raised. The tutorial
    // step below runs in either case.
    if (found && room_black_screen) room_black_screen->set_active(true);
    tutorial_room_selection();
}

// Undoes the dimming and the arrows only; the black screen and the colliders switched on by
// `checking_rooms_empty` are left alone.
template <class Traits>
void PlayStateCore<Traits>::rooms_touch_layer() {
    for (const engine::ObjectRef& ref : all_rooms) {
        engine::Object* room = ref.get();
        if (!room) continue;
        show_child(room, "not_empty_screen", false);
        if (room->name() != WHEELCHAIR_ROOM) show_child(room, "entry_arrow", false);
    }
    for (const engine::ObjectRef& ref : disable_room) show_child(ref.get(), "not_empty_screen", false);
}

// Whether a room is free plays no part here, and `disable_room` is not touched.
template <class Traits>
void PlayStateCore<Traits>::checking_wheel_chair_req() {
    for (const engine::ObjectRef& ref : all_rooms)
        if (engine::Object* room = ref.get()) show_child(room, "not_empty_screen", room->name() != WHEELCHAIR_ROOM);
    if (room_black_screen) room_black_screen->set_active(true);
}

template <class Traits>
int PlayStateCore<Traits>::empty_room_count() {
    return static_cast<int>(std::count_if(all_rooms.begin(), all_rooms.end(),
                                          [this](const engine::ObjectRef& r) { return r && is_room_free(*r); }));
}

// Each text has its own animation state, and a missing one does not stop the other. The sound flag
// raised here is not lowered by `stop_hand_full_anim`.
template <class Traits>
void PlayStateCore<Traits>::hand_full_anim_play() {
    SoundHandler::ishand_full = true;
    for (auto [path, state] : {std::pair{"hand_full_anim/anim_1", "move_up"}, std::pair{"hand_full_anim/anim_2", "move_up2"}}) {
        engine::Object* text = object().find_child(path);
        if (!text) continue;
        text->set_active(true);
        if (auto* a = text->get_component<engine::Animator>()) a->play(state);
    }
    // Started by name, so the text must match the routine registered in `declare_operations`.
    this->start_routine("stop_hand_full_anim");
}

// The texts are looked up after the wait, so no pointer to them is held while the routine is
// suspended.
template <class Traits>
engine::Routine PlayStateCore<Traits>::stop_hand_full_anim() {
    co_await engine::wait(HAND_FULL_SHOW_TIME);
    show_child(&object(), "hand_full_anim/anim_1", false);
    show_child(&object(), "hand_full_anim/anim_2", false);
}

// The template bodies live in this source, so a further hospital needs its own instantiation here
// and the matching extern line in the header.
template class PlayStateCore<Hospital2PlayStateTraits>;
template class PlayStateCore<HospitalPlayStateTraits>;

}  // namespace game
