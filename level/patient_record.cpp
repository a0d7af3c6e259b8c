/*
 * Strikes a patient's poses and keeps its request lists. A typical pose sets the open eye, plays
 * an animator state on the character picture, then turns the patient and its request bubble by the
 * sign of their x scale. The poses reach the animator and the eye through `picture_parts`, which
 * keeps what it found until the picture or the scene's structure changes.
 */
#include "level/patient_record.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/item_number.h"

namespace game {

namespace {

// Texts made once: the walking poses play one of them every frame.
const std::string FRONT_WALK = "front_walk";
const std::string BACK_WALK = "back_walk";
const std::string COUNTER_WAIT = "counter_wait";
const std::string EXIT_COUNTER_WAIT = "Exitcounter_wait";
const std::string ROOM_WAITING = "room_waiting";
const std::string WAITING_COUNTER = "waiting_counter";
const std::string EYE = "eye";

}  // namespace

void PatientRecord::start() {
    if (m_traits.finds_request_item_at_start) {
        engine::Object* bubble_item = object().find_child(std::string(REQUEST_ITEM_PATH));
        // A missing child empties the reference, replacing whatever was set before.
        request_item = bubble_item ? bubble_item->ref() : engine::ObjectRef{};
    }
    if (engine::Component* walker = object().get_component(std::string(m_traits.walker_type))) walker->set_enabled(true);
    show_eye(false);
}

void PatientRecord::change_img_to_1() { turned_pose(FRONT_WALK, -1); }
void PatientRecord::change_img_to_1_rotate() { turned_pose(FRONT_WALK, +1); }

void PatientRecord::change_img_to_2() {
    show_eye(false);
    engine::Animator* animator = character_animator();
    play(animator, BACK_WALK);
    if (animator && animator->enabled()) {
        face(-1);
        mirror_bubble(-1);
    }
}

void PatientRecord::change_img_to_2_rotate() { turned_pose(BACK_WALK, +1); }
void PatientRecord::counter_wait_anim() { turned_pose(COUNTER_WAIT, +1); }

void PatientRecord::turned_pose(const std::string& state, int sign) {
    show_eye(false);
    play(character_animator(), state);
    face(sign);
    mirror_bubble(sign);
}

// Unlike `counter_wait_anim`, this leaves the bubble mirrored as the previous pose had it.
void PatientRecord::Exitcounter_wait_anim() {
    show_eye(false);
    play(character_animator(), EXIT_COUNTER_WAIT);
    face(+1);
    if (m_traits.sends_pay_slot_behind_desk && img_go) {
        if (auto* sprite = img_go->get_component<engine::Sprite>()) sprite->set_sorting_order(PAY_SLOT_SORTING_ORDER);
    }
}

// Plays no state, so the animator carries on with its current one; `idle_wait_front_anim_1` is the
// variant that starts the room's waiting state.
void PatientRecord::idle_wait_front_anim() {
    show_eye(true);
    const int sign = faces_right_in_room() ? +1 : -1;
    face(sign);
    mirror_bubble(sign);
}

void PatientRecord::idle_wait_front_anim_1() {
    show_eye(true);
    play(character_animator(), ROOM_WAITING);
    const int sign = faces_right_in_room() ? +1 : -1;
    face(sign);
    mirror_bubble(sign);
}

void PatientRecord::waiting_counter_anim() {
    show_eye(false);
    play(character_animator(), WAITING_COUNTER);
    face(-1);
}

void PatientRecord::Waiting_on_recep_chair() { waiting_counter_anim(); }

void PatientRecord::Switch_Walk() {
    if (is_on_wheel_chair) return;
    if (img_go) img_go->set_active(true);
    // The seated pictures are children of the patient, separate from the character picture, and
    // would stay visible beside it if they were not hidden here.
    show_child("back_sitting_anim", false);
    show_child("sitting_anim", false);
}

int PatientRecord::disease_number() const { return picture_number(cust_disease).value_or(0); }

// Entry i of both lists is the same request, so whoever removes one must remove the other.
// "Food23" adds 23; a name without a number adds 0, which keeps the lists equally long.
void PatientRecord::add_request(const std::string& item) {
    food_req_list.push_back(item);
    food_counter_list.push_back(item_counter_number(item));
}

int PatientRecord::facing() const { return object().local_scale().x < 0 ? -1 : +1; }

// Replaces the whole scale, so any other size given to the patient object is lost with the next
// turn.
void PatientRecord::face(int sign) {
    const float s = CHARACTER_SCALE;
    object().set_local_scale({sign < 0 ? -s : s, s, s});
}

// For an item below the patient object the two mirrorings cancel out: -0.7 times -1 is 0.7, so its
// picture is not drawn reversed when the patient faces left.
void PatientRecord::mirror_bubble(int sign) {
    if (request_item) request_item->set_local_scale({sign < 0 ? -1.0f : 1.0f, 1.0f, 1.0f});
}

void PatientRecord::show_eye(bool shown) {
    if (engine::Object* eye = picture_parts().eye) eye->set_active(shown);
}

void PatientRecord::play(engine::Animator* animator, const std::string& state) {
    if (animator) animator->play(state);
}

engine::Animator* PatientRecord::character_animator() const { return picture_parts().animator; }

const PatientRecord::PictureParts& PatientRecord::picture_parts() const {
    engine::Object* img = img_go.get();
    if (!img) {
        // Forgetting the parts drops pointers into a picture that is gone; the next picture then
        // differs from null and is searched afresh.
        m_parts = {};
        return m_parts;
    }
    // Which components an object has and what a find by path gives change only with the
    // scene's structure (see World::structure_changed): the parts found stand while that and
    // the picture do.
    const uint64_t version = world().structure_version();
    // The picture is compared as well as the version, because `img_go` is a plain field that can
    // be pointed at another object while the scene's structure stays the same.
    if (img != m_parts.img || version != m_parts_version) {
        m_parts = {img, img->get_component<engine::Animator>(), img->find_child(EYE)};
        m_parts_version = version;
    }
    return m_parts;
}

void PatientRecord::show_child(std::string_view path, bool shown) {
    if (engine::Object* child = object().find_child(std::string(path))) child->set_active(shown);
}

bool PatientRecord::faces_right_in_room() const {
    return alloted_room_name == "room16" || alloted_room_name == "room18" || alloted_room_name == "room19";
}

}  // namespace game
