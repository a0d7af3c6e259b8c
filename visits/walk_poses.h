// Walking poses by heading: which picture a walker shows for the heading of its last step
// (see heading_degrees: the angle points back along the motion, so walking down the screen is
// near 90 and gives the front view).
//
// The hall quadrants are shared by every hall walker; each maps them to its own pose
// operations. The patient's full choice (hall and second-hospital room interior) is here too.
#pragma once

#include <optional>

namespace game {

class PatientRecord;
class Hospital2_customer;

// Open quadrant of a heading: 0 for 0 < h < 90, 1 for 90 < h < 180, 2 for 180 < h < 270,
// 3 for 270 < h < 360. Exactly 0, 90, 180 or 270 (or anything outside) has none, and the
// walker keeps the pose it had.
std::optional<int> heading_quadrant(float heading);

// The nurse's walking pose for a heading, on her play-state record (either hospital's): its
// four pose operations by quadrant, called directly since she strikes one every walking frame.
template <class PlayState>
void nurse_walk_pose(PlayState* ps, float heading) {
    const std::optional<int> q = heading_quadrant(heading);
    if (!ps || !q) return;
    switch (*q) {
    case 0: ps->change_img_to_1(); break;
    case 1: ps->change_img_to_1_rotate(); break;
    case 2: ps->change_img_to_2(); break;
    default: ps->change_img_to_2_rotate(); break;
    }
}

// The patient record's pose operations, by their effect.
enum class PatientPose {
    LeftSide2D,    // `LeftSide2D_anim`
    Front2D,       // `Front2D_anim`
    RightSide2D,   // `RightSide2D_anim`
    Back2D,        // `Back2D_anim`
    ImgTo1Rotate,  // `change_img_to_1_rotate`
    ImgTo1,        // `change_img_to_1`
    ImgTo2Rotate,  // `change_img_to_2_rotate`
    ImgTo2,        // `change_img_to_2`
};

// The name of the patient record's operation for a pose.
const char* pose_operation(PatientPose pose);

// Strikes a pose: the record's operation that pose_operation names, called directly rather than
// looked up by name, since walkers strike one every frame. The first hospital's record has no
// interior poses: those do nothing there, as a call by name that nobody answers.
void apply_pose(PatientRecord& record, PatientPose pose);
void apply_pose(Hospital2_customer& record, PatientPose pose);

// Room-interior bands (second hospital): [0, 60) left side, [60, 130) front, [130, 240] right
// side, (240, 310] back, (310, 360] left side; none outside [0, 360].
std::optional<PatientPose> interior_pose(float heading);

// A patient's pose for the heading of a step. Inside an open room interior of the second
// hospital (`is_interior`) the interior bands apply; otherwise the hall quadrants
// (change_img_to_1_rotate, change_img_to_1, change_img_to_2_rotate, change_img_to_2), which the
// second hospital applies only while the time scale is exactly 1. Empty: keep the pose.
std::optional<PatientPose> patient_walk_pose(float heading, bool second_hospital, bool is_interior,
                                             float time_scale);

}  // namespace game
