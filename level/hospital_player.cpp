/*
 * Shows what the nurse pushes in a pose and seats a patient in her wheelchair. draw_vehicle picks
 * the cart or the wheelchair from is_wheel_chair_Active, and after_pose uses the same pose to move
 * the rider to the matching chair picture. Cust_Sit_on_wheelchair does the first seating; it and
 * after_pose share seat_patient. A separate tutorial step opens one room to taps for the tutorial
 * patient. Scene objects may be missing, so they are tested before use.
 */
#include "level/hospital_player.h"

#include <functional>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/tutorial_flags.h"

namespace game {

namespace {

constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr const char* TUTORIAL_ROOM = "room11";
constexpr const char* SEAT = "Sitting_Pos";
constexpr const char* BACK_SITTING = "back_sitting_anim";
constexpr const char* SITTING = "sitting_anim";
constexpr const char* STANDING = "img";
constexpr const char* SEATED_BACK_LAYER = "Default";

// Every sprite of the object and of everything below it.
void for_each_sprite(engine::Object* o, const std::function<void(engine::Sprite&)>& fn) {
    // Accepting null lets a caller pass a find_child result straight in, as Cust_Sit_on_wheelchair
    // does.
    if (!o) return;
    if (auto* s = o->get_component<engine::Sprite>()) fn(*s);
    for (const auto& child : o->children()) for_each_sprite(child.get(), fn);
}

void set_animator(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* a = o->get_component<engine::Animator>()) a->set_enabled(on);
}

}  // namespace

void Hospital_player::declare(engine::TypeBuilder<Hospital_player>& t) {
    declare_head(t);
    t.field("Wheel_chair_front", &Hospital_player::Wheel_chair_front)
        .field("Wheel_chair_back", &Hospital_player::Wheel_chair_back)
        .field("wheel_chair", &Hospital_player::wheel_chair);
    declare_tail(t);
    declare_operations(t);
    t.method("Cust_Sit_on_wheelchair", &Hospital_player::Cust_Sit_on_wheelchair);
}

void Hospital_player::draw_vehicle(const Pose& pose) {
    // Cart and wheelchair exclude each other: each branch hides one and shows the other, so a
    // change of is_wheel_chair_Active takes effect at the next pose drawn.
    if (!is_wheel_chair_Active) {
        if (wheel_chair) wheel_chair->set_active(false);
        if (cart) {
            cart->set_active(true);
            if (auto* s = cart->get_component<engine::Sprite>()) s->set_sorting_order(CART_ORDER);
        }
        set_cart_picture(pose.back);
        return;
    }
    if (cart) cart->set_active(false);
    if (wheel_chair) wheel_chair->set_active(true);
    // With pose.back true the back picture is shown and the front one hidden; with false it is the
    // other way round.
    engine::Object* shown = (pose.back ? Wheel_chair_back : Wheel_chair_front).get();
    engine::Object* hidden = (pose.back ? Wheel_chair_front : Wheel_chair_back).get();
    if (hidden) hidden->set_active(false);
    if (shown) shown->set_active(true);
    // The wheels turn while she walks.
    set_animator(shown, pose.walking());
}

std::optional<int> Hospital_player::picture_order(bool back) const {
    return back ? BACK_ORDER_DEFAULT : FRONT_ORDER_DEFAULT;
}

void Hospital_player::after_pose(const Pose& pose) {
    // Nothing is reseated here while she stands, so the seating done by Cust_Sit_on_wheelchair
    // lasts until a walking pose.
    if (!is_wheel_chair_Active || !pose.walking()) return;
    engine::Object* patient = Cust_on_wheelchair.get();
    engine::Object* chair = (pose.back ? Wheel_chair_back : Wheel_chair_front).get();
    if (patient && chair) seat_patient(*patient, *chair, pose.back, true);
}

void Hospital_player::seat_patient(engine::Object& patient, engine::Object& chair, bool back, bool turn) {
    // The local position and local scale set further down are relative to the parent, so the chair
    // has to become the parent first.
    patient.set_parent(&chair);
    if (engine::Object* seat = chair.find_child(SEAT)) patient.set_position(seat->position());
    engine::Object* back_sitting = patient.find_child(BACK_SITTING);
    engine::Object* sitting = patient.find_child(SITTING);
    if (back_sitting) back_sitting->set_active(back);
    if (back && back_sitting) for_each_sprite(back_sitting, [](engine::Sprite& s) { s.set_sorting_layer(SEATED_BACK_LAYER); });
    if (sitting) {
        sitting->set_active(!back);
        if (!back) sitting->set_local_position(FRONT_SITTING_POSITION);
    }
    show_child(&patient, STANDING, false);
    // Only the sign of x depends on the side: the front view mirrors the patient. The first
    // seating passes `turn` as false and keeps the scale the patient came with.
    if (turn) patient.set_local_scale({back ? CHARACTER_SCALE : -CHARACTER_SCALE, CHARACTER_SCALE, CHARACTER_SCALE});
}

void Hospital_player::Cust_Sit_on_wheelchair() {
    engine::Object* patient = Cust_on_wheelchair.get();
    if (!patient) return;
    if (engine::Object* front = Wheel_chair_front.get()) {
        seat_patient(*patient, *front, false, false);
        // seat_patient has just hidden this picture. Its order is set now because the later
        // seating from after_pose changes only the layer when it shows the back.
        for_each_sprite(patient->find_child(BACK_SITTING), [](engine::Sprite& s) { s.set_sorting_order(SEATED_BACK_ORDER); });
    }
    change_img_to_2_rotate();
    // The wheels rest until draw_vehicle meets a walking pose and switches the animator on again.
    set_animator(Wheel_chair_front.get(), false);
    facing_set = "back";
    // Hospital_rooms writes 0 here when a room selection ends, so any other value means a
    // selection is still open and the rooms need checking.
    if (Selected_Patient_Disease != 0) checking_rooms_empty({});
}

void Hospital_player::tutorial_room_selection() {
    engine::World& w = world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    engine::Object* patient = room_req_customer.empty() ? nullptr : w.find(room_req_customer);
    const auto* record = patient ? patient->get_component<Hospital_customer>() : nullptr;
    // A missing patient, a missing record and an ordinary patient all end here, so past this line
    // `patient` is not null.
    if (!record || !record->is_tuto_cust) return;
    set_animator(patient, false);
    engine::Object* tutorial = w.find(TUTORIAL_OBJECT);
    show_child(tutorial, "tut_tapKey", false);
    show_child(tutorial, "tut_selectRoom", true);
    // Hospital_rooms::on_assignment switches this collider off again once the patient has been
    // given a room.
    set_collider(room_named(TUTORIAL_ROOM), true);
}

WS_REGISTER_COMPONENT(Hospital_player)

}  // namespace game
