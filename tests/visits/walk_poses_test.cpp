// Heading of a step and the poses it picks, at the edges of every band.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

#include "engine/animator.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital_customer.h"
#include "visits/walk_geometry.h"
#include "visits/walk_poses.h"

using game::PatientPose;

namespace {

// The expected heading is the angle of before minus after, counted from the positive x axis. A
// step down of {0, -1} turns into {0, 1}, which is 90 degrees, and a step up-left of {-1, 1} turns
// into {1, -1}, which is 315.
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
        // The upper limit needs its own check because of float rounding. The tiny drift has an
        // angle of about -0.0000057 degrees, and floats near 360 lie about 0.00003 apart, so
        // simply adding 360 would give exactly 360.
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
    // A negative zero in y must not tip a step straight to the left over to the far end of the
    // circle.
    EXPECT_EQ(game::heading_degrees({0, 0, 0}, {-0.3f, -0.0f, 0}), 0.0f);
}

// One call of the pose choice and its result; an empty pose means that none is picked and the
// walker keeps the one it has.
struct PoseCase {
    float heading;
    bool second_hospital;
    bool is_interior;
    float time_scale;
    std::optional<PatientPose> pose;
};

// In the hall an edge belongs to neither neighbour, while indoors each edge belongs to one band:
// 60 and 130 open the band above them, 240 and 310 close the band below them. The left-facing band
// wraps round zero, so it takes 0 up to 60 and also everything above 310 up to and including 360.
// A heading below 0 picks nothing.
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
        // The choice is a plain function of these four values, so the table needs no world or
        // patient.
        const auto got = game::patient_walk_pose(c.heading, c.second_hospital, c.is_interior, c.time_scale);
        EXPECT_EQ(got, c.pose) << "heading " << c.heading << (c.second_hospital ? " second" : " first")
                               << (c.is_interior ? " interior" : " hall") << " scale " << c.time_scale;
    }
}

// These texts are the message names sent to the patient object, so renaming an operation on a
// record means changing its text too. The comparison is by characters, not by pointer.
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

// A patient with the pictures the walking poses change, built in code, and what a player could
// see of them after a pose.
template <class Record>
struct PosedPatient {
    // Builds the same starting look each time, so two patients made by it can be compared
    // directly. The start values are chosen to stand out: both animators play "before", the bubble
    // item is 3 wide and the patient is scaled to 0.5, so a new state, a mirrored patient or a
    // resized bubble shows up in the look.
    explicit PosedPatient(engine::World& world) {
        engine::Object* patient = world.create_object("cust");
        img = world.create_object("img", patient);
        img->add_component<engine::Animator>()->play("before");
        eye = world.create_object("eye", img);
        item = world.create_object("request_item", world.create_object("resuest_bar", patient));
        item->set_local_scale({3, 1, 1});
        walk = world.create_object("2D", patient);
        walk->add_component<engine::Animator>()->play("before");
        patient->set_local_scale({0.5f, 0.5f, 0.5f});
        record = patient->add_component<Record>();
        record->img_go = img->ref();
        record->request_item = item->ref();
        // Only the second hospital's record gets a walking figure. As the condition depends on the
        // template type, the branch is dropped for the other record, which therefore needs no such
        // field.
        if constexpr (std::is_same_v<Record, game::Hospital2_customer>) record->walk2D = walk->ref();
    }
    // Flattens the state into one text, so a single comparison covers everything and a failure
    // prints both looks. Scales are written with six decimals, so smaller differences go
    // unnoticed. A picture counted here must be added to the text, or a pose that changes it
    // wrongly will still pass.
    std::string look() const {
        const engine::Object& p = record->object();
        return img->get_component<engine::Animator>()->current_state() + " " +
               walk->get_component<engine::Animator>()->current_state() + " eye " + std::to_string(eye->active_self()) +
               " scale " + std::to_string(p.local_scale().x) + " " + std::to_string(p.local_scale().y) + " bubble " +
               std::to_string(item->local_scale().x);
    }
    // Plain pointers to objects of the world given to the constructor; use them only while that
    // world lives.
    engine::Object* img = nullptr;
    engine::Object* eye = nullptr;
    engine::Object* item = nullptr;
    engine::Object* walk = nullptr;
    Record* record = nullptr;
};

// Empty fixture that carries the record type, so the test below runs once for each hospital's
// record.
template <class Record>
class StruckPose : public ::testing::Test {};
using Records = ::testing::Types<game::Hospital2_customer, game::Hospital_customer>;
TYPED_TEST_SUITE(StruckPose, Records);

// Walkers strike their pose by a direct call; it must look as the operation called by its name.
TYPED_TEST(StruckPose, LooksAsTheOperationCalledByItsName) {
    engine::set_log_to_stderr(false);
    for (PatientPose pose : {PatientPose::LeftSide2D, PatientPose::Front2D, PatientPose::RightSide2D,
                             PatientPose::Back2D, PatientPose::ImgTo1Rotate, PatientPose::ImgTo1,
                             PatientPose::ImgTo2Rotate, PatientPose::ImgTo2}) {
        SCOPED_TRACE(game::pose_operation(pose));
        // A new world for each pose keeps the changes of one pose out of the next.
        engine::World world;
        PosedPatient<TypeParam> by_name(world), direct(world);
        // Taken before either patient is posed; it serves for both, since they are built alike.
        const std::string before = direct.look();
        by_name.record->object().send_message(game::pose_operation(pose));
        game::apply_pose(*direct.record, pose);
        EXPECT_EQ(direct.look(), by_name.look());
        // The comparison relies on the order of the enum: the four interior poses must be declared
        // before ImgTo1Rotate and the other hall poses after it. The first hospital's record has
        // only the hall poses.
        const bool has_pose = std::is_same_v<TypeParam, game::Hospital2_customer> || pose >= PatientPose::ImgTo1Rotate;
        // Equal looks alone would also pass if neither call did anything. This demands a visible
        // change where the record has the pose, and none where it lacks it, as with Front2D on the
        // first hospital's record.
        EXPECT_EQ(direct.look() != before, has_pose) << direct.look();
    }
}

// Quadrants 0 to 3 follow the order of the hall poses: 1 degree lies in quadrant 0 and 271 in
// quadrant 3. Every multiple of 90 gives no quadrant, and 360 is not wrapped to 0 but is empty as
// well, like the negative heading.
TEST(WalkHeading, QuadrantsAreOpenAtBothEnds) {
    const std::pair<float, std::optional<int>> cases[] = {
        {0, std::nullopt}, {1, 0}, {90, std::nullopt}, {91, 1}, {180, std::nullopt},
        {181, 2}, {270, std::nullopt}, {271, 3}, {359.5f, 3}, {360, std::nullopt}, {-5, std::nullopt},
    };
    for (const auto& [h, q] : cases) EXPECT_EQ(game::heading_quadrant(h), q) << h;
}

}  // namespace
