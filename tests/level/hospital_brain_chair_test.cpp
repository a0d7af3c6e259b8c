// The brain chair of room 18: still until the doctor lowers it, raised again when he leaves.
#include "level/hospital_brain_chair.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// Builds a chair with only an animator and the chair component, so that its state depends on
// nothing but the two messages the test sends.
class HospitalBrainChairTest : public SceneFixture {
protected:
    // "idle" is the default state, distinct from both movements, so an unwanted return to the
    // default can be told from a lowered chair. The closing step runs the chair's first frame,
    // after which its animator must be off.
    void load() {
        engine::Json states = engine::Json::array();
        for (const char* s : {"idle", "brainchair_down", "brainchair_up"})
            states.push_back({{"name", s}, {"length", 1}});
        engine::Json objects = {
            {{"name", "Brain_chair"},
             {"components",
              {{{"type", "Animator"}, {"default_state", "idle"}, {"states", states}},
               {{"type", "Hospital_Brain_chair"}}}}},
        };
        load_json_scene(*world, {{"objects", objects}}, "brain-chair");
        step();
    }
    engine::Animator& animator() { return *world->find("Brain_chair")->get_component<engine::Animator>(); }
};

TEST_F(HospitalBrainChairTest, TheChairStaysStillUntilLoweredAndRisesWhenReleased) {
    load();
    EXPECT_FALSE(animator().enabled());

    // The chair is driven by method name, so renaming the method breaks this call without a
    // compile error.
    world->find("Brain_chair")->send_message("Brain_chair_Activate");
    EXPECT_TRUE(animator().enabled());
    EXPECT_EQ(animator().current_state(), "brainchair_down");
    // The state is checked again after a frame because an animator that has just been switched on
    // could enter its default state then, replacing "brainchair_down" with "idle".
    step();
    EXPECT_EQ(animator().current_state(), "brainchair_down") << "switching the animator on must not replay its default";

    world->find("Brain_chair")->send_message("Brain_chair_DeActivate");
    EXPECT_EQ(animator().current_state(), "brainchair_up");
    // Releasing the chair must not switch the animator off, or the rise would never play.
    EXPECT_TRUE(animator().enabled());
}

}  // namespace
}  // namespace game::testing
