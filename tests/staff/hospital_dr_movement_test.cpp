// The first hospital's room doctors: from the chair to the bed and back at 2 units a second,
// standing at the bed, sitting down breathing with a freshly drawn clip, and in room 18 the
// brain chair going down and up with him.
#include "staff/hospital_dr_movement.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "staff/hospital_dr_animation.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

class HospitalDrMovementTest : public SceneFixture {
protected:
    // The look in the path must match the level passed to room_json in load: 1 for room 16 and 2
    // for room 18. Otherwise the lookups find no figure.
    static constexpr const char* DOCTOR16 = "rooms/room16/upgrade1/Doctor";
    static constexpr const char* DOCTOR18 = "rooms/room18/upgrade2/Doctor";
    static constexpr const char* CHAIR = "rooms/room18/Brain_chair";

    // Both doctors sit at x = 0 of their room; their standing places are 1 unit to the right.
    // `breaths` scripts the random draws, the seated figures' first ones included.
    void load(std::initializer_list<double> breaths = {0.0, 0.0}) {
        engine::Json chair_states = engine::Json::array();
        for (const char* s : {"idle", "brainchair_down", "brainchair_up"}) chair_states.push_back({{"name", s}, {"length", 1}});
        engine::Json objects = {
            {{"name", "rooms"},
             {"children",
              {room_json(16, 1, 0), room_json(18, 2, 10)}}},
        };
        // Index 1 is room 18 because it is listed second above. Swapping the rooms there would put
        // the brain chair in the wrong one.
        objects[0]["children"][1]["children"].push_back(
            {{"name", "Brain_chair"},
             {"components",
              {{{"type", "Animator"}, {"default_state", "idle"}, {"states", chair_states}},
               {{"type", "Hospital_Brain_chair"}}}}});
        load_json_scene(*world, {{"objects", objects}}, "room-doctors");
        // Scripted after the scene is loaded but before its first step, in which the seated
        // figures draw their clips. With two doctors the first two values are used up there, and
        // later ones serve the returns to the chair.
        world->random().script(breaths);
        step();
    }

    engine::Object& figure(const char* path) { return *world->find(path); }
    Hospital_Dr_movement& doctor(const char* path) { return *figure(path).get_component<Hospital_Dr_movement>(); }
    std::string state(const char* path) { return figure(path).get_component<engine::Animator>()->current_state(); }
    // The sign of the x scale shows the direction: 1 toward the bed, -1 on the way back, at the
    // bed and in the chair.
    float facing(const char* path) { return figure(path).local_scale().x; }
    engine::Animator& chair() { return *world->find(CHAIR)->get_component<engine::Animator>(); }

    // What the patient's visit does when the patient settles in the room, and when it leaves.
    void patient_settles(const char* path) {
        // The flag marks the walk as under way and the call starts it, so a test needs both. The
        // flag falls when he arrives, or when he is turned back.
        doctor(path).move_chair_to_bed = true;
        doctor(path).Move_Chair_to_Bed();
    }
    void patient_leaves(const char* path) {
        doctor(path).move_bed_to_chair = true;
        doctor(path).Move_Bed_to_Chair();
    }

private:
    // Builds one room at the given x. The standing place is a child at local x = 1, so for room 18
    // at x = 10 it lies at 11 in the world, while the doctor's own place is 10.
    static engine::Json room_json(int room, int level, float x) {
        const std::string look = "upgrade" + std::to_string(level);
        const std::string path = "rooms/room" + std::to_string(room) + "/" + look;
        engine::Json states = engine::Json::array();
        for (const char* s : {"Drwalk", "Dr.standing", "breath_Animation_0", "breath_Animation_1", "breath_Animation_2"})
            states.push_back({{"name", s}, {"length", 1}, {"loop", true}});
        return {{"name", "room" + std::to_string(room)},
                {"position", {x, 0, 0}},
                {"children",
                 {{{"name", look},
                   {"children",
                    {{{"name", "stand"}, {"position", {1, 0, 0}}},
                     {{"name", "Doctor"},
                      {"components",
                       {{{"type", "Animator"}, {"default_state", "breath_Animation_0"}, {"states", states}},
                        {{"type", "Hospital_Dr_Animation"}},
                        {{"type", "Hospital_Dr_movement"}, {"Standing_Dr", path + "/stand"}, {"Dr_Room_no", room}}}}}}}}}}};
    }
};

TEST_F(HospitalDrMovementTest, TheDoctorWalksToTheBedAtTwoUnitsASecondAndStandsThere) {
    load();
    // Both places are taken in world coordinates, so they include the room's own offset of 10.
    EXPECT_EQ(doctor(DOCTOR18).Sitting_pos, (engine::Vec3{10, 0, 0}));
    EXPECT_EQ(doctor(DOCTOR18).Standing_pos, (engine::Vec3{11, 0, 0}));

    patient_settles(DOCTOR18);
    EXPECT_EQ(state(DOCTOR18), "Drwalk");
    EXPECT_EQ(facing(DOCTOR18), 1.0f);
    // 0.25 s at 2 units a second is 0.5 units, half of the way from 10 to 11.
    run(0.25);
    EXPECT_NEAR(figure(DOCTOR18).position().x, 10.5f, 0.02f);
    EXPECT_TRUE(doctor(DOCTOR18).move_chair_to_bed);
    // The chair's animator stays off until he has reached the bed, so the chair can't go down
    // while he is still walking.
    EXPECT_FALSE(chair().enabled());

    // 0.55 s in total would cover 1.1 units, just over the distance of 1, so he has arrived. The
    // position is compared loosely because the stop depends on the frame in which he gets there.
    run(0.3);
    EXPECT_FALSE(doctor(DOCTOR18).move_chair_to_bed);
    EXPECT_NEAR(figure(DOCTOR18).position().x, 11.0f, 0.05f);
    EXPECT_EQ(state(DOCTOR18), "Dr.standing");
    EXPECT_EQ(facing(DOCTOR18), -1.0f);
    EXPECT_TRUE(chair().enabled());
    EXPECT_EQ(chair().current_state(), "brainchair_down");
}

TEST_F(HospitalDrMovementTest, WhenThePatientLeavesHeWalksBackAndSitsDownBreathingAgain) {
    // The third value is for his return: 0.9 of three clips is 2.7, cut to 2, hence
    // breath_Animation_2.
    load({0.0, 0.0, 0.9});
    patient_settles(DOCTOR18);
    // The walk takes 0.5 s, so 0.6 s brings him to the bed before the patient leaves.
    run(0.6);
    patient_leaves(DOCTOR18);
    EXPECT_EQ(state(DOCTOR18), "Drwalk");
    EXPECT_EQ(facing(DOCTOR18), -1.0f);
    run(0.6);
    EXPECT_FALSE(doctor(DOCTOR18).move_bed_to_chair);
    EXPECT_NEAR(figure(DOCTOR18).position().x, 10.0f, 0.05f);
    EXPECT_EQ(state(DOCTOR18), "breath_Animation_2");
    EXPECT_EQ(facing(DOCTOR18), -1.0f);
    EXPECT_EQ(chair().current_state(), "brainchair_up");
}

TEST_F(HospitalDrMovementTest, APatientWhoLeavesBeforeHeReachedTheBedTurnsHimBackAtOnce) {
    load();
    patient_settles(DOCTOR16);
    // After 0.2 s he has gone about 0.4 of the 1 unit, so he is turned back well short of the bed.
    run(0.2);
    const float turned_at = figure(DOCTOR16).position().x;
    patient_leaves(DOCTOR16);
    // The old flag has to fall at once; with both flags up, the two walks would pull him in
    // opposite directions.
    EXPECT_FALSE(doctor(DOCTOR16).move_chair_to_bed);
    bool stood = false;
    for (int i = 0; i < 60; ++i) {
        step();
        // Checked after each step, since a short moment of standing would be missed by a look at
        // the end alone.
        stood = stood || state(DOCTOR16) == "Dr.standing";
        EXPECT_LE(figure(DOCTOR16).position().x, turned_at + 1e-4f) << "he never goes on toward the bed";
    }
    EXPECT_FALSE(stood);
    EXPECT_NEAR(figure(DOCTOR16).position().x, 0.0f, 0.05f);
    // Accepts any breathing clip: rfind with position 0 tests for the prefix. The default script
    // has no third value for this return, so the number is left open.
    EXPECT_EQ(state(DOCTOR16).rfind("breath_Animation_", 0), 0u);
}

TEST_F(HospitalDrMovementTest, EachReturnToTheChairDrawsItsBreathingClipAnew) {
    // The two seated figures draw first, then each return of room 16's doctor.
    load({0.0, 0.0, 0.5, 0.9, 0.1});
    // The draws left after the seated figures are 0.5, 0.9 and 0.1. Times three and cut down they
    // give 1, 2 and 0, so each return must use a new draw and not repeat the last clip.
    for (const char* expected : {"breath_Animation_1", "breath_Animation_2", "breath_Animation_0"}) {
        patient_settles(DOCTOR16);
        run(0.6);
        patient_leaves(DOCTOR16);
        run(0.6);
        EXPECT_EQ(state(DOCTOR16), expected);
    }
}

TEST_F(HospitalDrMovementTest, OnlyTheDoctorOfRoom18MovesTheBrainChair) {
    load();
    patient_settles(DOCTOR16);
    run(0.6);
    EXPECT_EQ(state(DOCTOR16), "Dr.standing");
    patient_leaves(DOCTOR16);
    run(0.6);
    // He has gone to the bed and back in room 16, yet the chair's animator was never switched on
    // and still shows its first state.
    EXPECT_FALSE(chair().enabled());
    EXPECT_EQ(chair().current_state(), "idle");
}

TEST_F(HospitalDrMovementTest, HeStandsStillWhileTheGameIsPaused) {
    load();
    patient_settles(DOCTOR16);
    world->time().time_scale = 0;
    // At normal speed one second would cover 2 units, twice the distance, so any movement that
    // ignores the time scale would show.
    run(1);
    EXPECT_EQ(figure(DOCTOR16).position().x, 0.0f);
    // The walk is kept and not cancelled, which is why he finishes it after the time scale returns
    // to 1 without a new call.
    EXPECT_TRUE(doctor(DOCTOR16).move_chair_to_bed);
    world->time().time_scale = 1;
    run(0.6);
    EXPECT_EQ(state(DOCTOR16), "Dr.standing");
}

TEST_F(HospitalDrMovementTest, ASeatedFigureStartsWithARandomBreathingClip) {
    struct Case {
        double draw;
        const char* clip;
    };
    // The draw is split into three equal parts: 0.4 times 3 is 1.2, giving clip 1, and 0.99 gives
    // 2.97, which is still clip 2 and stays within the three clips.
    for (const Case c : {Case{0.0, "breath_Animation_0"}, Case{0.4, "breath_Animation_1"}, Case{0.99, "breath_Animation_2"}}) {
        SCOPED_TRACE(c.clip);
        fresh_world();
        // Both doctors get the same value, so the result does not depend on which of them draws
        // first.
        load({c.draw, c.draw});
        EXPECT_EQ(state(DOCTOR16), c.clip);
        EXPECT_EQ(state(DOCTOR18), c.clip);
    }
}

}  // namespace
}  // namespace game::testing
