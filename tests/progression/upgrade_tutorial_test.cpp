// The upgrade screens' tutorial steps on the real scenes: the first visit's pointers in the
// first hospital (whose briefing close never waits), the first hospital's level-6 pointer at
// the medical store, the call-out that presses Play, and the buttons that end scene-driven
// steps.
#include "upgrade_scene_fixture.h"

#include <string>
#include <vector>

namespace game::testing {

namespace {

class UpgradeTutorialTest : public UpgradeSceneFixture {
protected:
    // A player past the first level, with the level-6 step still to come. The room on offer
    // from level 5 is bought, so its purchase prompt does not stand in front of the briefing.
    void given_level6_flags(bool upgrade_tutorial, bool level6) {
        given_coins(5000);
        prefs().set_int("isHospitalUpgradeTutorial", upgrade_tutorial ? 1 : 0);
        prefs().set_int("is_tuto_Level_6", level6 ? 1 : 0);
        prefs().set_int("Hospitalroom14_buy", 1);
        prefs().set_int("Hospital2room12_buy", 1);
    }
    // The player presses the notice's button when a notice shows; in the second hospital that
    // opens the room's prompt, which the player closes as well.
    void close_notice() {
        if (shown("UI Root/notify_prompt")) {
            tap("UI Root/notify_prompt/Panel/close_ac_panel");
            run(UpgradeScreen::NOTICE_CLOSE + 0.05);
        }
        if (shown("UI Root/room_prompt")) {
            tap("UI Root/room_prompt/Panel/close_btn");
            run(UpgradeScreen::PROMPT_CLOSE + 0.05);
        }
    }
    static constexpr const char* TABLET = "tutorial/tut_upgrade_tablet";
};

}  // namespace

TEST_F(UpgradeTutorialTest, TheFirstHospitalsBriefingClosesAtOnceOnTheFirstVisitThenOffersOnlyPlay) {
    given_first_run();
    open(STORE1, 1);
    tap("UI Root/briefing/Panel/close");  // before the pointer shows: not ignored here
    run(UpgradeScreen::BRIEF_CLOSE + 0.05);
    EXPECT_FALSE(shown("UI Root/briefing"));
    EXPECT_TRUE(shown("tutorial/tut_welcomeStore"));
    for (int slot : {1, 3, 6, 12}) EXPECT_FALSE(tappable(counter(slot))) << slot;
    // The briefing routine still runs out; its pointer must not come back over a closed briefing
    // and hold Play's pointer behind it.
    run(UpgradeScreen::TUTORIAL_POINTER);
    EXPECT_FALSE(shown("tutorial/tut_briefingStore"));
    EXPECT_TRUE(shown("tutorial/tut_welcomeStore"));
}

TEST_F(UpgradeTutorialTest, TheWelcomeCallOutPressesPlay) {
    for (const char* scene : {STORE2, STORE1}) {
        SCOPED_TRACE(scene);
        given_first_run();
        open(scene, 1);
        run(UpgradeScreen::TUTORIAL_POINTER + 0.05);
        close_briefing();
        ASSERT_TRUE(shown("tutorial/tut_welcomeStore"));
        tap("tutorial/tut_welcomeStore/call_out");
        EXPECT_FALSE(shown("tutorial/tut_welcomeStore"));
        EXPECT_TRUE(screen()->isplay);
        EXPECT_FALSE(shown("UI Root/base_ui/start_btn"));
    }
}

TEST_F(UpgradeTutorialTest, WithTheTutorialDoneNoPointerEverShows) {
    for (const char* scene : {STORE2, STORE1}) {
        SCOPED_TRACE(scene);
        given_coins(5000);
        open(scene, 1);
        run(UpgradeScreen::TUTORIAL_POINTER + 0.05);
        EXPECT_FALSE(shown("tutorial/tut_briefingStore"));
        close_briefing();
        EXPECT_FALSE(shown("tutorial/tut_welcomeStore"));
        EXPECT_TRUE(tappable(counter(12)));
    }
}

TEST_F(UpgradeTutorialTest, LevelSixPointsAtTheMedicalStoreOnceAndLetsOnlyItBeTapped) {
    given_level6_flags(true, true);
    open(STORE1, 6);
    close_briefing();
    EXPECT_FALSE(shown(TABLET)) << "the step waits for the notice";
    close_notice();
    EXPECT_TRUE(shown(TABLET));
    EXPECT_EQ(text(std::string(TABLET) + "/call_out/Label"), "Tap on medical store to upgrade it.");
    EXPECT_EQ(prefs().get_int("is_tuto_Level_6"), 0);
    EXPECT_TRUE(tappable(counter(3)));
    for (int slot : {1, 2, 4, 6, 9, 12, 16}) EXPECT_FALSE(tappable(counter(slot))) << slot;

    tap(counter(3));
    EXPECT_TRUE(shown("UI Root/upgrade_prompt"));
    EXPECT_EQ(text("UI Root/upgrade_prompt/Panel/up_text"), "Upgrade will increase capacity by 6");
    EXPECT_FALSE(shown(TABLET));

    open(STORE1, 6);  // a later visit of level 6
    close_briefing();
    close_notice();
    EXPECT_FALSE(shown(TABLET));
    EXPECT_TRUE(tappable(counter(12)));
}

struct Level6Case {
    const char* scene;
    int level;
    bool upgrade_tutorial, level6;
};

class Level6FlagsTest : public UpgradeTutorialTest, public ::testing::WithParamInterface<Level6Case> {};

TEST_P(Level6FlagsTest, TheStepNeedsBothFlagsAndTheFirstHospital) {
    const Level6Case c = GetParam();
    given_level6_flags(c.upgrade_tutorial, c.level6);
    open(c.scene, c.level);
    close_briefing();
    close_notice();
    EXPECT_FALSE(shown(TABLET));
    EXPECT_EQ(prefs().get_int("is_tuto_Level_6"), c.level6 ? 1 : 0) << "the flag is cleared only when the step shows";
    EXPECT_TRUE(tappable(counter(12)));
}

INSTANTIATE_TEST_SUITE_P(Flags, Level6FlagsTest,
                         ::testing::Values(Level6Case{STORE1, 6, false, true}, Level6Case{STORE1, 6, true, false},
                                           Level6Case{STORE2, 6, true, true}));

TEST_F(UpgradeTutorialTest, ATappedItemOutsideLevelSixLeavesAShownPointerAlone) {
    given_level6_flags(true, false);
    open(STORE1, 4);
    close_briefing();
    find(TABLET)->set_active(true);  // shown by a scene-driven step
    tap(counter(3));
    EXPECT_TRUE(shown("UI Root/upgrade_prompt"));
    EXPECT_TRUE(shown(TABLET));
}

TEST_F(UpgradeTutorialTest, EndingTheUpgradeStepClosesFinishNowAndGivesBackTheTopBarAndPlay) {
    given_coins(5000);
    open(STORE2, 3);
    close_briefing();
    const std::vector<std::string> held = {"UI Root/base_ui/money_bg/bg/buy_coin", "UI Root/base_ui/diamond_bg/bg/buy_gems",
                                           "UI Root/base_ui/start_btn", "UI Root/base_ui/home_btn"};
    for (const auto& path : held) find(path)->get_component<engine::Collider>()->set_enabled(false);
    UpgradeScreen* s = screen();
    find("UI Root/finish_now_prompt")->set_active(true);
    s->sprite_no_touch->set_active(true);
    s->set_counter_collider_false();
    s->isprompt = true;
    s->timer_show = true;
    SoundHandler::isclose_prompt = false;

    s->upgrade_tut_false();
    EXPECT_FALSE(shown("UI Root/finish_now_prompt"));
    EXPECT_FALSE(s->isprompt);
    EXPECT_FALSE(s->timer_show);
    EXPECT_FALSE(s->sprite_no_touch->active_self());
    EXPECT_TRUE(SoundHandler::isclose_prompt);
    EXPECT_TRUE(tappable(counter(12)));
    for (const auto& path : held) EXPECT_TRUE(tappable(path)) << path;
}

TEST_F(UpgradeTutorialTest, TheVipRoomStepHidesByItsButtonAndAMissingStepIsNoFault) {
    given_coins(5000);
    open(STORE2, 2);
    engine::Object* vip = find("tutorial/tut_vipRoom");
    ASSERT_NE(vip, nullptr);
    vip->set_active(true);
    screen()->tut_vipRoom_false();
    EXPECT_FALSE(shown("tutorial/tut_vipRoom"));
    world->destroy(find("tutorial"));
    frame();
    screen()->tut_vipRoom_false();
    screen()->close_brief1();
}

}  // namespace game::testing
