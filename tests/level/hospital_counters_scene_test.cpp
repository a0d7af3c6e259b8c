// The first hospital's level scene as the counters, the soup machine and the cart panel need it:
// every counter's looks hold as many servings as the service data gives at that item level, the
// soup machine stands on "Food4/light", and the cart panel's slots have their parts and taps.
#include <gtest/gtest.h>

#include <string>

#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "hospital2_scene_fixture.h"
#include "level/hospital_cart_item_press.h"
#include "level/hospital_cart_slider.h"
#include "level/hospital_coffee_machine_working.h"
#include "level/hospital_food_counter.h"

namespace game::testing {
namespace {

// Loads the real "lunvek_gameplay" scene instead of building a small one, so a renamed object or a
// missing part in the scene data fails here. A test first writes its item or cart levels into the
// in-memory settings, then calls load(), then looks the objects up by path and compares them with
// what their components report.
class HospitalCountersInScene : public SceneFixture {
protected:
    // The settings store is replaced before the purchase flags are written, since flags written
    // earlier would go into the store that is being replaced.
    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        // Every counter bought, as the in-level screen shows only the bought ones.
        for (int n = 1; n <= 5; ++n) world->prefs().set_int("Hospitalfood" + std::to_string(n) + "_buy", 1);
    }
    // The step after loading lets one frame pass, so the tests see the scene as it stands after
    // its first update.
    void load() {
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        auto r = world->load_scene_now("lunvek_gameplay");
        ASSERT_TRUE(r.ok()) << r.error();
        step();
    }
};

TEST_F(HospitalCountersInScene, EveryLookHoldsTheServingsOfItsItemLevel) {
    struct Case {
        int counter;
        int levels;
    };
    // Food5 has three looks and the others four, which makes fifteen worlds in all. Food4 is left
    // out here; the next test looks at it as the soup machine.
    for (const Case c : {Case{1, 4}, Case{2, 4}, Case{3, 4}, Case{5, 3}}) {
        for (int level = 1; level <= c.levels; ++level) {
            SCOPED_TRACE("Food" + std::to_string(c.counter) + " level " + std::to_string(level));
            fresh_world();
            // The level has to be stored before load(), because the counter is expected to come up
            // with its upgrade_value and look already set.
            world->prefs().set_int(Hospital_food_counter::upgrade_key(c.counter), level);
            load();
            engine::Object* food = world->find("floor_Counters/Food" + std::to_string(c.counter));
            ASSERT_NE(food, nullptr);
            auto* counter = food->get_component<Hospital_food_counter>();
            ASSERT_NE(counter, nullptr);
            EXPECT_EQ(counter->upgrade_value, level);
            engine::Object* look = counter->current_look();
            ASSERT_NE(look, nullptr);
            EXPECT_TRUE(look->active_self());
            int servings = 0;
            // The comparison adds 1 for a child that is both named "item" and switched on, and 0
            // for any other, so hidden servings and other parts of the look do not count.
            for (const auto& child : look->children()) servings += child->name() == "item" && child->active_self();
            EXPECT_EQ(servings, counter->max_health);
            // Without this check a look with no servings and a counter with no stock would match
            // as 0 and 0.
            EXPECT_GT(counter->max_health, 0);
        }
    }
}

TEST_F(HospitalCountersInScene, TheSoupMachineAndTheCartPanelAreWhereTheirPartsLookForThem) {
    world->prefs().set_int("Hospitalplayer_upgrade", 1);
    load();
    engine::Object* light = world->find("floor_Counters/Food4/light");
    ASSERT_NE(light, nullptr);
    EXPECT_NE(light->get_component<Hospital_coffee_machine_working>(), nullptr);
    // No level is stored for Food4 in this test, so 5 is the waiting time of its first level.
    EXPECT_EQ(world->find("floor_Counters/Food4")->get_component<Hospital_food_counter>()->waiting_time_in_sec, 5);

    engine::Object* panel = world->find("player_cart_panel");
    ASSERT_NE(panel, nullptr);
    auto* slider = panel->get_component<Hospital_cart_slider>();
    ASSERT_NE(slider, nullptr);
    // Has to hold before the next line, which reads the name through this reference.
    ASSERT_TRUE(slider->player_cart_panel);
    EXPECT_EQ(slider->player_cart_panel->name(), "cart_panel1");
    // Only three slots are checked, as that is what the level-1 panel has. The list holds pointers
    // to the slider's own references, hence the double dereference below.
    for (const engine::ObjectRef* slot : {&slider->cart_item1, &slider->cart_item2, &slider->cart_item3}) {
        ASSERT_TRUE(*slot);
        auto* press = (*slot)->get_component<Hospital_cart_item_press>();
        ASSERT_NE(press, nullptr) << (*slot)->name();
        // The slot's tap part must point back to this very slider; otherwise the tap would act on
        // another panel or on none.
        EXPECT_EQ(press->rs_slid.get(), slider);
    }
    EXPECT_TRUE(slider->base1 && slider->cross3);
    for (const char* step : {"tut_waterTap", "tut_itemAdd", "tut_itemcart_Panel", "tut_itemRequest_soup4"})
        EXPECT_NE(world->find_any(std::string("tutorial/") + step), nullptr) << step;
}

}  // namespace
}  // namespace game::testing
