// The microwave's refill of "Food3", and the small helpers of the stations: a fixed picture
// colour and a one-shot effect that hides itself.
#include <gtest/gtest.h>

#include <string>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_food_counter.h"
#include "level/hospital2_microwave_working.h"
#include "level/hospital2_particle_deactivate.h"
#include "level/hospital2_update_color.h"
#include "shell/sound_handler.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// Holds one "Food3" counter with its microwave in a world of its own. load_counter builds the
// scene for an item level, empty_counter brings it to the state a refill starts from, and
// visible_servings reads what a player would count, so a test can compare the picture with the
// counter's health.
class SmallStationsTest : public SceneFixture {
protected:
    // The base set-up runs first, then the settings are swapped for a store in memory, so the item
    // level a test reads is the one it wrote itself.
    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
    }

    // "Food3" with its looks (one serving at level 1, two at levels 2 and 3) and the microwave.
    void load_counter(int item_level) {
        // The level is written before the scene loads, so the counter already finds it when it
        // starts and picks its look.
        world->prefs().set_int("Hospital2Food3_upgrade", item_level);
        // servings(2) gives two children both named "item". The shared name matters, because
        // visible_servings counts by it.
        auto servings = [](int n) {
            engine::Json items = engine::Json::array();
            for (int i = 0; i < n; ++i) items.push_back({{"name", "item"}});
            return items;
        };
        engine::Json counter = {
            {"name", "Food3"},
            {"components", {{{"type", "Hospital2_food_counter"}, {"food_name", "Food3"}, {"max_upgrade", 3}}}},
            {"children",
             {{{"name", "upgrade1"}, {"children", servings(1)}},
              {{"name", "upgrade2"}, {"children", servings(2)}},
              {{"name", "upgrade3"}, {"children", servings(2)}},
              {{"name", "Shell4"},
               {"components",
                {{{"type", "Sprite"}, {"picture", "microwave"}},
                 {{"type", "Animator"}, {"states", {{{"name", "working"}, {"length", 1}, {"loop", true}}}}},
                 {{"type", "Hospital2_microwave_working"}}}}}}}};
        load_json_scene(*world, {{"objects", {{{"name", "floor_Counters"}, {"children", {counter}}}}}}, "microwave");
        // One frame passes before a test touches the counter or the microwave, so the checks see
        // them after their start.
        world->step(FRAME);
    }
    Hospital2_food_counter& counter() { return *world->find("Food3")->get_component<Hospital2_food_counter>(); }
    Hospital2_microwave_working& microwave() {
        return *world->find("Food3/Shell4")->get_component<Hospital2_microwave_working>();
    }
    // The nurse took every serving of the shown look.
    void empty_counter() {
        // Name, visibility and health have to change together: a serving counts as present only
        // while it is active and still called "item", and health holds the same number separately.
        for (auto& child : counter().current_look()->children()) {
            child->set_name("item_change");
            child->set_active(false);
        }
        counter().health = 0;
    }
    int visible_servings() {
        int n = 0;
        // The condition adds 1 or 0. Two children of which one is renamed "item_change" and hidden
        // give 1.
        for (auto& child : counter().current_look()->children()) n += child->name() == "item" && child->active_self();
        return n;
    }
};

TEST_F(SmallStationsTest, TheMicrowaveRefillsOneServingAtItemLevelOneAndTwoAbove) {
    struct Case {
        int item_level;
        double refill_seconds;  // the service data's wait for "Food3" at that level
        int servings;
    };
    // Level 1 waits 5 s for one serving; levels 2 and 3 both wait 3 s for two. Each case gets a
    // new world, so the servings and health of the previous one can't leak in.
    for (const Case& c : {Case{1, 5, 1}, Case{2, 3, 2}, Case{3, 3, 2}}) {
        fresh_world();
        load_counter(c.item_level);
        SCOPED_TRACE("item level " + std::to_string(c.item_level));
        auto* animator = world->find("Food3/Shell4")->get_component<engine::Animator>();
        EXPECT_FALSE(animator->enabled()) << "idle at start";
        empty_counter();
        // The flag is set before the routine starts and is expected to be false again once the
        // refill ends, so it spans the whole wait.
        microwave().isworking = true;  // as the nurse sets it when she starts the refill
        ASSERT_TRUE(microwave().start_routine("WorkingStart"));
        EXPECT_TRUE(animator->enabled());

        // The two runs bracket the wait. At level 1 the counter is still empty after 4.9 s and
        // full after 5.1 s; at level 2 the same happens around 2.9 s and 3.1 s.
        run(c.refill_seconds - 0.1);
        EXPECT_EQ(counter().health, 0) << "still running";
        EXPECT_TRUE(microwave().isworking);
        run(0.2);
        EXPECT_EQ(counter().health, c.servings);
        // Health alone could rise while the servings stay hidden, so the children are counted too:
        // each must be active and carry the name "item" again.
        EXPECT_EQ(visible_servings(), c.servings);
        EXPECT_FALSE(microwave().isworking);
        EXPECT_FALSE(animator->enabled());
        EXPECT_FALSE(world->find("Food3/Shell4")->get_component<engine::Sprite>()->enabled());
        EXPECT_TRUE(SoundHandler::ismicrowave_sound);
    }
}

TEST_F(SmallStationsTest, AParticleEffectHidesItselfItsDurationAfterEachShow) {
    engine::Object* effect = world->create_object("effect");
    effect->add_component<Hospital2_Particle_Deactivate>()->Duration = 0.5f;
    // The effect starts hidden, so the first set_active(true) in the loop is a real change from
    // hidden to shown.
    effect->set_active(false);
    // With a duration of 0.5 s the effect is still there at 0.4 s and gone at 0.6 s. The second
    // round shows that the countdown starts afresh with each show instead of running once.
    for (int shown = 0; shown < 2; ++shown) {
        effect->set_active(true);
        run(0.4);
        EXPECT_TRUE(effect->active_self()) << "show " << shown;
        run(0.2);
        EXPECT_FALSE(effect->active_self()) << "show " << shown;
    }
}

TEST_F(SmallStationsTest, APictureKeepsItsFixedColour) {
    engine::Object* picture = world->create_object("picture");
    auto* sprite = picture->add_component<engine::Sprite>();
    picture->add_component<Hospital2_Update_Color>()->color = {0.2f, 0.4f, 0.6f, 0.8f};
    world->step(FRAME);
    // Red is painted over the picture after the component has already run once, so the last check
    // passes only if the colour is put back on a later frame, not just at the start.
    sprite->set_color({1, 0, 0, 1});
    world->step(FRAME);
    EXPECT_EQ(sprite->color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.8f}));
}

}  // namespace
}  // namespace game::testing
