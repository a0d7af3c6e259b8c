/*
 * Turns calls for a pose, a treatment or a language change into changes on the doctor's own
 * objects. A pose picks which of four figures shows, which clip the walking figure plays and which
 * way he is mirrored. Treating is a flag that holds walks back: Doctor_Activity sets it, and
 * Doctor_Idle clears it and hands the task queue back to the route builder. The queue is three
 * parallel lists, so a task has to be added to all three at once. References that resolve to
 * nothing are skipped, so a missing figure or bubble costs that part of the pose only.
 */
#include "staff/hospital2_doctor.h"

#include <utility>

#include "engine/animator.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/world.h"
#include "shell/languages.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"
#include "staff/doctor_routes.h"
#include "staff/hospital2_doctorway_point_holder.h"

namespace game {

namespace {

constexpr const char* ROUTE_BUILDER_OBJECT = "Doctor_WaypointHolder";
constexpr const char* SEATED_FIGURE_CHILD = "Dr_sitting";
// Each bubble's child name under hand_full_anim, paired with the animator state it plays when
// shown.
constexpr std::pair<const char*, const char*> BUBBLES[] = {{"anim_1", "move_up"}, {"anim_2", "move_up2"}};

// In the order of Languages::VALUES.
constexpr Languages::Texts HANDS_FULL_TEXTS = {
    "Hands Full", "Mains pleines", "Hände voll", "Manos llenas", "Mani piene",
    "Mãos cheias", "Руки полные", "手がいっぱい", "손이 꽉 찼습니다.",
};

void show(const engine::ObjectRef& figure, bool shown) {
    if (engine::Object* o = figure.get()) o->set_active(shown);
}

}  // namespace

// The routine's name here is the text hand_full_anim_play passes to start_routine, so the two have
// to change together.
void Hospital2_doctor::declare(engine::TypeBuilder<Hospital2_doctor>& t) {
    t.field("Food_counter_filling_list", &Hospital2_doctor::Food_counter_filling_list)
        .field("Food_counter_name_list", &Hospital2_doctor::Food_counter_name_list)
        .field("walk", &Hospital2_doctor::walk)
        .field("side_idle", &Hospital2_doctor::side_idle)
        .field("back_idle", &Hospital2_doctor::back_idle)
        .field("sitting", &Hospital2_doctor::sitting)
        .field("Doctor_cart_health", &Hospital2_doctor::Doctor_cart_health)
        .field("Doctor_cart_max_health", &Hospital2_doctor::Doctor_cart_max_health)
        .field("cart_items", &Hospital2_doctor::cart_items)
        .field("item_index_no", &Hospital2_doctor::item_index_no)
        .field("hand_full_anim", &Hospital2_doctor::hand_full_anim)
        .field("current_pos", &Hospital2_doctor::current_pos)
        .field("destination_pos", &Hospital2_doctor::destination_pos)
        .field("sitting_pos", &Hospital2_doctor::sitting_pos)
        .field("destination_pos_list", &Hospital2_doctor::destination_pos_list)
        .field("is_doctor_activity", &Hospital2_doctor::is_doctor_activity);
    t.method("Front_Walk", &Hospital2_doctor::Front_Walk)
        .method("Back_walk", &Hospital2_doctor::Back_walk)
        .method("LeftSide_walk", &Hospital2_doctor::LeftSide_walk)
        .method("RightSide_walk", &Hospital2_doctor::RightSide_walk)
        .method("idle_stand_front_anim", &Hospital2_doctor::idle_stand_front_anim)
        .method("idle_stand_left_anim", &Hospital2_doctor::idle_stand_left_anim)
        .method("idle_stand_right_anim", &Hospital2_doctor::idle_stand_right_anim)
        .method("idle_stand_back_anim", &Hospital2_doctor::idle_stand_back_anim)
        .method("Doctor_stting_anim", &Hospital2_doctor::Doctor_stting_anim)
        .method("back_activity_anim", &Hospital2_doctor::back_activity_anim)
        .method("hand_full_anim_play", &Hospital2_doctor::hand_full_anim_play)
        .method("Doctor_Activity", &Hospital2_doctor::Doctor_Activity)
        .method("Doctor_Idle", &Hospital2_doctor::Doctor_Idle)
        .method("set_language", &Hospital2_doctor::set_language)
        .routine("stop_hand_full_anim", &Hospital2_doctor::stop_hand_full_anim);
}

void Hospital2_doctor::start() {
    Doctor_cart_max_health = CART_SIZE;
    set_language();
}

void Hospital2_doctor::on_enable() {
    // Both codes are needed: on the way to the spot current_pos still holds the place he left, and
    // on the way from it destination_pos already holds the next one. Testing one alone would put
    // the standing pose over a walk.
    if (current_pos == DoctorPlace::WAITING_SPOT && destination_pos == DoctorPlace::WAITING_SPOT)
        idle_stand_front_anim();
}

// Front_Walk, Back_walk and RightSide_walk change clip and scale only. They count on the walking
// figure being shown already, which Room_Interior_Doctor sees to before it picks a route.
void Hospital2_doctor::Front_Walk() {
    play_walk_clip("Doctor_Front");
    face(1, 1);
}

void Hospital2_doctor::Back_walk() {
    play_walk_clip("Doctor_Back");
    face(-1, -1);
}

void Hospital2_doctor::LeftSide_walk() {
    show(walk, true);
    if (engine::Object* seated = object().find_child(SEATED_FIGURE_CHILD)) seated->set_active(false);
    play_walk_clip("Doctor_Side");
    face(-1, -1);
}

void Hospital2_doctor::RightSide_walk() {
    play_walk_clip("Doctor_Side");
    face(1, 1);
}

void Hospital2_doctor::idle_stand_front_anim() {
    // There is no separate figure for standing to the front: the walking figure stays on and plays
    // a standing clip.
    show_figures(true, false, false, false);
    play_walk_clip("Doctor_Front_Idle");
    face(-1);
}

void Hospital2_doctor::idle_stand_left_anim() {
    // One side figure serves both directions: x scale -1 here, 1 in idle_stand_right_anim.
    show_figures(false, true, false, false);
    face(-1);
}

void Hospital2_doctor::idle_stand_right_anim() {
    show_figures(false, true, false, false);
    face(1);
}

void Hospital2_doctor::idle_stand_back_anim() {
    show_figures(false, false, true, false);
    face(-1);
}

void Hospital2_doctor::Doctor_stting_anim() {
    show_figures(false, false, false, true);
    // This moves the whole doctor, not just the seated figure, so a walk from the table has to set
    // his position again before it starts.
    if (engine::Object* seat = sitting_pos.get()) object().set_position(seat->position());
    face(1);
}

void Hospital2_doctor::back_activity_anim() {
    show_figures(true, false, false, false);
    play_walk_clip("Doctor_Back_Activity");
    face(-1);
}

void Hospital2_doctor::show_walking_figure() { show_figures(true, false, false, false); }

void Hospital2_doctor::hand_full_anim_play() {
    SoundHandler::ishand_full = true;
    show_bubbles(true);
    // The hide runs as a routine, which is why add_item_in_cart checks that he is active in the
    // hierarchy before calling this.
    start_routine("stop_hand_full_anim");
}

engine::Routine Hospital2_doctor::stop_hand_full_anim() {
    co_await engine::wait(HAND_FULL_SHOW_TIME);
    // The bubbles are looked up afresh after the wait, so if they are gone by then nothing
    // happens.
    show_bubbles(false);
}

void Hospital2_doctor::Doctor_Activity() {
    // While this is set, click_on_item starts no walk, and tasks added meanwhile stay queued until
    // Doctor_Idle.
    is_doctor_activity = true;
    back_activity_anim();
}

void Hospital2_doctor::Doctor_Idle() {
    // Must come before click_on_item below, which returns at once while the flag is set.
    is_doctor_activity = false;
    Hospital2_DoctorwayPointHolder* builder = route_builder();
    if (!destination_pos_list.empty()) {
        if (builder) builder->click_on_item();
        return;
    }
    // Three empty lists become one entry each: "50", "50" and the waiting spot's code. Arrival
    // takes the code off first and remove_food_item the two texts, so a list left out here would
    // shift later tasks against each other.
    Food_counter_filling_list.emplace_back(WAITING_SPOT_TASK);
    Food_counter_name_list.emplace_back(WAITING_SPOT_TASK);
    destination_pos_list.push_back(DoctorPlace::WAITING_SPOT);
    if (builder) builder->Room_Interior_Doctor();
}

void Hospital2_doctor::set_language() {
    const std::optional<std::string> text =
        Languages::text_for(HANDS_FULL_TEXTS, world().prefs().get_string(LANGUAGE_SELECT_KEY));
    engine::Object* bubbles = hand_full_anim.get();
    // With no text for the chosen language the labels keep what they had.
    if (!text || !bubbles) return;
    for (const auto& [name, state] : BUBBLES) {
        engine::Object* b = bubbles->find_child(name);
        if (auto* label = b ? b->get_component<engine::Label>() : nullptr) label->set_text(*text);
    }
}

// Climbs two parents, then looks for the holder among that object's children. A gap on the way
// gives null, and Doctor_Idle then leaves the task queued with no walk started.
Hospital2_DoctorwayPointHolder* Hospital2_doctor::route_builder() const {
    engine::Object* inside = object().parent();
    engine::Object* interior = inside ? inside->parent() : nullptr;
    engine::Object* holder = interior ? interior->find_child(ROUTE_BUILDER_OBJECT) : nullptr;
    return holder ? holder->get_component<Hospital2_DoctorwayPointHolder>() : nullptr;
}

void Hospital2_doctor::show_figures(bool walk_on, bool side_on, bool back_on, bool sitting_on) {
    show(walk, walk_on);
    show(side_idle, side_on);
    show(back_idle, back_on);
    show(sitting, sitting_on);
}

void Hospital2_doctor::play_walk_clip(const char* clip) {
    engine::Object* figure = walk.get();
    auto* animator = figure ? figure->get_component<engine::Animator>() : nullptr;
    // Asking for the clip that is already playing does nothing, so repeated headings along a route
    // do not restart the walk cycle.
    if (animator && animator->current_state() != clip) animator->play(clip);
}

// A mirrored doctor gets bubbles of the same sign, since -1 times -1 is 1 and the text reads the
// right way round. Without a second value the bubbles keep the scale the last walk gave them.
void Hospital2_doctor::face(float doctor_x, std::optional<float> bubbles_x) {
    object().set_local_scale({doctor_x, 1, 1});
    if (engine::Object* bubbles = hand_full_anim.get(); bubbles && bubbles_x)
        bubbles->set_local_scale({*bubbles_x, 1, 1});
}

void Hospital2_doctor::show_bubbles(bool shown) {
    engine::Object* bubbles = hand_full_anim.get();
    if (!bubbles) return;
    for (const auto& [name, state] : BUBBLES) {
        engine::Object* b = bubbles->find_child(name);
        if (!b) continue;
        // Activated before its animator is told to play; when hiding, no state is played.
        b->set_active(shown);
        if (auto* animator = b->get_component<engine::Animator>(); animator && shown) animator->play(state);
    }
}

WS_REGISTER_COMPONENT(Hospital2_doctor)

}  // namespace game
