// The home screen as a player meets it: the wallet and the level map on a first run and with
// stored progress, the page the map opens on (also for a stored level the map has no button
// for), the page arrows, a level press through the loading bar, the home tutorial's steps, the
// top bar's entrance, the map's closing and the full energy display in the stored language.
#include <algorithm>
#include <string>
#include <vector>

#include "home_fixture.h"

namespace game::testing {
namespace {

using HomeTest = HomeFixture;

// With an empty store the home screen has to make the first progress itself and write it back. The
// test therefore checks the labels, the map buttons, the stored values and the statics against one
// another.
TEST_F(HomeTest, FirstRunShowsLevelOneOpenAndEveryOtherLevelLocked) {
    boot_to_home();
    auto& prefs = world->prefs();

    EXPECT_EQ(label_text("UI Root/money_bg/coin_label"), "5000");
    EXPECT_EQ(label_text("UI Root/diamond_bg/gem_label"), "10");
    EXPECT_EQ(prefs.get_int("Total_money"), 5000);
    EXPECT_EQ(prefs.get_int("Total_gem"), 10);
    // The default of -1 shows that the value was really written and is not just the fallback of a
    // missing key.
    EXPECT_EQ(prefs.get_int("current_level_mode1", -1), 1);
    EXPECT_EQ(prefs.get_int("Hospital2_Unlock_Levels", -1), 1);
    EXPECT_EQ(prefs.get_int("mode1_unlock"), 1);

    EXPECT_TRUE(takes_taps(1));
    EXPECT_EQ(label_colour(1), LevelMap::UNLOCKED_COLOUR);
    EXPECT_EQ(stars(1), (std::array<std::string, 3>{BROWN, BROWN, BROWN}));
    // The loop ends at 50, the last level with a button. All three signs of a locked level are
    // checked, as the collider, the label colour and the stars are set separately.
    for (int n = 2; n <= 50; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(takes_taps(n));
        EXPECT_EQ(label_colour(n), LevelMap::LOCKED_COLOUR);
        EXPECT_EQ(stars(n), (std::array<std::string, 3>{GREY, GREY, GREY}));
    }

    // The stored arrays now hold the first run's progress, and the statics match them.
    auto unlocks = home_script::read_unlocks(prefs);
    // Index 0 is level 1. Together with the count of one below, this proves that no other level
    // was unlocked.
    EXPECT_TRUE(unlocks[0]);
    EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), true), 1);
    EXPECT_EQ(home_script::read_stars(prefs), home_script::StarArray{});
    EXPECT_EQ(home_script::mode1_level_unlock, unlocks);
}

TEST_F(HomeTest, StoredProgressIsDrawnStarByStar) {
    // Levels 1 to 6 are open, and the star array is indexed from 0, so stored[1] is level 2 and
    // stored[10] is level 11. Levels 1 and 6 keep 0 stars and show three brown ones, unlike the
    // grey stars of a locked level.
    given_unlocked_up_to(6);
    home_script::StarArray stored{};
    stored[1] = 1;
    stored[2] = 2;
    stored[3] = 3;
    stored[4] = 7;   // outside 0 to 3: the pictures stay as the scene has them
    stored[10] = 3;  // level 11 is locked: grey whatever it stored
    home_script::write_stars(world->prefs(), stored);
    world->prefs().set_int("Total_money", 120);
    world->prefs().set_int("Total_gem", 3);
    boot_to_home();

    EXPECT_EQ(label_text("UI Root/money_bg/coin_label"), "120");
    EXPECT_EQ(label_text("UI Root/diamond_bg/gem_label"), "3");
    // The static holds exactly what was stored, including the 7. Reading doesn't clamp it; the
    // value is passed over when the stars are drawn.
    EXPECT_EQ(home_script::mode1_level_star_value, stored);

    struct Row {
        int level;
        std::array<std::string, 3> pictures;
        bool open;
    };
    // Level 5 has the value outside the range, so its stars stay grey although it is open and
    // takes taps. Level 7 is the first locked level, and level 11 shows that a stored 3 doesn't
    // light up a locked level.
    const Row rows[] = {{1, {BROWN, BROWN, BROWN}, true},    {2, {YELLOW, BROWN, BROWN}, true},
                        {3, {YELLOW, YELLOW, BROWN}, true},  {4, {YELLOW, YELLOW, YELLOW}, true},
                        {5, {GREY, GREY, GREY}, true},       {6, {BROWN, BROWN, BROWN}, true},
                        {7, {GREY, GREY, GREY}, false},      {11, {GREY, GREY, GREY}, false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.level);
        EXPECT_EQ(stars(r.level), r.pictures);
        EXPECT_EQ(takes_taps(r.level), r.open);
        EXPECT_EQ(label_colour(r.level), r.open ? LevelMap::UNLOCKED_COLOUR : LevelMap::LOCKED_COLOUR);
    }
    EXPECT_EQ(world->prefs().get_int("Hospital2_Unlock_Levels"), 6);
}

// The counter is worked out from the unlock array at each start, and the 30 in the store is
// overwritten. Six levels are unlocked here but the highest is 9, so 9 is expected and not 6.
TEST_F(HomeTest, TheUnlockCounterIsTheHighestUnlockedLevelEvenAcrossAGap) {
    given_unlocked({1, 2, 3, 4, 5, 9});
    world->prefs().set_int("Hospital2_Unlock_Levels", 30);  // whatever it held before
    boot_to_home();
    EXPECT_EQ(world->prefs().get_int("Hospital2_Unlock_Levels"), 9);
    EXPECT_TRUE(takes_taps(9));
    // The gap stays locked: a counter of 9 must not open levels 6 to 8.
    for (int n : {6, 7, 8, 10}) EXPECT_FALSE(takes_taps(n)) << n;
}

// A page holds ten levels, so level 12 is on the second one, with an arrow on both sides. Level
// 11, open and on the same page, is the control: it must keep the plain unlocked colour and must
// not pulse.
TEST_F(HomeTest, TheMapOpensOnThePageOfTheCurrentLevelAndMarksIt) {
    given_unlocked_up_to(12);
    world->prefs().set_int("current_level_mode1", 12);
    given_tutorial_done();
    boot_to_home();
    ASSERT_FALSE(shown("UI Root/Level_prompt_mode1"));

    ASSERT_TRUE(tap("UI Root/map_btn"));
    EXPECT_TRUE(shown("UI Root/Level_prompt_mode1"));
    EXPECT_EQ(pages_shown(), (std::set<std::string>{"screen2"}));
    EXPECT_EQ(home()->p_name_1, "screen2");
    EXPECT_EQ(home()->l_no_1, 12);
    EXPECT_TRUE(shown(std::string(MAP) + "/back_mode1"));
    EXPECT_TRUE(shown(std::string(MAP) + "/next_mode1"));
    EXPECT_EQ(label_colour(12), LevelMap::CURRENT_COLOUR);
    EXPECT_TRUE(pulsing(12));
    EXPECT_EQ(label_colour(11), LevelMap::UNLOCKED_COLOUR);
    EXPECT_FALSE(pulsing(11));
    EXPECT_EQ(world->prefs().get_int("selected_mode"), 1);
}

// Every stored level opens the map, with the arrows its page allows. A level that the map has
// no button for (the one after the last level, or a damaged store) opens on the last page (the
// first, for a level below 1) and marks no level; the map then works as usual.
TEST_F(HomeTest, EveryStoredLevelOpensTheMapOnAPageWithItsArrows) {
    struct Case {
        int current;
        const char* page;
        bool back, next;
    };
    // The rows sit on the page borders, where a slip by one would show: 10 is the last level of
    // page 1 and 11 the first of page 2, and 40 and 41 divide pages 4 and 5. The others are 51 and
    // 999 above the range, and 0 and -4 below it.
    const Case cases[] = {{1, "screen1", false, true},  {10, "screen1", false, true}, {11, "screen2", true, true},
                          {30, "screen3", true, true},  {40, "screen4", true, true},  {41, "screen5", true, false},
                          {50, "screen5", true, false}, {51, "screen5", true, false}, {999, "screen5", true, false},
                          {0, "screen1", false, true},  {-4, "screen1", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        fresh_world();
        // All fifty levels are unlocked so that the tap at the end of the loop finds an open level
        // on whichever page comes up.
        given_unlocked_up_to(50);
        world->prefs().set_int("current_level_mode1", c.current);
        given_tutorial_done();
        boot_to_home();
        ASSERT_TRUE(tap("UI Root/map_btn"));
        EXPECT_TRUE(shown("UI Root/Level_prompt_mode1"));
        EXPECT_EQ(pages_shown(), (std::set<std::string>{c.page}));
        EXPECT_EQ(shown(std::string(MAP) + "/back_mode1"), c.back);
        EXPECT_EQ(shown(std::string(MAP) + "/next_mode1"), c.next);
        int marked = 0;
        // Adds up the numbers of the levels in the current colour. With one mark the sum is that
        // level's number, and with none it is 0, which is what 51 or -4 must give.
        for (int n = 1; n <= 50; ++n) marked += label_colour(n) == LevelMap::CURRENT_COLOUR ? n : 0;
        EXPECT_EQ(marked, LevelMap::page_of(c.current) ? c.current : 0);
        // Picks a level from the middle of the page shown: page 1 gives 5, page 3 gives 25 and
        // page 5 gives 45. Tapping it shows that the map still works after a stored level without
        // a button.
        const int on_page = 10 * *LevelMap::page_number(c.page) - 5;
        EXPECT_TRUE(tap(button(on_page)));
        EXPECT_EQ(tarvex_engine::scene_load_name, "Hospital_Mode2_Store");
        EXPECT_EQ(world->prefs().get_int("current_level_mode1"), on_page);
    }
}

// This differs from the 51 in the test above, where the map had not been opened before and came up
// on the last page. Here page 3 was the last one shown, so it stays, and both arrows stay with it.
TEST_F(HomeTest, AboveTheLastLevelTheMapKeepsThePageShownLast) {
    given_unlocked_up_to(50);
    world->prefs().set_int("current_level_mode1", 12);
    given_tutorial_done();
    boot_to_home();
    home()->select_mode1();
    ASSERT_TRUE(tap(std::string(MAP) + "/next_mode1"));
    ASSERT_EQ(pages_shown(), (std::set<std::string>{"screen3"}));
    home()->mode1_close();
    // The closing animation takes half a second, so the map is fully hidden before it is opened
    // again.
    run(0.6);

    world->prefs().set_int("current_level_mode1", 51);
    home()->select_mode1();
    EXPECT_EQ(pages_shown(), (std::set<std::string>{"screen3"}));
    EXPECT_TRUE(shown(std::string(MAP) + "/back_mode1"));
    EXPECT_TRUE(shown(std::string(MAP) + "/next_mode1"));
}

TEST_F(HomeTest, ArrowsPageThroughAllFivePages) {
    given_tutorial_done();
    boot_to_home();
    home()->select_mode1();
    const std::string next = std::string(MAP) + "/next_mode1", back = std::string(MAP) + "/back_mode1";

    // The lookup through the world gives nothing for the hidden arrow. tap() uses the same lookup,
    // so a tap on it could not land either.
    EXPECT_FALSE(world->find(back)) << "no way back from the first page";
    home()->mode1_back();  // even when asked directly
    EXPECT_EQ(pages_shown(), (std::set<std::string>{"screen1"}));

    // Walks forward through pages 2 to 5 and then back to 1. After each tap exactly one page may
    // be shown, and an arrow goes away only at its own end of the row.
    for (int page = 2; page <= 5; ++page) {
        ASSERT_TRUE(tap(next)) << page;
        EXPECT_EQ(pages_shown(), (std::set<std::string>{LevelMap::page_name(page)}));
        EXPECT_TRUE(shown(back));
        EXPECT_EQ(shown(next), page != 5);
    }
    for (int page = 4; page >= 1; --page) {
        ASSERT_TRUE(tap(back)) << page;
        EXPECT_EQ(pages_shown(), (std::set<std::string>{LevelMap::page_name(page)}));
        EXPECT_TRUE(shown(next));
        EXPECT_EQ(shown(back), page != 1);
    }
}

TEST_F(HomeTest, PressingALevelStoresItAndOpensTheUpgradeScreenThroughTheLoadingBar) {
    given_unlocked_up_to(30);
    world->prefs().set_int("current_level_mode1", 27);
    given_tutorial_done();
    boot_to_home();
    // The wait matters for the checks further down: a top bar that had not come in yet would be
    // hidden anyway, and they would prove nothing about the level press.
    run(1);  // the top bar is in
    ASSERT_TRUE(tap("UI Root/map_btn"));
    ASSERT_EQ(pages_shown(), (std::set<std::string>{"screen3"}));

    ASSERT_TRUE(tap(button(27)));
    EXPECT_EQ(home_script::mode1_level_no, 27);
    EXPECT_EQ(world->prefs().get_int("current_level_mode1"), 27);
    EXPECT_EQ(tarvex_engine::scene_load_name, "Hospital_Mode2_Store");
    for (const char* hidden : {"UI Root/Level_prompt_mode1", "UI Root/money_bg", "UI Root/diamond_bg", "UI Root/energy_bg",
                               "UI Root/setting_btn_go", "UI Root/leader_btn", "UI Root/achivement_btn", "UI Root/language_btn"})
        EXPECT_FALSE(shown(hidden)) << hidden;
    // The press leaves the name of the next scene, and the loading bar picks it up in the
    // following frame. Only then is its panel visible.
    frame();
    EXPECT_TRUE(shown("Loading_root/LoadingPanel"));
    EXPECT_TRUE(bar()->is_switching());

    const double took = run_until_scene("Hospital_Mode2_Store", 3.0);
    EXPECT_EQ(world->scene_name(), "Hospital_Mode2_Store");
    // Counted from after that frame. The 1.4 s is the loading bar's run, and the tolerance covers
    // the frame steps.
    EXPECT_NEAR(took, 1.4, 0.1);
    EXPECT_EQ(home_script::mode1_level_no, 27) << "the level outlives the home scene";
}

TEST_F(HomeTest, ALockedLevelTakesNoTap) {
    given_tutorial_done();
    boot_to_home();
    home()->select_mode1();
    // tap() returns false because the touch doesn't land on the button, whose collider is off
    // while the level is locked. The two checks below make sure that nothing was stored and no
    // scene was asked for.
    EXPECT_FALSE(tap(button(2)));
    EXPECT_EQ(world->prefs().get_int("current_level_mode1"), 1);
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
}

// Runs the whole chain in order: three welcome steps by their own buttons, the pointer at the map,
// the delayed pointer at level 1, and the level press that ends it. Each step has to hide the one
// before it, or two would be on screen together.
TEST_F(HomeTest, TheHomeTutorialWelcomesThenPointsAtTheMapAndLevelOneAndEndsWithTheFirstPress) {
    boot_to_home();  // a first home visit: the tutorial flags are set
    const std::string tut = "UI Root/Tutorial/";
    EXPECT_TRUE(shown("UI Root/Tutorial"));
    EXPECT_TRUE(shown(tut + "tut_welcome1"));
    EXPECT_FALSE(tap("UI Root/map_btn")) << "the welcome steps cover the hall";

    ASSERT_TRUE(tap(tut + "tut_welcome1/call_out/ok_btn"));
    EXPECT_FALSE(shown(tut + "tut_welcome1"));
    EXPECT_TRUE(shown(tut + "tut_welcome2"));
    ASSERT_TRUE(tap(tut + "tut_welcome2/call_out/ok_btn"));
    EXPECT_TRUE(shown(tut + "tut_welcome3"));
    ASSERT_TRUE(tap(tut + "tut_welcome3/call_out/ok_btn"));
    EXPECT_FALSE(shown(tut + "tut_welcome3"));
    EXPECT_TRUE(shown(tut + "tut1"));

    ASSERT_TRUE(tap("UI Root/map_btn"));
    EXPECT_FALSE(shown(tut + "tut1"));
    // The pointer at level 1 comes a little over half a second after the map opens. It must be
    // absent after 0.5 s and present after 0.65 s, and by then the routine that waited for it must
    // be finished.
    run(0.5);
    EXPECT_FALSE(shown(tut + "tut2"));
    run(0.15);
    EXPECT_TRUE(shown(tut + "tut2"));
    EXPECT_FALSE(home()->is_routine_running("level_tut"));

    ASSERT_TRUE(tap(button(1))) << "the pointer lets the tap through to level 1";
    // The first level press ends the home tutorial and nothing else, so this flag drops to 0 while
    // the one for the level tutorials stays at 1.
    EXPECT_EQ(world->prefs().get_int("isHome_tuto"), 0);
    EXPECT_EQ(world->prefs().get_int("isHospitalTutorial"), 1) << "the level tutorials still run";
    run_until_scene("Hospital_Mode2_Store", 3.0);

    // Back home: no welcome, and the map opens without a pointer.
    loadingScript::request("home");
    run_until_scene("home", 3.0);
    frame();
    EXPECT_FALSE(shown("UI Root/Tutorial"));
    home()->select_mode1();
    // A full second is longer than the delay measured above, so a pointer that was still due would
    // have appeared by now.
    run(1);
    EXPECT_FALSE(shown(tut + "tut2"));
}

TEST_F(HomeTest, ThePointerAtLevelOneWaitsForTheTutorialStillRunning) {
    boot_to_home();
    home()->select_mode1();
    // Changed after the map has opened and the wait has begun. The flag must therefore be read
    // again when the wait ends, and not just at its start.
    world->prefs().set_int("isHome_tuto", 0);  // ended meanwhile
    run(1);
    EXPECT_FALSE(shown("UI Root/Tutorial/tut2"));
}

TEST_F(HomeTest, TheTopBarComesInOneItemEveryTenthOfASecond) {
    given_tutorial_done();
    boot_to_home();  // one frame into the scene
    // This is the order of entrance, and the loop below relies on it: after i tenths of a second,
    // item i - 1 has to be the newest one shown.
    const std::vector<std::string> order = {"money_bg", "diamond_bg", "energy_bg", "setting_btn_go",
                                            "leader_btn", "achivement_btn", "language_btn"};
    auto count_shown = [&] {
        int n = 0;
        for (const auto& name : order) n += shown("UI Root/" + name) ? 1 : 0;
        return n;
    };
    auto collider_on = [&](const std::string& path) { return find(path)->get_component<engine::Collider>()->enabled(); };
    EXPECT_EQ(count_shown(), 0);
    // The button must not take taps before it is in, so its collider starts switched off.
    EXPECT_FALSE(collider_on("UI Root/setting_btn_go"));
    for (int i = 1; i <= 7; ++i) {
        run(0.1);
        // The exact count catches an item that comes early as well as one that is late. After
        // three tenths it is 3, and the newest is "energy_bg".
        EXPECT_EQ(count_shown(), i) << "after " << i << " tenths";
        EXPECT_TRUE(shown("UI Root/" + order[static_cast<std::size_t>(i - 1)]));
    }
    // With the last item in, the buttons take taps again, including the two buy buttons nested
    // inside the wallet displays.
    for (const char* path : {"UI Root/setting_btn_go", "UI Root/leader_btn", "UI Root/achivement_btn",
                             "UI Root/money_bg/bg/buy_coin", "UI Root/diamond_bg/bg/buy_gems"})
        EXPECT_TRUE(collider_on(path)) << path;
}

TEST_F(HomeTest, ClosingTheMapAnimatesItOutThenHidesIt) {
    given_tutorial_done();
    boot_to_home();
    ASSERT_TRUE(tap("UI Root/map_btn"));
    auto* animator = find(MAP)->get_component<engine::Animator>();
    // Lets the entrance play out first, so the exit state seen below comes from the close button.
    run(0.5);

    ASSERT_TRUE(tap(std::string(MAP) + "/close_btn"));
    // The pages go at once, while the panel around them stays for its animation. The prompt itself
    // is hidden about half a second after the tap.
    EXPECT_TRUE(pages_shown().empty());
    EXPECT_TRUE(animator->get_bool("exit"));
    run(0.4);
    EXPECT_TRUE(shown("UI Root/Level_prompt_mode1"));
    EXPECT_EQ(animator->current_state(), "exit");
    run(0.15);
    EXPECT_FALSE(shown("UI Root/Level_prompt_mode1"));

    // Opened again, it comes in fresh rather than straight back into its exit.
    ASSERT_TRUE(tap("UI Root/map_btn"));
    // Half a second is as long as the exit takes. An exit flag left over from the first closing
    // would have hidden the map again by now.
    run(0.5);
    EXPECT_TRUE(shown("UI Root/Level_prompt_mode1"));
    EXPECT_NE(animator->current_state(), "exit");
    EXPECT_EQ(pages_shown(), (std::set<std::string>{"screen1"}));
}

TEST_F(HomeTest, EnergyAlwaysReadsFullInTheStoredLanguage) {
    struct Case {
        const char* language;
        const char* full_text;
    };
    // The keys are the language names as the game stores them, so "france" and "japenese" are
    // right here even though they look like mistakes.
    const Case cases[] = {{"english", "Energy Full"},    {"france", "Énergie pleine"}, {"german", "Energie voll"},
                          {"spanish", "Energía completa"}, {"italian", "Energia completa"},
                          {"portuguese", "Energia cheia"}, {"russian", "Полная энергия"},
                          {"japenese", "エネルギーフル"}, {"korean", "에너지 완전"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        fresh_world();
        world->prefs().set_string("language_select", c.language);
        // A low value is stored on purpose: the home screen has to raise it to 15 in the store as
        // well as on the label.
        world->prefs().set_int("Total_energy", 3);
        boot_to_home();
        EXPECT_EQ(label_text("UI Root/energy_bg/energy_label"), "15/15");
        EXPECT_EQ(world->prefs().get_int("Total_energy"), 15);
        EXPECT_EQ(label_text("UI Root/energy_bg/Energy_Full_Text"), c.full_text);
        // These two checks read the objects' own active flag instead of using shown(), because the
        // energy display around them may not have come in yet so soon after the boot.
        EXPECT_TRUE(find("UI Root/energy_bg/Energy_Full_Text")->active_self());
        EXPECT_FALSE(find("UI Root/energy_bg/Energy_Text")->active_self());
        EXPECT_EQ(label_text("UI Root/energy_bg/Energy_timer_text"), "");
    }
}

TEST_F(HomeTest, AnUnknownLanguageKeepsTheScenesEnergyText) {
    boot_to_home();
    // Read from a first boot with no language stored, which gives the text the rows below are
    // compared with. No translation has to be written into the test.
    const std::string scene_text = label_text("UI Root/energy_bg/Energy_Full_Text");
    // The match is exact: "English" with a capital and the correctly spelt "japanese" are both
    // unknown, just like a made-up name. The energy count doesn't depend on the language and still
    // reads full.
    for (const char* language : {"klingon", "English", "japanese", ""}) {
        SCOPED_TRACE(language);
        fresh_world();
        world->prefs().set_string("language_select", language);
        boot_to_home();
        EXPECT_EQ(label_text("UI Root/energy_bg/Energy_Full_Text"), scene_text);
        EXPECT_EQ(label_text("UI Root/energy_bg/energy_label"), "15/15");
    }
}

TEST_F(HomeTest, TheHomeSceneEndsTheSwitchAndAsksForItsMusic) {
    boot_to_home();
    EXPECT_FALSE(shown("Loading_root/LoadingPanel"));
    EXPECT_EQ(plugin_calls("hideSplashView"), 2) << "once by the loading bar, once by the home screen";
    ASSERT_NE(home(), nullptr);
    // The home screen's reference must lead to the same startup component that the fixture booted,
    // and not to a second one made with the scene.
    EXPECT_EQ(home()->engine.get(), startup());
}

}  // namespace
}  // namespace game::testing
