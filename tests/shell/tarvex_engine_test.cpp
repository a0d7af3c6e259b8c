// The start-up as a player meets it: the consent prompt on a first run, the first scene chosen
// by the stored flags, the first-run defaults that never overwrite, the sign-in check, the
// plug-in's call-backs, the buttons on "Engine" and the shuffle utility.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "boot_fixture.h"
#include "engine/button.h"
#include "platform/config.h"
#include "platform/url_opener.h"

namespace game::testing {
namespace {

using StartupTest = BootFixture;

TEST_F(StartupTest, FirstRunHoldsAtTheConsentPromptAndAcceptingOpensTheStory) {
    boot();
    // The prompt is already up after these frames, and no scene load has been asked for yet.
    frames(2);
    EXPECT_TRUE(shown("PrivacyPolicy_Prompt"));
    EXPECT_FALSE(shown("Loading_root"));
    // The fallback -1 would show if the key were absent, so reading 0 proves that the start-up
    // stored the "not accepted" value.
    EXPECT_EQ(world->prefs().get_int("PrivacyAccepted", -1), 0);

    // Nothing else happens while the player has not answered.
    run(5);
    // Five seconds is longer than the 3.0 limit these tests give a scene switch, so a load started
    // too early would have finished and shown up here.
    EXPECT_EQ(world->scene_name(), "engine");
    EXPECT_FALSE(shown("Loading_root"));
    // Presence is asked for directly, because a read with a default could not tell a missing key
    // from a stored one.
    EXPECT_FALSE(world->prefs().has_key("story_entry"));
    EXPECT_FALSE(world->prefs().has_key("language_select"));
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());

    // No frame runs between this press and the check of scene_load_name, so accepting has to hide
    // the prompt, store the defaults and name the scene inside the press itself.
    find("PrivacyPolicy_Prompt/Panel/accept_btn")->get_component<engine::Button>()->press();
    EXPECT_FALSE(shown("PrivacyPolicy_Prompt"));
    EXPECT_TRUE(shown("Loading_root/LoadingPanel"));
    EXPECT_EQ(world->prefs().get_int("PrivacyAccepted"), 1);
    EXPECT_EQ(world->prefs().raw("story_entry"), engine::SettingsStore::Value(0));
    EXPECT_EQ(world->prefs().get_string("language_select"), "english");
    EXPECT_EQ(tarvex_engine::scene_load_name, "story");

    run_until_scene("story", 3.0);
    EXPECT_EQ(world->scene_name(), "story");
    // The name is the pending request: it is set while a load is under way and has to be empty
    // again once the scene is open.
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
    ASSERT_NE(startup(), nullptr) << "\"Engine\" survives the switch";
    // The panel is checked one frame after the switch, since it is the opened scene that hides it.
    frame();
    EXPECT_FALSE(shown("Loading_root/LoadingPanel")) << "the opened scene hides the panel";
}

TEST_F(StartupTest, TheSplashGoesOneSecondAfterTheConsentPromptShows) {
    boot();
    run(0.9);
    EXPECT_EQ(plugin_calls("hideSplashView"), 0);
    // The two runs add up to 1.1 seconds, so the checks at 0.9 and 1.1 bracket the one-second mark
    // with room for frame rounding.
    run(0.2);
    EXPECT_EQ(plugin_calls("hideSplashView"), 1);
}

TEST_F(StartupTest, FirstRunDefaultsFillOnlyWhatIsMissing) {
    // Both keys are seeded with 0 before the boot. The default is 1, so a start-up that overwrote
    // stored values would turn them into 1 and fail the loop below.
    world->prefs().set_int("isHome_tuto", 0);
    world->prefs().set_int("is_tuto_Level_5", 0);
    boot();
    for (const char* key : FIRST_RUN_TUTORIAL_KEYS) {
        const std::string k = key;
        const int want = (k == "isHome_tuto" || k == "is_tuto_Level_5") ? 0 : 1;
        EXPECT_EQ(world->prefs().raw(k), engine::SettingsStore::Value(want)) << k;
    }
    // This key gets 0 rather than the tutorial default of 1, so it is checked apart from the loop.
    EXPECT_EQ(world->prefs().raw("PrivacyAccepted"), engine::SettingsStore::Value(0));
}

TEST_F(StartupTest, AReturningPlayerGoesStraightToTheSceneTheStoryFlagNames) {
    struct Case {
        std::optional<int> story_entry;
        std::string scene;
    };
    // Zero and a missing flag mean the story, and other values mean home. The rows 7 and -1 rule
    // out a test for exactly 1 or for a positive number.
    const Case cases[] = {{1, "home"}, {7, "home"}, {-1, "home"}, {0, "story"}, {std::nullopt, "story"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story_entry ? std::to_string(*c.story_entry) : "missing");
        // Each row needs its own world, or the flags and the open scene of the row before would
        // decide the result.
        fresh_world();
        world->prefs().set_int("PrivacyAccepted", 1);
        if (c.story_entry) world->prefs().set_int("story_entry", *c.story_entry);
        boot();
        frame();  // start: the first scene is chosen at once, without a wait
        EXPECT_FALSE(shown("PrivacyPolicy_Prompt"));
        EXPECT_TRUE(shown("Loading_root"));
        EXPECT_EQ(tarvex_engine::scene_load_name, c.scene);
        // The missing row expects a 0 to have been written, since -99 would come back if the key
        // were still absent. The other rows expect their own value unchanged.
        EXPECT_EQ(world->prefs().get_int("story_entry", -99), c.story_entry.value_or(0));
        EXPECT_LT(run_until_scene(c.scene, 3.0), 1.6);
        EXPECT_EQ(world->scene_name(), c.scene);
    }
}

TEST_F(StartupTest, AStoredLanguageIsKept) {
    // The stored language has to differ from "english", which the first run writes, or an
    // overwrite would go unnoticed.
    given_returning_player();
    world->prefs().set_string("language_select", "german");
    boot();
    frame();
    EXPECT_EQ(world->prefs().get_string("language_select"), "german");
}

TEST_F(StartupTest, SignInStartsOnlyWhenThePlayerIsNotSignedIn) {
    // The answer is set before the boot because the start-up asks the plug-in on its own, and just
    // once.
    bridge.context().answer("isLogin", true);
    boot();
    frame();
    EXPECT_TRUE(startup()->is_login);
    EXPECT_EQ(plugin_calls("isLogin"), 1);
    EXPECT_EQ(plugin_calls("onSignInButtonClicked"), 0);
}

TEST_F(StartupTest, SignInStartsOnceWhenThePlayerIsSignedOut) {
    given_returning_player();
    boot();
    // The run lasts past the scene switch so that a second sign-in attempt, made when "home"
    // opens, would raise the count to 2.
    run(3);  // through the switch to "home"
    EXPECT_FALSE(startup()->is_login);
    EXPECT_EQ(plugin_calls("onSignInButtonClicked"), 1);
}

TEST_F(StartupTest, AnUnreachablePluginCountsAsSignedOutAndTheGameGoesOn) {
    // The plug-in is cut off before the boot, so the sign-in check itself meets the failure and
    // has to fall back to "signed out" without stopping the scene load.
    bridge.set_reachable(false);
    given_returning_player();
    boot();
    run_until_scene("home", 3.0);
    EXPECT_FALSE(startup()->is_login);
    EXPECT_EQ(world->scene_name(), "home");
}

TEST_F(StartupTest, EngineSurvivesSceneLoadsAndKeepsTheScreenAwake) {
    boot_to_home();
    ASSERT_NE(startup(), nullptr);
    EXPECT_TRUE(startup()->object().persistent());
    EXPECT_TRUE(ApplicationControl::is_never_sleep());
    EXPECT_TRUE(logged("isnotification_block false"));
}

// onLoadGame by case: the cloud text, whether a text was already announced this run, whether a
// choice is pending, the open scene; what it leaves behind.
TEST_F(StartupTest, OnLoadGameByCase) {
    // A true once means that no cloud text has been announced yet in this run; dataOnServer is the
    // pending choice. Both are forced to the row's values before the call-back arrives.
    struct Case {
        const char* what;
        std::string data;
        bool once_before;
        bool pending_before;
        bool home_open;
        bool pending_after;
        bool once_after;
        std::optional<int> load_from_server_after;  // nullopt: left at its earlier 1
    };
    // An empty text writes 0 and leaves both flags alone. The first real text raises the pending
    // choice and clears once. A later one writes 0 only if home is open and no choice is pending;
    // otherwise it just replaces loadedstring.
    const Case cases[] = {
        {"an empty text", "", true, false, false, false, true, 0},
        {"an empty text while a choice is pending", "", false, true, true, true, false, 0},
        {"the first text of a run", "#save#", true, false, false, true, false, std::nullopt},
        {"the first text of a run, home open", "#save#", true, false, true, true, false, std::nullopt},
        {"a later text while home is open", "#save2#", false, false, true, false, false, 0},
        {"a later text elsewhere", "#save2#", false, false, false, false, false, std::nullopt},
        {"a later text while a choice is pending", "#save2#", false, true, true, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh_world();
        given_returning_player();
        boot();
        if (c.home_open) run_until_scene("home", 3.0);
        // Starting from 1 makes both outcomes visible: a row that writes the key ends at 0, and a
        // row that leaves it alone still reads 1.
        world->prefs().set_int("isLoadFromServer", 1);
        startup()->once = c.once_before;
        tarvex_engine::dataOnServer = c.pending_before;

        // As the plug-in sends it: by name to "Engine", handed over on the main thread.
        bridge.send_callback("onLoadGame", c.data);
        // The call-back waits in the queue until this call, so the checks below have to come after
        // it.
        queue.run_pending();

        EXPECT_EQ(tarvex_engine::loadedstring, c.data);
        EXPECT_EQ(tarvex_engine::dataOnServer, c.pending_after);
        EXPECT_EQ(startup()->once, c.once_after);
        EXPECT_EQ(world->prefs().get_int("isLoadFromServer"), c.load_from_server_after.value_or(1));
    }
}

TEST_F(StartupTest, OnlyTheFirstTextOfARunAnnouncesACloudSave) {
    boot_to_home();
    startup()->onLoadGame("#first#");
    EXPECT_TRUE(tarvex_engine::dataOnServer);
    // Without this reset the second text would arrive while a choice is pending, and the key would
    // stay at 1 instead of becoming 0.
    tarvex_engine::dataOnServer = false;  // the home screen asked the player
    world->prefs().set_int("isLoadFromServer", 1);
    startup()->onLoadGame("#second#");
    EXPECT_FALSE(tarvex_engine::dataOnServer);
    EXPECT_EQ(world->prefs().get_int("isLoadFromServer"), 0);
    EXPECT_EQ(tarvex_engine::loadedstring, "#second#");
}

TEST_F(StartupTest, TheOtherCallBacksChangeNothing) {
    boot_to_home();
    // Comparing whole snapshots catches a change to any stored key, including ones this test does
    // not know by name.
    const auto prefs_before = world->prefs().snapshot();
    for (const char* cb : {"onSaved", "onGoogleConnected", "onAchievementLoaded"}) bridge.send_callback(cb, "x");
    queue.run_pending();
    EXPECT_EQ(world->prefs().snapshot(), prefs_before);
    EXPECT_TRUE(tarvex_engine::loadedstring.empty());
    EXPECT_FALSE(tarvex_engine::dataOnServer);
    EXPECT_TRUE(startup()->once);
}

TEST_F(StartupTest, ExitPromptButtons) {
    boot_to_home();
    engine::Object* prompt = find("Loading_root/exit_prompt");
    ASSERT_NE(prompt, nullptr);
    prompt->set_active(true);
    find("Loading_root/exit_prompt/Panel/no_btn")->get_component<engine::Button>()->press();
    EXPECT_FALSE(prompt->active_self());
    // The quit flag is checked before "yes" is pressed, so that the later true can only come from
    // a press after this point.
    EXPECT_FALSE(ApplicationControl::is_quit_requested());

    prompt->set_active(true);
    find("Loading_root/exit_prompt/Panel/rate_btn")->get_component<engine::Button>()->press();
    EXPECT_TRUE(prompt->active_self()) << "rating from the exit prompt does nothing";
    find("Loading_root/exit_prompt/Panel/yes_btn")->get_component<engine::Button>()->press();
    EXPECT_TRUE(ApplicationControl::is_quit_requested());
}

TEST_F(StartupTest, MoreGamesOpensTheStorePageOfTheSettings) {
    platform::FakeUrlOpener opener;
    auto config = platform::Config::parse(R"({"store_links": {"more_games": "https://store.example.invalid/dev?id=1"}})");
    ASSERT_TRUE(config.ok()) << config.error();
    // The services keep plain pointers to these locals, so the opener and the parsed settings have
    // to outlive the more_game() calls.
    platform::services().url_opener = &opener;
    platform::services().config = &*config;
    boot_to_home();
    startup()->more_game();
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://store.example.invalid/dev?id=1"});

    // Without an address, or without an opener, nothing opens and nothing fails.
    auto empty = platform::Config::parse("{}");
    // An empty object parses without error, so the next call meets valid settings that merely lack
    // the address.
    ASSERT_TRUE(empty.ok());
    platform::services().config = &*empty;
    startup()->more_game();
    platform::services().url_opener = nullptr;
    startup()->more_game();
    // One count covers both calls above: the list still holds just the page opened with the full
    // settings.
    EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(StartupTest, TutorialUnlockFillsTheWallet) {
    boot_to_home();
    // The method is reached by its name as a string, so renaming it in the class would break this
    // path without a compile error.
    world->send_message(find("Engine"), "TutorialUnlock");
    EXPECT_EQ(world->prefs().get_int("Total_money"), 100000);
    EXPECT_EQ(world->prefs().get_int("Total_gem"), 1000);
}

TEST(ShuffleTest, ZeroAndOneElementsStayAsTheyAre) {
    engine::Random random(7);
    std::vector<int> none;
    tarvex_engine::Shuffle(none, random);
    EXPECT_TRUE(none.empty());
    std::vector<std::string> one{"only"};
    // With one element the draw gives 0 + floor(0.99*1) = 0, so the element could only be swapped
    // with itself.
    random.script({0.99});
    tarvex_engine::Shuffle(one, random);
    EXPECT_EQ(one, std::vector<std::string>{"only"});
}

TEST(ShuffleTest, EachIndexSwapsWithTheOneItsDrawPicks) {
    engine::Random random(7);
    // i=0: 0 + floor(0.5*5)=2; i=1: 1 + floor(0.0*4)=1; i=2: 2 + floor(0.99*3)=4;
    // i=3: 3 + floor(0.5*2)=4; i=4: 4 + floor(0.7*1)=4; then 0.25 is left for the next caller.
    random.script({0.5, 0.0, 0.99, 0.5, 0.7, 0.25});
    std::vector<char> v{'a', 'b', 'c', 'd', 'e'};
    tarvex_engine::Shuffle(v, random);
    // Step by step: abcde becomes cbade (0 with 2), stays (1 with 1), becomes cbeda (2 with 4),
    // then cbead (3 with 4), and stays (4 with 4).
    EXPECT_EQ(v, (std::vector<char>{'c', 'b', 'e', 'a', 'd'}));
    EXPECT_DOUBLE_EQ(random.value(), 0.25) << "one draw per element, no more";

    // Any element type and any array: bools packed in a vector, a fixed array.
    random.script({0.9, 0.0, 0.0});
    // A vector of bools hands out proxy objects instead of references, so the swap must not rely
    // on a plain reference to the element. The draw 0.9 gives floor(0.9*3) = 2 and moves the true
    // to the end.
    std::vector<bool> flags{true, false, false};
    tarvex_engine::Shuffle(flags, random);
    EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
    random.script({0.0, 0.6, 0.1});
    // Index 1 draws 1 + floor(0.6*2) = 2 and swaps 2 with 3; the other two draws pick their own
    // index.
    std::array<int, 3> a{1, 2, 3};
    tarvex_engine::Shuffle(a, random);
    EXPECT_EQ(a, (std::array<int, 3>{1, 3, 2}));
}

TEST(ShuffleTest, ADrawJustBelowOneStaysInside) {
    engine::Random random(7);
    // This is the largest double below 1. Rounded to float it would become 1, and index 0 would
    // pick 3, one past the end. In double the picks are 2, 2 and 2: 123, 321, 312.
    random.script({0.9999999999999999, 0.9999999999999999, 0.9999999999999999});
    std::vector<int> v{1, 2, 3};
    tarvex_engine::Shuffle(v, random);
    EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
}

}  // namespace
}  // namespace game::testing
