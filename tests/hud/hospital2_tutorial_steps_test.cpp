// The second hospital's first-level tutorial steps: each hides its panel, shows the next,
// opens the taps it points at and holds or releases time.
#include <gtest/gtest.h>

#include "engine/collider.h"
#include "hud/hospital2_tutorial_steps.h"
#include "hud/ui_objects.h"
#include "hud_scene.h"
#include "level/tutorial_flags.h"
#include "staff/hospital2_skin_minigame1.h"

namespace game::testing {
namespace {

// Builds the panels and room spots that the steps look up by path, all closed at the start, so
// whatever is open after a step was opened by that step.
class TutorialStepsTest : public HudScene<Hospital2_UIManager> {
protected:
    // Loads level 1 with the tutorial flags on and adds the steps component last, once the objects
    // it works on exist.
    void load_tutorial() {
        load({.level = 1, .tutorial = true});
        engine::Object* tutorial = find("tutorial");
        for (const char* panel : {"tut_1", "tut_2", "tut_3", "tut_4", "tut_5", "tut_6", "tut_7", "tut_8", "tut_9",
                                  "tut_9_1", "tut_10", "tut_11", "tut_12", "tut_13", "tut_tapKey"})
            world->create_object(panel, tutorial)->set_active(false);
        world->create_object("call_out", find("tutorial/tut_7"))->set_active(false);
        // The innermost call runs first, giving room_interior/room_interior_11/room_inside, the
        // path spot_on() reads.
        engine::Object* inside =
            world->create_object("room_inside", world->create_object("room_interior_11", world->create_object("room_interior")));
        for (const char* spot : {"1", "10", "20", "30", "40", "Exit_Btn"}) {
            auto* c = world->create_object(spot, inside)->add_component<engine::BoxCollider2D>();
            // Spots start untappable, so an enabled one later is the work of the step under test.
            c->set_enabled(false);
        }
        steps = find("UI Root")->add_component<Hospital2TutorialSteps>();
    }
    bool spot_on(const std::string& spot) { return collider_on("room_interior/room_interior_11/room_inside/" + spot); }

    Hospital2TutorialSteps* steps = nullptr;
};

// Runs the steps in one world without reloading. Each case opens its own starting panel, so no
// case depends on the panel the one before it left showing.
TEST_F(TutorialStepsTest, EachStepMovesToItsNextPanel) {
    load_tutorial();
    struct Case {
        const char* step;  // the operation, called by name as the panels' buttons do
        const char* from;
        const char* to;
    };
    const Case cases[] = {{"tut1_false", "tut_1", "tut_2"},
                          {"tut3_false", "tut_3", "tut_tapKey"},
                          {"tut_4_false", "tut_4", "tut_5"},
                          {"tut_6_false", "tut_6", "tut_7"},
                          {"tut_8_false", "tut_8", "tut_9"},
                          {"tut_9_false", "tut_9", "tut_9_1"},
                          {"tut_10_false", "tut_10", "tut_11"},
                          {"tut_12_false", "tut_12", "tut_13"}};
    for (const Case& c : cases) {
        find(std::string("tutorial/") + c.from)->set_active(true);
        // Calling by name also checks that the operation is registered under that name; a button
        // bound to a name the component doesn't know would do nothing.
        ASSERT_TRUE(steps->call(c.step)) << c.step;
        EXPECT_FALSE(shown(std::string("tutorial/") + c.from)) << c.from;
        EXPECT_TRUE(shown(std::string("tutorial/") + c.to)) << c.from;
    }
}

TEST_F(TutorialStepsTest, BedStepOpensOnlyTheBedAndTheTreatStepHoldsTimeWithAllSpotsOpen) {
    load_tutorial();
    // This step opens spot 30 alone; 10 stays shut so the player can only tap where the call-out
    // points.
    steps->tut_6_false();
    EXPECT_TRUE(spot_on("30"));
    EXPECT_FALSE(spot_on("10"));
    EXPECT_TRUE(shown("tutorial/tut_7/call_out"));
    // From here time stands still while the room's spots open, so the player can choose without
    // the level clock moving on.
    steps->tut_9_false();
    EXPECT_EQ(world->time().time_scale, 0.0f);
    for (const char* spot : {"1", "10", "20", "30"}) EXPECT_TRUE(spot_on(spot)) << spot;
    // The way out opens only with this later step.
    steps->tut_10_false();
    EXPECT_TRUE(spot_on("Exit_Btn"));
}

TEST_F(TutorialStepsTest, NextPatientStepReleasesTimeAndAsksForOneMorePatient) {
    load_tutorial();
    auto& customers = *screen().cust_mang_obj.get();
    // The list may already hold entries after loading, so the check is for one more than before,
    // with that newest entry true.
    const std::size_t before = customers.isGenerateCustomer.size();
    // Time is stopped as the treat step leaves it, so the 1 afterwards can only come from this
    // step.
    world->time().time_scale = 0;
    steps->tut_13_false();
    EXPECT_EQ(world->time().time_scale, 1.0f);
    ASSERT_EQ(customers.isGenerateCustomer.size(), before + 1);
    EXPECT_TRUE(customers.isGenerateCustomer.back());
}

TEST_F(TutorialStepsTest, ADarkTapAreaClosesItsPanelAndMissingPanelsAreSkipped) {
    load_tutorial();
    engine::Object* area = world->create_object("black", find("tutorial/tut_2"));
    find("tutorial/tut_2")->set_active(true);
    // The step is given the dark area, not the panel, and closes the panel that is the area's
    // parent.
    steps->black_screen_fun(engine::ObjectRef(area));
    EXPECT_FALSE(shown("tutorial/tut_2"));
    steps->tut_14_false();  // neither "tut_14" nor "tut_15" is in this scene
    // The soup panels are absent as well; the step must run past them and still leave the Food4
    // counter tappable.
    steps->tut_itemRequest_soup_Close();
    EXPECT_TRUE(collider_on("floor_Counters/Food4"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

TEST_F(TutorialStepsTest, ThankYouHoldsTimeThenItsTapEndsTheTutorialAndTheLevel) {
    load_tutorial();
    engine::Object* panel = find("tutorial/tut_Tankyou_Panel");
    panel->set_active(true);
    // The tap area starts off, and the routine turns it on after a short wait, so a tap meant for
    // the previous panel can't dismiss the thank-you.
    UiObjects::set_colliders(find("tutorial/tut_Tankyou_Panel/black_screen"), false);
    steps->start_routine("ThankYou_Tuto");
    // The wait ends between 0.4 and 0.6 seconds: the area is still off at the first check, and at
    // the second it is on with time held.
    run(0.4);
    EXPECT_FALSE(collider_on("tutorial/tut_Tankyou_Panel/black_screen"));
    run(0.2);
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_TRUE(collider_on("tutorial/tut_Tankyou_Panel/black_screen"));
    steps->Tutorial_thankyou();
    EXPECT_FALSE(panel->active_self());
    // Both tutorial flags are cleared here, unlike in the first hospital, where the hospital's own
    // flag stays set for later steps.
    EXPECT_EQ(prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1), 0);
    EXPECT_EQ(prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 0);
    EXPECT_TRUE(Hospital2_UIManager::is_game_over);
    // A second tap, with the tutorial over, does nothing more.
    Hospital2_UIManager::is_game_over = false;
    // The flag is lowered first so that a repeated level end would show as true again.
    steps->Tutorial_thankyou();
    EXPECT_FALSE(Hospital2_UIManager::is_game_over);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The patient sits one level below the top of the scene, so a lookup by the bare path "cust1"
// would miss it and the tutorial would stop with nobody to tap.
TEST_F(TutorialStepsTest, TheTapStepOpensTheFirstPatientWhereverItsCloneStands) {
    load_tutorial();
    // Patients are clones under their template holder, not objects at the top of the scene.
    engine::Object* patient = world->create_object("cust1", world->create_object("customer_templates"));
    auto* c = patient->add_component<engine::BoxCollider2D>();
    c->set_enabled(false);
    find("tutorial/tut_3")->set_active(true);
    world->time().time_scale = 0;
    steps->tut3_false();
    EXPECT_TRUE(c->enabled());
    EXPECT_EQ(world->time().time_scale, 1.0f);
    EXPECT_TRUE(shown("tutorial/tut_tapKey"));
}

TEST_F(TutorialStepsTest, TheSkinTestStepsChooseAndPlaceTheFirstBandage) {
    load_tutorial();
    // The chosen bandage is a static and outlives the world, so it is cleared before the step has
    // to set it.
    Hospital2_Skin_minigame1::bandage_ID = Hospital2_Skin_minigame1::NONE;
    engine::Object* tutorial = find("tutorial");
    for (const char* panel : {"tut_17", "tut_18"}) world->create_object(panel, tutorial)->set_active(false);
    engine::Object* panel = world->create_object("mini_game11", world->create_object("mini_games", find("UI Root")));
    // The game panel stays inactive until its bandage and wound exist, so that when it is switched
    // on the game can gather them; the two asserts confirm that it did.
    panel->set_active(false);
    auto* game = panel->add_component<Hospital2_Skin_minigame1>();
    engine::Object* bandage = world->create_object("bandage_1", world->create_object("Base_2", panel));
    engine::Object* wound = world->create_object("single_1_wound", world->create_object("skin", panel));
    auto* wound_tap = wound->add_component<engine::BoxCollider2D>();
    panel->set_active(true);
    ASSERT_EQ(game->bandage.size(), 1u);
    ASSERT_TRUE(wound_tap->enabled());

    find("tutorial/tut_17")->set_active(true);
    // This step stands for tapping the bandage: it sets the shared ID and also records which
    // object was picked, and the next step needs that choice to place it.
    steps->call("tut_17_false");
    EXPECT_FALSE(shown("tutorial/tut_17"));
    EXPECT_TRUE(shown("tutorial/tut_18"));
    EXPECT_EQ(Hospital2_Skin_minigame1::bandage_ID, Hospital2_Skin_minigame1::SINGLE);
    EXPECT_EQ(game->selected_bandage.get(), bandage);

    // Placing the bandage uses it up: the wound takes no more taps, the list of one becomes empty
    // and the wound is kept as the target.
    steps->call("tut_18_false");
    EXPECT_FALSE(shown("tutorial/tut_18"));
    EXPECT_FALSE(wound_tap->enabled());
    EXPECT_TRUE(game->bandage.empty());
    EXPECT_EQ(game->Target.get(), wound);
}

}  // namespace
}  // namespace game::testing
