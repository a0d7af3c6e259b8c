/*
 * Publishes the patient's fields and methods by name and sets the poses used inside a room
 * interior. Walking poses play a state on the animator of `walk2D`, while still poses hide that
 * figure and show a child picture instead. Each pose also sets the way the patient faces.
 */
#include "level/hospital2_customer.h"

#include <string>
#include <utility>

#include "engine/animator.h"
#include "engine/object.h"

namespace game {

const PatientRecordTraits Hospital2_customer::TRAITS{
    .walker_type = "Hospital2_waymover",
    .finds_request_item_at_start = true,
    .sends_pay_slot_behind_desk = true,
};

void Hospital2_customer::declare(engine::TypeBuilder<Hospital2_customer>& t) {
    declare_record(t);
    // These texts are the names by which fields are looked up at run time, so renaming a C++
    // member should leave its text unchanged.
    t.field("walk2D", &Hospital2_customer::walk2D)
        .field("treatment_counter_list", &Hospital2_customer::treatment_counter_list)
        .field("cust_disease_type", &Hospital2_customer::cust_disease_type)
        .field("is_interior", &Hospital2_customer::is_interior)
        .field("is_child_food", &Hospital2_customer::is_child_food)
        .field("current_pos", &Hospital2_customer::current_pos)
        .field("destination_pos", &Hospital2_customer::destination_pos);
    t.method("interior_recp_anim", &Hospital2_customer::interior_recp_anim)
        .method("Front2D_anim", &Hospital2_customer::Front2D_anim)
        .method("Back2D_anim", &Hospital2_customer::Back2D_anim)
        .method("RightSide2D_anim", &Hospital2_customer::RightSide2D_anim)
        .method("LeftSide2D_anim", &Hospital2_customer::LeftSide2D_anim)
        .method("ChairSitting2D_anim", &Hospital2_customer::ChairSitting2D_anim)
        .method("Bedchar2D_anim", &Hospital2_customer::Bedchar2D_anim);
}

// Besides the picture, this pose records the patient's place as INTERIOR_DESK_POS; the other poses
// here leave `current_pos` alone.
void Hospital2_customer::interior_recp_anim() {
    current_pos = INTERIOR_DESK_POS;
    face(+1);
    if (walk2D) walk2D->set_active(false);
    show_child("2D/Side_idle", true);
}

namespace {
// Texts made once: a walker inside an interior plays one of them every frame.
const std::string FRONT = "Front";
const std::string BACK = "Back";
const std::string SIDE = "Side";
}  // namespace

void Hospital2_customer::Front2D_anim() { play_walk2D(FRONT, -1); }
void Hospital2_customer::Back2D_anim() { play_walk2D(BACK, -1); }
// Right and left share the "Side" state and differ only in the sign given to face(): -1 for right,
// +1 for left.
void Hospital2_customer::RightSide2D_anim() { play_walk2D(SIDE, -1); }
void Hospital2_customer::LeftSide2D_anim() { play_walk2D(SIDE, +1); }
void Hospital2_customer::ChairSitting2D_anim() { show_still("2D/Sitting2D", -1); }
void Hospital2_customer::Bedchar2D_anim() { show_still("2D/Bedchar2D", -1); }

void Hospital2_customer::play_walk2D(const std::string& state, int sign) {
    if (engine::Object* figure = walk2D.get()) {
        // The handle is rebuilt only when `walk2D` refers to another object than last time, so
        // calls repeated every frame reuse the animator already found.
        if (std::as_const(m_walk_animator).object().get() != figure) m_walk_animator = engine::CompRef<engine::Animator>(walk2D);
        play(m_walk_animator.get(), state);
    }
    // The facing is applied even when there is no walking figure.
    face(sign);
}

void Hospital2_customer::show_still(const char* path, int sign) {
    if (walk2D) walk2D->set_active(false);
    show_child(path, true);
    face(sign);
}

WS_REGISTER_COMPONENT(Hospital2_customer)

}  // namespace game
