// The store's wheelchair is part of the first hospital from level 25 on.
#include "level/hospital_store_wheelchair.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "engine/world.h"
#include "shell/home_script.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

class HospitalStoreWheelchairTest : public SceneFixture {};

TEST_F(HospitalStoreWheelchairTest, TheWheelchairShowsFromLevel25On) {
    struct Case {
        int level;
        bool shown;
    };
    for (const Case c : {Case{1, false}, Case{24, false}, Case{25, true}, Case{80, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        fresh_world();
        home_script::mode1_level_no = c.level;
        // The scene's own state must not decide: shown before level 25, hidden from it.
        engine::Json objects = {
            {{"name", "store"},
             {"components", {{{"type", "Hospital_Store_wheelchair"}, {"WheelChair", "store/wheelchair"}}}},
             {"children", {{{"name", "wheelchair"}, {"active", !c.shown}}}}},
        };
        load_json_scene(*world, {{"objects", objects}}, "store-wheelchair");
        step();
        EXPECT_EQ(world->find_any("store/wheelchair")->active_self(), c.shown);
    }
}

}  // namespace
}  // namespace game::testing
