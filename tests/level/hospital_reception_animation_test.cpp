// The receptionist goes back to idle when the scene's binding calls her by name.
#include "level/hospital_reception_animation.h"

#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// It adds nothing to the shared fixture and only gives the suite its own name.
class HospitalReceptionAnimationTest : public SceneFixture {};

TEST_F(HospitalReceptionAnimationTest, TheBindingByNamePutsHerBackToIdle) {
    // She starts in the working state, which loops, so idle can only come from the message.
    engine::Json states = {{{"name", "receptionist_work"}, {"length", 1}, {"loop", true}},
                           {{"name", "receptionist_idle"}, {"length", 1}, {"loop", true}}};
    engine::Json objects = {
        {{"name", "receptionist"},
         {"components",
          {{{"type", "Animator"}, {"default_state", "receptionist_work"}, {"states", states}},
           {{"type", "Hospital_ReceptionAnimation"}}}}},
    };
    load_json_scene(*world, {{"objects", objects}}, "receptionist");
    // One frame runs first, so the starts are done before the message arrives.
    step();
    engine::Object* receptionist = world->find("receptionist");
    // The method is found by its text name, so renaming it would still compile and break only here
    // and in the scene's binding.
    receptionist->send_message("Reception_Animation_Switch");
    EXPECT_EQ(receptionist->get_component<engine::Animator>()->current_state(), "receptionist_idle");
}

}  // namespace
}  // namespace game::testing
