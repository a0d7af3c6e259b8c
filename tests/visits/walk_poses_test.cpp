// Heading of a step and the poses it picks, at the edges of every band.
#include <gtest/gtest.h>

#include <cmath>

#include "visits/walk_geometry.h"
#include "visits/walk_poses.h"

using game::PatientPose;

namespace {

struct StepCase {
    const char* name;
    engine::Vec3 step;  // after - before
    float heading;
};

TEST(WalkHeading, PointsBackAlongTheStepInDegreesFromZeroUpToButNotIncluding360) {
    const StepCase cases[] = {
        {"left", {-1, 0, 0}, 0},
        {"down", {0, -1, 0}, 90},
        {"right", {1, 0, 0}, 180},
        {"up", {0, 1, 0}, 270},
        {"down-left", {-1, -1, 0}, 45},
        {"down-right", {1, -1, 0}, 135},
        {"up-right", {1, 1, 0}, 225},
        {"up-left", {-1, 1, 0}, 315},
        {"no step", {0, 0, 0}, 0},
        {"a depth-only step", {0, 0, 2}, 0},
        {"tiny upward drift to the left", {-1, 1e-7f, 0}, 0},
    };
    const engine::Vec3 before{0, 0, 0};  // at the origin, so the tiny drift survives rounding
    for (const auto& c : cases) {
        const float h = game::heading_degrees(before, before + c.step);
        EXPECT_GE(h, 0.0f) << c.name;
        EXPECT_LT(h, 360.0f) << c.name;
        // The tiny drift lands just below 360 or on 0; both read as "left" and neither as 360.
        if (std::string(c.name).starts_with("tiny"))
            EXPECT_TRUE(h < 1e-3f || h > 359.99f) << c.name << " gave " << h;
        else
            EXPECT_NEAR(h, c.heading, 1e-3f) << c.name;
    }
    // Straight steps are exact, so the pose tables can tell an edge from its neighbours.
    EXPECT_EQ(game::heading_degrees({0, 0, 0}, {0, -0.3f, 0}), 90.0f);
    EXPECT_EQ(game::heading_degrees({0, 0, 0}, {0.3f, 0, 0}), 180.0f);
    EXPECT_EQ(game::heading_degrees({0, 0, 0}, {0, 0.3f, 0}), 270.0f);
    EXPECT_EQ(game::heading_degrees({0, 0, 0}, {-0.3f, -0.0f, 0}), 0.0f);
}

struct PoseCase {
    float heading;
    bool second_hospital;
    bool is_interior;
    float time_scale;
    std::optional<PatientPose> pose;
};

TEST(PatientPoses, HallQuadrantsAndInteriorBandsAtTheirEdges) {
    using enum PatientPose;
    const std::optional<PatientPose> KEEP;
    const PoseCase cases[] = {
        // Hall, second hospital at time scale 1: open quadrants; the four edges keep the pose.
        {0, true, false, 1, KEEP},
        {0.01f, true, false, 1, ImgTo1Rotate},
        {89.99f, true, false, 1, ImgTo1Rotate},
        {90, true, false, 1, KEEP},
        {90.01f, true, false, 1, ImgTo1},
        {179.99f, true, false, 1, ImgTo1},
        {180, true, false, 1, KEEP},
        {180.01f, true, false, 1, ImgTo2Rotate},
        {269.99f, true, false, 1, ImgTo2Rotate},
        {270, true, false, 1, KEEP},
        {270.01f, true, false, 1, ImgTo2},
        {359.99f, true, false, 1, ImgTo2},
        // The second hospital's hall poses only while the time scale is exactly 1.
        {45, true, false, 0, KEEP},
        {45, true, false, 0.5f, KEEP},
        {45, true, false, 2, KEEP},
        // The first hospital's hall poses at any time scale; it has no interior table.
        {45, false, false, 0, ImgTo1Rotate},
        {135, false, false, 1, ImgTo1},
        {225, false, true, 1, ImgTo2Rotate},
        {315, false, true, 0.5f, ImgTo2},
        {270, false, false, 1, KEEP},
        // Interior of the second hospital, whatever the time scale.
        {0, true, true, 1, LeftSide2D},
        {59.99f, true, true, 1, LeftSide2D},
        {60, true, true, 1, Front2D},
        {129.99f, true, true, 1, Front2D},
        {130, true, true, 1, RightSide2D},
        {240, true, true, 1, RightSide2D},
        {240.01f, true, true, 1, Back2D},
        {310, true, true, 1, Back2D},
        {310.01f, true, true, 1, LeftSide2D},
        {360, true, true, 1, LeftSide2D},
        {0, true, true, 0, LeftSide2D},
        {200, true, true, 0.5f, RightSide2D},
        {-1, true, true, 1, KEEP},
    };
    for (const auto& c : cases) {
        const auto got = game::patient_walk_pose(c.heading, c.second_hospital, c.is_interior, c.time_scale);
        EXPECT_EQ(got, c.pose) << "heading " << c.heading << (c.second_hospital ? " second" : " first")
                               << (c.is_interior ? " interior" : " hall") << " scale " << c.time_scale;
    }
}

TEST(PatientPoses, EachPoseNamesTheRecordOperation) {
    EXPECT_STREQ(game::pose_operation(PatientPose::LeftSide2D), "LeftSide2D_anim");
    EXPECT_STREQ(game::pose_operation(PatientPose::Front2D), "Front2D_anim");
    EXPECT_STREQ(game::pose_operation(PatientPose::RightSide2D), "RightSide2D_anim");
    EXPECT_STREQ(game::pose_operation(PatientPose::Back2D), "Back2D_anim");
    EXPECT_STREQ(game::pose_operation(PatientPose::ImgTo1Rotate), "change_img_to_1_rotate");
    EXPECT_STREQ(game::pose_operation(PatientPose::ImgTo1), "change_img_to_1");
    EXPECT_STREQ(game::pose_operation(PatientPose::ImgTo2Rotate), "change_img_to_2_rotate");
    EXPECT_STREQ(game::pose_operation(PatientPose::ImgTo2), "change_img_to_2");
}

TEST(WalkHeading, QuadrantsAreOpenAtBothEnds) {
    const std::pair<float, std::optional<int>> cases[] = {
        {0, std::nullopt}, {1, 0}, {90, std::nullopt}, {91, 1}, {180, std::nullopt},
        {181, 2}, {270, std::nullopt}, {271, 3}, {359.5f, 3}, {360, std::nullopt}, {-5, std::nullopt},
    };
    for (const auto& [h, q] : cases) EXPECT_EQ(game::heading_quadrant(h), q) << h;
}

}  // namespace
