/*
 * Chooses a patient's picture from the heading of a step and strikes it on the patient's record.
 * patient_walk_pose picks between the room bands and the hall quadrants, and apply_pose turns the
 * result into a direct call. An empty choice means no call is made, so the caller must test it
 * before striking a pose. Nothing is remembered between steps.
 */
#include "visits/walk_poses.h"

#include "level/hospital2_customer.h"
#include "level/patient_record.h"

namespace game {

std::optional<int> heading_quadrant(float h) {
    if (h > 0 && h < 90) return 0;
    if (h > 90 && h < 180) return 1;
    if (h > 180 && h < 270) return 2;
    if (h > 270 && h < 360) return 3;
    return std::nullopt;
}

const char* pose_operation(PatientPose pose) {
    switch (pose) {
    case PatientPose::LeftSide2D: return "LeftSide2D_anim";
    case PatientPose::Front2D: return "Front2D_anim";
    case PatientPose::RightSide2D: return "RightSide2D_anim";
    case PatientPose::Back2D: return "Back2D_anim";
    case PatientPose::ImgTo1Rotate: return "change_img_to_1_rotate";
    case PatientPose::ImgTo1: return "change_img_to_1";
    case PatientPose::ImgTo2Rotate: return "change_img_to_2_rotate";
    case PatientPose::ImgTo2: return "change_img_to_2";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

void apply_pose(PatientRecord& r, PatientPose pose) {
    switch (pose) {
    case PatientPose::ImgTo1Rotate: r.change_img_to_1_rotate(); return;
    case PatientPose::ImgTo1: r.change_img_to_1(); return;
    case PatientPose::ImgTo2Rotate: r.change_img_to_2_rotate(); return;
    case PatientPose::ImgTo2: r.change_img_to_2(); return;
    case PatientPose::LeftSide2D:
    case PatientPose::Front2D:
    case PatientPose::RightSide2D:
    case PatientPose::Back2D: return;
    }
}

void apply_pose(Hospital2_customer& r, PatientPose pose) {
    switch (pose) {
    case PatientPose::LeftSide2D: r.LeftSide2D_anim(); return;
    case PatientPose::Front2D: r.Front2D_anim(); return;
    case PatientPose::RightSide2D: r.RightSide2D_anim(); return;
    case PatientPose::Back2D: r.Back2D_anim(); return;
    // The cast selects the base overload for the image poses; without it this overload would call
    // itself without end.
    default: apply_pose(static_cast<PatientRecord&>(r), pose); return;
    }
}

// Unlike the quadrants, these bands leave no gaps from 0 to 360: a heading of exactly 90 gives the
// front view here but no pose in the hall.
std::optional<PatientPose> interior_pose(float h) {
    if (h >= 0 && h < 60) return PatientPose::LeftSide2D;
    if (h >= 60 && h < 130) return PatientPose::Front2D;
    if (h >= 130 && h <= 240) return PatientPose::RightSide2D;
    if (h > 240 && h <= 310) return PatientPose::Back2D;
    if (h > 310 && h <= 360) return PatientPose::LeftSide2D;
    return std::nullopt;
}

std::optional<PatientPose> patient_walk_pose(float heading, bool second_hospital, bool is_interior,
                                             float time_scale) {
    // Tested before the time scale, so room poses keep changing at any game speed.
    if (second_hospital && is_interior) return interior_pose(heading);
    if (second_hospital && time_scale != 1.0f) return std::nullopt;
    // Indexed by quadrant, so the order matters: heading 45 is quadrant 0 and gives ImgTo1Rotate.
    static constexpr PatientPose HALL[4] = {PatientPose::ImgTo1Rotate, PatientPose::ImgTo1,
                                            PatientPose::ImgTo2Rotate, PatientPose::ImgTo2};
    if (auto q = heading_quadrant(heading)) return HALL[*q];
    return std::nullopt;
}

}  // namespace game
