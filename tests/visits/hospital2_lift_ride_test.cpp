// Riding the lifts between the hall's floors: the cabin points put into a route once, the
// patient out of sight between the cabins and held on arrival, doors opened on both floors,
// routes that only pass a lift point, and the door panels' own opening and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "hospital2_leaving_scene.h"
#include "visits/hospital_lift_anim.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Sends patients along named route points and watches them frame by frame. rider() makes the
// patient, walk() gives it a new route and starts it, and ride() steps the world until
// currentWaypoint is -1 and sums up what was seen. The call-backs that the scene put on the lift
// points do the rest during those steps, so a test compares the route, the door counts and the
// patient's visibility afterwards.
class Hospital2LiftRide : public Hospital2LeavingScene {
protected:
    engine::Object* rider(const std::string& name) {
        engine::Object* p = spawn(name);
        step(2);
        walker(p)->check_wait_on_enter = false;
        return p;
    }
    // Sends `p` along the named points from the first, where it is placed.
    void walk(engine::Object* p, const Names& route) {
        // A new list each time, because holders keep the route by shared pointer: points appended
        // to the old one would also reach whoever else holds it.
        holder(p)->waypoints = std::make_shared<Route>();
        for (const std::string& n : route) PatientRoutes::append(*world, *holder(p)->waypoints, n);
        // Position and target are both put on the first point before moving(), so the walk begins
        // there and not wherever the patient was spawned.
        p->set_position(point_position(route.front()));
        walker(p)->targetPosition = point_position(route.front());
        holder(p)->moving();
    }
    static long count(const Names& names, const std::string& n) { return std::count(names.begin(), names.end(), n); }

    // What one ride looked like, frame by frame.
    struct Ride {
        int hidden_frames = 0;
        int held_frames = 0;
        bool hidden_off_the_cabins = false;  // out of sight while not between the cabins
    };
    // Steps until the walk is over or 600 frames have passed. A patient that gets stuck therefore
    // ends the loop without an error, and it is the caller's check of the final position that
    // fails.
    Ride ride(engine::Object* p, const std::string& first_cabin, const std::string& second_cabin) {
        Ride r;
        for (int i = 0; i < 600 && walker(p)->currentWaypoint != -1; ++i) {
            step();
            // Read again after each step, since the route grows by the two cabin points while the
            // patient is under way.
            const Names names = route_names(p);
            const int at = walker(p)->currentWaypoint;
            // The index is -1 after the step that ends the walk, so it is checked against the list
            // before a name is looked up.
            const std::string heading_to = at >= 0 && at < static_cast<int>(names.size()) ? names[at] : "";
            // Between the cabins means heading for the second one, or held on arrival there. For
            // the left lift going up that is "way 1_bbb" as the next point, or suspended being
            // set.
            const bool between = heading_to == second_cabin || walker(p)->suspended;
            if (!shown(p, "img")) {
                ++r.hidden_frames;
                // Being hidden with the first cabin still ahead is let pass as well. The flag is
                // set only when a hidden, unheld patient has some other point ahead, such as "way
                // 2_1" after the pause.
                if (!between && heading_to != first_cabin) r.hidden_off_the_cabins = true;
            }
            if (walker(p)->suspended) ++r.held_frames;
        }
        return r;
    }
};

TEST_F(Hospital2LiftRide, ARideUpOrDownGainsTheCabinsOnceHidesThePatientAndHoldsItOnArrival) {
    struct Case {
        Names route;
        Names expected;
        const char* leave_door;
        const char* reach_door;
    };
    // Both lifts, each in both directions. The cabins are expected between the two lift points in
    // the order of travel: aaa before bbb going up, bbb before aaa coming down. Elements 2 and 3
    // of each expected route are thus the first and second cabin handed to ride().
    const Case cases[] = {
        {{"way 4", "way 1_1", "way 2_1", "way 11"},
         {"way 4", "way 1_1", "way 1_aaa", "way 1_bbb", "way 2_1", "way 11"}, "left_down1", "left_up1"},
        {{"way 11", "way 2_1", "way 1_1", "way 4"},
         {"way 11", "way 2_1", "way 1_bbb", "way 1_aaa", "way 1_1", "way 4"}, "left_up1", "left_down1"},
        {{"way 6", "way 1_2", "way 2_2", "way 13"},
         {"way 6", "way 1_2", "way 1_ccc", "way 1_ddd", "way 2_2", "way 13"}, "right_down", "right_up2"},
        {{"way 13", "way 2_2", "way 1_2", "way 6"},
         {"way 13", "way 2_2", "way 1_ddd", "way 1_ccc", "way 1_2", "way 6"}, "right_up2", "right_down"},
    };
    int n = 0;
    for (const Case& c : cases) {
        engine::Object* p = rider("cust" + std::to_string(++n));
        // The probes count over the whole test and the cases share doors, so only the difference
        // counts: the second ride uses the same left doors that the first one already opened.
        const int leave_before = door_openings(c.leave_door);
        const int reach_before = door_openings(c.reach_door);
        walk(p, c.route);
        const Ride r = ride(p, c.expected[2], c.expected[3]);
        EXPECT_EQ(route_names(p), c.expected) << n;
        EXPECT_EQ(door_openings(c.leave_door) - leave_before, 1) << n;
        EXPECT_EQ(door_openings(c.reach_door) - reach_before, 1) << n;
        // The patient is hidden during the hold too, so equal counts would mean that it was in
        // view while it travelled between the cabins. Only a strictly larger number shows that it
        // was hidden on the way.
        EXPECT_GT(r.hidden_frames, r.held_frames) << n << ": out of sight in the cabin";
        EXPECT_FALSE(r.hidden_off_the_cabins) << n;
        // The hold is counted in whole frames, so it may differ from the constant by about a
        // frame; one and a half frames allow for that and no more.
        EXPECT_NEAR(r.held_frames * FRAME, Hospital2_waymover::LIFT_EXIT_PAUSE, 1.5 * FRAME) << n;
        EXPECT_TRUE(shown(p, "img")) << n;
        EXPECT_LT(engine::distance(p->position(), point_position(c.route.back())), 0.01f) << n;
        world->destroy(p);
        step();
    }
}

TEST_F(Hospital2LiftRide, TheExitPauseRunsOnGameTimeAndThePatientStaysPutWhileTheGameIsPaused) {
    engine::Object* p = rider("cust1");
    walk(p, {"way 4", "way 1_1", "way 2_1", "way 11"});
    ASSERT_TRUE(run_until([&] { return walker(p)->suspended; }, 10));
    // With a scale of 0 the world still steps but game time stands still. A pause counted in
    // frames would run out during the 120 steps below.
    world->time().time_scale = 0.0f;
    const engine::Vec3 at = p->position();
    step(120);
    EXPECT_TRUE(walker(p)->suspended);
    EXPECT_FALSE(shown(p, "img"));
    EXPECT_EQ(p->position(), at);
    world->time().time_scale = 1.0f;
    // Only what was left of the pause may still pass once time runs again, hence the short limit.
    EXPECT_TRUE(run_until([&] { return !walker(p)->suspended; }, 0.25));
    EXPECT_TRUE(shown(p, "img"));
}

TEST_F(Hospital2LiftRide, ARouteThatOnlyPassesALiftPointGainsNothingAndOpensNoDoor) {
    // Each route holds one lift point, with no partner from the other floor next to it. "way 1_1"
    // followed by "way 3" is a walk past the lift, while "way 1_1" followed by "way 2_1" would be
    // a ride.
    const Names routes[] = {
        {"way 4", "way 1_1", "way 3"},
        {"way 11", "way 2_1", "way 12"},
        {"way 6", "way 1_2", "way 13"},
        {"way 13", "way 2_2", "way 11"},
    };
    int n = 0;
    for (const Names& route : routes) {
        engine::Object* p = rider("cust" + std::to_string(++n));
        int before = 0;
        // Summed over the doors of both lifts and both floors, so an opening at the wrong lift
        // would show as well.
        for (const char* d : {"left_down1", "left_up1", "right_down", "right_up2"}) before += door_openings(d);
        walk(p, route);
        int hidden = 0;
        for (int i = 0; i < 600 && walker(p)->currentWaypoint != -1; ++i) {
            step();
            if (!shown(p, "img")) ++hidden;
        }
        EXPECT_EQ(route_names(p), route) << n;
        int after = 0;
        for (const char* d : {"left_down1", "left_up1", "right_down", "right_up2"}) after += door_openings(d);
        EXPECT_EQ(after, before) << n;
        EXPECT_EQ(hidden, 0) << n;
        world->destroy(p);
        step();
    }
}

TEST_F(Hospital2LiftRide, ARouteWalkedAgainKeepsASinglePairOfCabins) {
    engine::Object* p = rider("cust1");
    walk(p, {"way 4", "way 1_1", "way 2_1", "way 11"});
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 10));
    const SharedRoute route = holder(p)->waypoints;
    // Set up by hand and not through walk(), which would build a new list. The second walk has to
    // run on the list that already holds the cabins from the first.
    p->set_position(point_position("way 4"));
    walker(p)->targetPosition = point_position("way 4");
    holder(p)->moving();
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1; }, 10));
    EXPECT_EQ(route_names(p), (Names{"way 4", "way 1_1", "way 1_aaa", "way 1_bbb", "way 2_1", "way 11"}));
}

TEST_F(Hospital2LiftRide, ACompanionOnItsPatientsRouteFindsTheCabinsInPlaceAndOpensTheLowerDoorsAgain) {
    engine::Object* p = at_desk("cust1", DISEASE, true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    const int lower_before = door_openings("left_down1");
    const int upper_before = door_openings("left_up1");
    assign_room(p, "room11");
    // Both must have arrived before the doors are counted, as the companion makes its own ride on
    // the same list and adds its own openings.
    ASSERT_TRUE(run_until([&] { return walker(p)->currentWaypoint == -1 && walker(c)->currentWaypoint == -1; }, 20));
    const Names names = route_names(p);
    // Two riders pass the lift point but the list is shared, so the second must find the cabins
    // there and not insert another pair.
    EXPECT_EQ(count(names, "way 1_aaa"), 1);
    EXPECT_EQ(count(names, "way 1_bbb"), 1);
    EXPECT_EQ(route_names(c), names) << "the same route list";
    EXPECT_EQ(door_openings("left_down1") - lower_before, 2) << "the patient's and the companion's";
    EXPECT_EQ(door_openings("left_up1") - upper_before, 2) << "each opens the doors it steps out of";
    EXPECT_TRUE(shown(c, "img"));
    EXPECT_LT(engine::distance(c->position(), point_position("way 111")), 0.01f);
}

// ---- the door panels ----

class LiftDoor : public ::testing::Test {
protected:
    static constexpr double FRAME = 1.0 / 60;
    void SetUp() override {
        engine::Object* o = world.create_object("l_r_side");
        sprite = o->add_component<engine::Sprite>();
        door = o->add_component<Hospital_lift_anim>();
        world.step(FRAME);
    }
    // True while any of the three door routines runs. All three are asked because an opening
    // passes from one to the next, and the door is at rest only when none is left.
    bool running() const {
        return door->is_routine_running("door_open") || door->is_routine_running("close_door") ||
               door->is_routine_running("door_close");
    }
    engine::World world;
    engine::Sprite* sprite = nullptr;
    Hospital_lift_anim* door = nullptr;
};

TEST_F(LiftDoor, ItOpensHoldsAndClosesAgainEndingAtExactlyOne) {
    EXPECT_EQ(door->fill_value, 1.0f);
    door->open_door();
    float lowest = 1;
    // A lone opening is over after step 50 (see the step-by-step test below), which is 50 / 60 =
    // 0.83 s. The limit of 600 frames only stops the loop for a door that never comes to rest.
    int frames = 0;
    double open_for = 0;
    for (; frames < 600 && running(); ++frames) {
        world.step(FRAME);
        lowest = std::min(lowest, sprite->fill_amount());
        // The sprite reads exactly 0 while the door is fully open, so an exact comparison picks
        // out the open frames.
        if (sprite->fill_amount() == 0.0f) open_for += FRAME;
    }
    EXPECT_FALSE(running());
    EXPECT_EQ(lowest, 0.0f) << "fully open on the way";
    EXPECT_GE(open_for, Hospital_lift_anim::HOLD_TIME);
    EXPECT_EQ(sprite->fill_amount(), 1.0f);
    // At least and not exactly 1: fill_value may step a little past the end, while the sprite's
    // fill must read 1 exactly.
    EXPECT_GE(door->fill_value, 1.0f);
    // Ten steps each way at one step per 0.02 s wait: well under a second in all.
    EXPECT_LT(frames * FRAME, 1.0);
}

TEST_F(LiftDoor, OverlappingOpeningsStillEndClosedAtExactlyOne) {
    // A second opening while opening, at the hold, while closing, and a burst of three.
    const std::vector<std::vector<double>> cases = {{0, 0.05}, {0, 0.12}, {0, 0.25}, {0, 0.3}, {0, 0.02, 0.04},
                                                    {0, 0.22, 0.3, 0.38}};
    for (const std::vector<double>& at : cases) {
        double t = 0;
        std::size_t next = 0;
        // Goes on while openings are still to come or a routine runs, so the loop can't end before
        // the last opening of a case has been asked for.
        for (int frame = 0; frame < 1200 && (next < at.size() || running()); ++frame) {
            // The clock is a sum of sixtieths, so rounding could leave it just short of a listed
            // time. With the small tolerance the opening at 0.05 falls on the clock's third frame,
            // 3 / 60, and not on the fourth.
            while (next < at.size() && at[next] <= t + 1e-9) {
                door->open_door();
                ++next;
            }
            world.step(FRAME);
            t += FRAME;
        }
        EXPECT_FALSE(running()) << at.back();
        EXPECT_EQ(sprite->fill_amount(), 1.0f) << at.back();
    }
}

TEST_F(LiftDoor, EachStepComesTwoFramesAfterTheLastAndOverlappingRunsStepInTurn) {
    // At 60 frames a second a 0.02 s wait ends on the second frame after it began, and the
    // 0.1 s hold on the sixth. Alone: ten steps down (the tenth leaves the fill a hair below 0),
    // the run that finds it open, the hold, ten steps up, and the run that finds it closed.
    // With a second opening one frame later the two runs step on alternate frames.
    struct Case {
        std::vector<int> openings;   // frames, before the step of that number
        std::vector<int> changes;    // steps after which `fill_value` has changed
        int last_run_ends;           // the step after which no run is left
    };
    // Both ends are included: steps(2, 20, 2) gives 2, 4 and so on up to 20, which is ten changes.
    const auto steps = [](int from, int to, int every) {
        std::vector<int> out;
        for (int s = from; s <= to; s += every) out.push_back(s);
        return out;
    };
    const auto join = [](std::vector<std::vector<int>> parts) {
        std::vector<int> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Alone: down at 2 to 20, found open at 22, the hold over at 22 + 6 = 28, where the value
    // changes too, then 30 to 48, and found closed at 50. With two runs the way down takes every
    // frame from 2 to 11, the first run finds the door open at 12, its hold is over at 18, and the
    // end comes at 40.
    const std::vector<Case> cases = {
        {{1}, join({steps(2, 20, 2), {28}, steps(30, 48, 2)}), 50},
        {{1, 2}, join({steps(2, 11, 1), {18}, steps(20, 38, 2)}), 40},
    };
    for (const Case& c : cases) {
        // An earlier case may leave the value slightly past 1, and the next would then start from
        // another number and could need a different count of steps.
        door->fill_value = Hospital_lift_anim::CLOSED;
        std::vector<int> changes;
        int ended = -1;
        float before = door->fill_value;
        // Runs well past the expected end at step 50, so a late change by a leftover run would
        // land in the list and fail the comparison.
        for (int step = 1; step <= 120; ++step) {
            for (int at : c.openings)
                if (at == step) door->open_door();
            world.step(FRAME);
            if (door->fill_value != before) changes.push_back(step);
            before = door->fill_value;
            // Keeps only the first step without a run. An opening is asked for before step 1, so
            // this can't be met before the door has started.
            if (ended < 0 && !running()) ended = step;
        }
        EXPECT_EQ(changes, c.changes) << c.openings.size() << " openings";
        EXPECT_EQ(ended, c.last_run_ends) << c.openings.size() << " openings";
        EXPECT_EQ(sprite->fill_amount(), 1.0f);
    }
}

TEST_F(LiftDoor, WhileTheGameIsPausedTheDoorDoesNotMove) {
    door->open_door();
    // Changes come after steps 2 and 4, so four frames leave the door two steps down, partly open
    // and still moving.
    for (int i = 0; i < 4; ++i) world.step(FRAME);
    const float at = sprite->fill_amount();
    ASSERT_LT(at, 1.0f);
    world.time().time_scale = 0.0f;
    // Longer than the 50 frames of a whole run, so a door that ignored the pause would have closed
    // again by the end.
    for (int i = 0; i < 60; ++i) world.step(FRAME);
    EXPECT_EQ(sprite->fill_amount(), at);
}

}  // namespace
}  // namespace game::testing
