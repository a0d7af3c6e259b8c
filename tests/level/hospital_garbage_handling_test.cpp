// The garbage pointer: its arrow shows 5 seconds after each time the garbage object is shown.
#include "level/hospital_garbage_handling.h"

#include <gtest/gtest.h>

#include "engine/object.h"
#include "engine/world.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

class HospitalGarbageHandlingTest : public SceneFixture {
protected:
    void load() {
        engine::Json objects = {
            {{"name", "garbage"},
             {"components", {{{"type", "Hospital_garbage_handling"}}}},
             {"children", {{{"name", "arrow"}}}}},
            // Without an arrow it runs its delay quietly.
            {{"name", "bare_garbage"}, {"components", {{{"type", "Hospital_garbage_handling"}}}}},
        };
        load_json_scene(*world, {{"objects", objects}}, "garbage");
        step();
    }
    engine::Object& garbage() { return *world->find_any("garbage"); }
    bool arrow_shown() { return world->find_any("garbage/arrow")->active_self(); }
};

TEST_F(HospitalGarbageHandlingTest, TheArrowShowsFiveSecondsAfterTheGarbageIsShown) {
    load();
    EXPECT_FALSE(arrow_shown());
    run(4.9);
    EXPECT_FALSE(arrow_shown());
    run(0.2);
    EXPECT_TRUE(arrow_shown());
}

TEST_F(HospitalGarbageHandlingTest, ShowingTheGarbageAgainStartsTheDelayOver) {
    load();
    run(3);
    garbage().set_active(false);
    garbage().set_active(true);
    EXPECT_FALSE(arrow_shown());
    run(2.5);
    EXPECT_FALSE(arrow_shown()) << "the first delay must not show the arrow";
    run(2.6);
    EXPECT_TRUE(arrow_shown());

    // Hidden after its arrow came up: the next showing hides the arrow again first.
    garbage().set_active(false);
    garbage().set_active(true);
    EXPECT_FALSE(arrow_shown());
}

TEST_F(HospitalGarbageHandlingTest, TheGameTimeDelayWaitsWhilePaused) {
    load();
    world->time().time_scale = 0;
    run(10);
    EXPECT_FALSE(arrow_shown());
    world->time().time_scale = 1;
    run(5.1);
    EXPECT_TRUE(arrow_shown());
}

}  // namespace
}  // namespace game::testing
