// The second hospital's level scene as the way out and the lifts use it: the call-backs its
// points name, a patient lost at the desk leaving the building, and a ride up the left lift
// with its doors opening and closing again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/sprite.h"
#include "hospital2_scene_fixture.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/hospital_lift_anim.h"
#include "visits/patient_routes.h"
#include "visits/way_point.h"

namespace game::testing {
namespace {

// Takes a patient who arrived by the level's own course and sends him along a route chosen by the
// test. first_patient must come before walk, since it loads the scene that holds both the patient
// and the way points.
class Hospital2WayOutScene : public Hospital2SceneFixture {
protected:
    // The first patient of the level, just come in.
    engine::Object* first_patient() {
        load();
        engine::Object* p = nullptr;
        // Steps for at most 4.1 s of level time and stops as soon as "cust1" appears. If nobody
        // comes the result is null, which callers must check.
        for (int i = 0; i < static_cast<int>(4.1 / FRAME) && !p; ++i) {
            world->step(FRAME);
            p = world->find("cust1");
        }
        // One more frame lets the new patient run before a test replaces his route.
        world->step(FRAME);
        return p;
    }
    // Needs at least one name, and the first must belong to a point in the scene, because the
    // patient is placed there before he sets off.
    void walk(engine::Object* p, const std::vector<std::string>& names) {
        auto* h = p->get_component<Hospital2_wayHolder>();
        // A new route is made instead of editing the current one, so nothing else holding the
        // shared pointer sees its points change.
        h->waypoints = std::make_shared<Route>();
        for (const std::string& n : names) PatientRoutes::append(*world, *h->waypoints, n);
        p->set_position(world->find(names.front())->position());
        auto* w = p->get_component<Hospital2_waymover>();
        w->check_wait_on_enter = false;
        // The target is moved along with the patient; otherwise he would still have the target of
        // his earlier walk. moving() comes last, when route, position and target already agree.
        w->targetPosition = p->position();
        h->moving();
    }
};

TEST_F(Hospital2WayOutScene, ThePointsOfTheWayOutAndTheLiftsNameTheirCallBacks) {
    load();
    struct Case {
        const char* point;
        const char* call_back;
    };
    // Each pair ties a point to the method expected to run there. The names are plain strings, so
    // a misspelt one would not be caught by the compiler.
    const Case cases[] = {
        {"way Exit", "way_Exit_fn"},       {"way Exit 1", "Destroy_customer"}, {"way 0_3", "Destroy_customer"},
        {"way 1_1", "way_1_1_fn"},         {"way 2_1", "way_2_1_fn"},          {"way 1_2", "way_1_2_fn"},
        {"way 2_2", "way_2_2_fn"},         {"way 1_aaa", "way_1_aaa_fn"},      {"way 1_bbb", "way_1_bbb_fn"},
        {"way 1_ccc", "way_1_ccc_fn"},     {"way 1_ddd", "way_1_ddd_fn"},      {"way 111", "cabin_to_outside"},
        {"way 112", "cabin_to_outside"},   {"way 116", "cabin_to_outside"},    {"way 117", "cabin_to_outside"},
    };
    for (const Case& c : cases) {
        engine::Object* o = world->find(c.point);
        ASSERT_NE(o, nullptr) << c.point;
        const auto* p = o->get_component<wayPoint>();
        ASSERT_NE(p, nullptr) << c.point;
        // A point has two call-back fields, and the name may stand in either.
        EXPECT_TRUE(p->callFunction == c.call_back || p->callFunction_2 == c.call_back) << c.point;
    }
}

TEST_F(Hospital2WayOutScene, APatientLostAtTheDeskLeavesTheBuildingAndIsRemoved) {
    engine::Object* p = first_patient();
    ASSERT_NE(p, nullptr);
    // The patient is removed during the walk, so the loop watches a reference that turns empty;
    // the raw pointer must not be used after that.
    engine::ObjectRef patient = p->ref();
    p->get_component<Hospital2_wayHolder>()->exit_customer = true;
    // The last point, "way 0_3", names "Destroy_customer", so reaching it is what ends the
    // patient. The loop gives him up to 600 frames.
    walk(p, {"way 0", "way 0_3"});
    for (int i = 0; i < 600 && patient; ++i) world->step(FRAME);
    EXPECT_TRUE(patient.empty()) << "nothing of it stays behind to hold the level's end";
}

TEST_F(Hospital2WayOutScene, ARideUpTheLeftLiftOpensBothFloorsDoorsWhichCloseAgain) {
    engine::Object* p = first_patient();
    ASSERT_NE(p, nullptr);
    walk(p, {"way 4", "way 1_1", "way 2_1", "way 11"});
    auto* lower = world->find("left_down1/l_r_side")->get_component<engine::Sprite>();
    auto* upper = world->find("left_up1/lp_l_side")->get_component<engine::Sprite>();
    // The doors are shut again by the end, so their final state can't prove they opened. The
    // lowest fill seen during the ride does: 1 is shut, 0 fully open.
    float lower_min = 1, upper_min = 1;
    auto* w = p->get_component<Hospital2_waymover>();
    // A current way point of -1 marks the end of the route. The 900-frame limit keeps a stuck
    // patient from hanging the test, and the assertion after the loop tells the two endings apart.
    for (int i = 0; i < 900 && w->currentWaypoint != -1; ++i) {
        world->step(FRAME);
        lower_min = std::min(lower_min, lower->fill_amount());
        upper_min = std::min(upper_min, upper->fill_amount());
    }
    ASSERT_EQ(w->currentWaypoint, -1);
    const Route& route = *p->get_component<Hospital2_wayHolder>()->waypoints;
    // Index 2 held "way 2_1" in the list given to walk. Finding "way 1_aaa" and "way 1_bbb" at 2
    // and 3 shows that the lift's own points were put in between.
    EXPECT_EQ(PatientRoutes::name_at(route, 2), "way 1_aaa");
    EXPECT_EQ(PatientRoutes::name_at(route, 3), "way 1_bbb");
    EXPECT_EQ(lower_min, 0.0f);
    EXPECT_EQ(upper_min, 0.0f);
    // The ride may end while a door is still closing, so it gets one more second before both must
    // be full again.
    run(1.0);
    EXPECT_EQ(lower->fill_amount(), 1.0f);
    EXPECT_EQ(upper->fill_amount(), 1.0f);
    // Whatever happens to his picture inside the lift, the patient must be visible once he has got
    // out.
    EXPECT_TRUE(p->find_child("img")->active_self());
}

}  // namespace
}  // namespace game::testing
