/*
 * Moves the doctor between two positions recorded at scene start, one frame step at a time. The
 * two flags drive update(), while the walk methods only set pose and facing, so a walk needs both
 * its flag raised and its method called. Arrival lowers the flag, which makes the final pose and
 * the brain chair call happen once per walk.
 */
#include "staff/hospital_dr_movement.h"

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital_brain_chair.h"
#include "staff/hospital_dr_animation.h"

namespace game {

void Hospital_Dr_movement::declare(engine::TypeBuilder<Hospital_Dr_movement>& t) {
    using Self = Hospital_Dr_movement;
    t.field("Sitting_pos", &Self::Sitting_pos)
        .field("Standing_pos", &Self::Standing_pos)
        .field("Standing_Dr", &Self::Standing_Dr)
        .field("move_chair_to_bed", &Self::move_chair_to_bed)
        .field("move_bed_to_chair", &Self::move_bed_to_chair)
        .field("Dr_Room_no", &Self::Dr_Room_no)
        .method("Move_Chair_to_Bed", &Self::Move_Chair_to_Bed)
        .method("Move_Bed_to_Chair", &Self::Move_Bed_to_Chair)
        .method("Dr_Standing", &Self::Dr_Standing)
        .method("Dr_Sitting", &Self::Dr_Sitting);
}

void Hospital_Dr_movement::start() {
    Sitting_pos = object().position();
    if (engine::Object* mark = Standing_Dr.get()) Standing_pos = mark->position();
}

void Hospital_Dr_movement::update() {
    // The step runs only while the flag is up, because && stops at a lowered flag.
    if (move_chair_to_bed && step_toward(Standing_pos)) {
        move_chair_to_bed = false;
        Dr_Standing();
        if (Dr_Room_no == BRAIN_CHAIR_ROOM) brain_chair(true);
    }
    if (move_bed_to_chair && step_toward(Sitting_pos)) {
        move_bed_to_chair = false;
        Dr_Sitting();
        if (Dr_Room_no == BRAIN_CHAIR_ROOM) brain_chair(false);
    }
}

void Hospital_Dr_movement::Move_Chair_to_Bed() { pose(WALK_STATE, 1.0f); }

void Hospital_Dr_movement::Move_Bed_to_Chair() {
    // Without this, update() would step him toward the bed and back toward the chair in the same
    // frame.
    move_chair_to_bed = false;
    pose(WALK_STATE, -1.0f);
}

void Hospital_Dr_movement::Dr_Standing() { pose(STANDING_STATE, -1.0f); }

void Hospital_Dr_movement::Dr_Sitting() {
    object().set_local_scale({-1.0f, 1.0f, 1.0f});
    Hospital_Dr_Animation::play_breathing(object().get_component<engine::Animator>(), world().random());
}

bool Hospital_Dr_movement::step_toward(engine::Vec3 target) {
    // Scaling by frame time keeps the speed even: a 0.02 s frame allows 2.0 * 0.02 = 0.04 units.
    const float max_step = WALK_SPEED * static_cast<float>(world().time().delta);
    const engine::Vec3 next = engine::move_towards(object().position(), target, max_step);
    object().set_position(next);
    // Measured after the move, so he may stop just under 0.05 short; he is not snapped onto the
    // target.
    return engine::distance(next, target) < ARRIVAL_DISTANCE;
}

void Hospital_Dr_movement::pose(const char* state, float facing) {
    object().set_local_scale({facing, 1.0f, 1.0f});
    if (auto* animator = object().get_component<engine::Animator>()) animator->play(state);
}

void Hospital_Dr_movement::brain_chair(bool down) {
    engine::Object* chair = world().find(BRAIN_CHAIR);
    auto* component = chair ? chair->get_component<Hospital_Brain_chair>() : nullptr;
    // A missing chair object or component skips the chair and leaves the walk unaffected.
    if (!component) return;
    if (down) component->Brain_chair_Activate();
    else component->Brain_chair_DeActivate();
}

WS_REGISTER_COMPONENT(Hospital_Dr_movement)

}  // namespace game
