// The first hospital's first-level tutorial steps that its in-level screen owns, in the level
// scene: each hides its panel, shows the next, opens the taps it points at and holds or releases
// time; the cart step comes only during the tutorial; the thank-you ends only the first level's
// tutorial and the level.
#include <gtest/gtest.h>

#include <string>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "hud/hospital_tutorial_steps.h"
#include "hud/hospital_ui_manager.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "level/hospital2_scene_fixture.h"

namespace game::testing {
namespace {

class HospitalTutorialScene : public SceneFixture {
protected:
    void prepare_world() override {
        SceneFixture::prepare_world();
        Hospital_customer_manager::reset_level_counters();
        Hospital_UIManager::reset_statics();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        world->random().seed(7);
        home_script::mode1_level_no = 1;
        for (const char* bought : {"Hospitalfood3_buy", "Hospitalfood5_buy", "Hospitalroom11_buy"})
            world->prefs().set_int(bought, 1);
    }
    void finish_world() override {
        SceneFixture::finish_world();
        Hospital_customer_manager::reset_level_counters();
        Hospital_UIManager::reset_statics();
    }
    void load(bool tutorial) {
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, tutorial ? 1 : 0);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, tutorial ? 1 : 0);
        auto r = world->load_scene_now("lunvek_gameplay");
        ASSERT_TRUE(r.ok()) << r.error();
        step();
        steps = world->find("UI Root")->get_component<HospitalTutorialSteps>();
        ASSERT_NE(steps, nullptr);
    }
    bool shown(const std::string& panel) { return world->find_any("tutorial/" + panel)->active_self(); }
    bool tap_on(const std::string& path) {
        auto* c = world->find_any(path)->get_component<engine::BoxCollider2D>();
        return c && c->enabled();
    }
    float time_scale() { return world->time().time_scale; }
    void set_time_scale(float scale) { world->time().time_scale = scale; }

    HospitalTutorialSteps* steps = nullptr;
};

TEST_F(HospitalTutorialScene, EachStepMovesToItsNextPanelOpensItsTapsAndSetsTime) {
    load(true);
    struct Case {
        const char* step;  // called by name, as the panels' buttons and the cash desk call it
        const char* from;  // shown before, hidden after ("" for none)
        const char* to;    // shown after ("" for none)
        const char* opened[2];
        float time_after;  // -1: left as it was
    };
    const Case cases[] = {
        {"tut_itemRequest_false", "tut_itemRequest", "tut_waterTap", {"floor_Counters/Food3", nullptr}, -1},
        {"Tutorial_for_Cart", "", "tut_itemAdd", {"floor_Counters/Food3", "floor_Counters/Food5"}, 0},
        {"vipTut_false", "tut_vipRoom", "", {nullptr, nullptr}, 1},
        {"tut_itemRequest_soup_Close", "tut_itemRequest_soup", "tut_itemRequest_soup2", {"floor_Counters/Food4", nullptr}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        set_time_scale(0.5f);
        for (const char* path : c.opened)
            if (path) world->find_any(path)->get_component<engine::BoxCollider2D>()->set_enabled(false);
        if (*c.from) world->find_any(std::string("tutorial/") + c.from)->set_active(true);
        ASSERT_TRUE(steps->call(c.step));
        if (*c.from) EXPECT_FALSE(shown(c.from));
        if (*c.to) EXPECT_TRUE(shown(c.to));
        for (const char* path : c.opened)
            if (path) EXPECT_TRUE(tap_on(path)) << path;
        EXPECT_EQ(time_scale(), c.time_after < 0 ? 0.5f : c.time_after);
    }
}

TEST_F(HospitalTutorialScene, OutsideTheTutorialThePaymentBringsNoCartStep) {
    load(false);
    set_time_scale(1.0f);
    steps->Tutorial_for_Cart();
    EXPECT_FALSE(shown("tut_itemAdd"));
    EXPECT_EQ(time_scale(), 1.0f);
}

TEST_F(HospitalTutorialScene, TheThankYouEndsOnlyTheFirstLevelsTutorialAndTheLevel) {
    load(true);
    world->find_any("tutorial/tut_Tankyou_Panel")->set_active(true);
    steps->start_routine("ThankYou_Tuto");
    run(0.6);
    EXPECT_EQ(time_scale(), 0.0f) << "time held once the tap turns on";
    steps->call("Tutorial_thankyou");
    EXPECT_FALSE(shown("tut_Tankyou_Panel"));
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1), 0);
    EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 1) << "the level-21 soup steps still follow";
    // No coins were earned: the level ends failed.
    EXPECT_TRUE(world->find_any("UI Root/fail_prompt")->active_self());

    // A second tap, the tutorial over, does nothing more.
    set_time_scale(0.0f);
    steps->call("Tutorial_thankyou");
    EXPECT_EQ(time_scale(), 0.0f);
}

}  // namespace
}  // namespace game::testing
