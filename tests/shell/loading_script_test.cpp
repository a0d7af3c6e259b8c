// The loading bar as the player sees it: how long a switch takes and what the frame time does
// to it, the panel and its music, a second request during a switch, the in-level restart road
// over the transition scene, and the ad prompts the ad manager's events drive.
#include "boot_fixture.h"
#include "engine/audio_source.h"
#include "engine/button.h"
#include "engine/sprite.h"

namespace game::testing {
namespace {

class LoadingBarTest : public BootFixture {
protected:
    // Reads the fill from the sprite that is drawn. Tests that use bar()->FillAmount read the
    // script's own value instead, which may pass 1.
    float bar_fill() const { return find("Loading_root/LoadingPanel/bar")->get_component<engine::Sprite>()->fill_amount(); }
    engine::AudioSource* music() const { return find("Loading_root/LoadingPanel")->get_component<engine::AudioSource>(); }
};

// Follows one switch from request to hidden panel. The time is measured in steps of STEP, so the
// tolerance of 0.06 s leaves room for a few frames of rounding in the waits.
TEST_F(LoadingBarTest, ASwitchTakesAboutOnePointFourSecondsAtSixtyFrames) {
    boot_to_home();
    EXPECT_FALSE(shown("Loading_root/LoadingPanel"));

    loadingScript::request("Hospital_Mode2_Store");
    // A request only leaves a flag and a scene name behind; a frame has to run before the bar
    // picks them up and shows the panel.
    frame();
    EXPECT_TRUE(shown("Loading_root/LoadingPanel"));
    EXPECT_FALSE(loadingScript::loading_bar_anim) << "the request is taken and cleared";
    EXPECT_FLOAT_EQ(bar()->FillAmount, 0);

    // At 0.9 s the bar must be partly full with the old scene still open, which shows that the
    // fill comes before the load.
    run(0.9);
    EXPECT_GT(bar_fill(), 0.3f);
    EXPECT_LT(bar_fill(), 0.8f);
    EXPECT_EQ(world->scene_name(), "home");

    // The total adds the 0.9 s already run, the single frame() after the request, counted as STEP,
    // and the time until the scene changes.
    const double took = 0.9 + STEP + run_until_scene("Hospital_Mode2_Store", 3.0);
    EXPECT_EQ(world->scene_name(), "Hospital_Mode2_Store");
    EXPECT_NEAR(took, 1.4, 0.06);
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty()) << "the opened scene starts with no request pending";
    EXPECT_TRUE(shown("Loading_root/LoadingPanel")) << "until the new scene starts";
    EXPECT_FALSE(SoundHandler::SoundChange) << "the music is chosen again for the new scene";

    // The scene opens with the panel still up, and the next frame takes it down. The bar's sprite
    // is emptied a little later, hence the extra 0.1 s before it is read.
    frame();
    EXPECT_FALSE(shown("Loading_root/LoadingPanel"));
    run(0.1);
    EXPECT_FLOAT_EQ(bar_fill(), 0) << "the bar is emptied after the switch";
}

// The fill grows by frame time, so one long frame can carry it past full. The value is not cut off
// at 1, and any check for a full bar has to accept larger values.
TEST_F(LoadingBarTest, OneTwoSecondFrameEndsTheFill) {
    boot_to_home();
    loadingScript::request("story");
    run(0.4);  // through the two waits before the fill
    ASSERT_EQ(world->scene_name(), "home");
    // The whole two seconds land on the fill, yet the scene does not open in this frame: the loop
    // tests for a full bar before it adds, so the load comes one frame later.
    frame(2.0);
    EXPECT_GE(bar()->FillAmount, 2.0f) << "the fill value may pass 1";
    frame();  // the fill loop sees it is full and opens the scene
    EXPECT_EQ(world->scene_name(), "story");
}

// The waits and the fill both run on scaled time. A request made while the game is at time scale 0
// shows the panel and then stands still, here for 30 s, until the scale is raised again.
TEST_F(LoadingBarTest, AtTimeScaleZeroTheSwitchNeverEnds) {
    boot_to_home();
    world->time().time_scale = 0;
    loadingScript::request("story");
    run(30);
    EXPECT_EQ(world->scene_name(), "home");
    EXPECT_TRUE(shown("Loading_root/LoadingPanel"));
    EXPECT_FLOAT_EQ(bar()->FillAmount, 0);

    // The waiting switch carries on by itself once time moves; no second request is needed.
    world->time().time_scale = 1;
    EXPECT_LT(run_until_scene("story", 3.0), 1.5);
    EXPECT_EQ(world->scene_name(), "story");
}

// A request made during a switch is taken, logged and dropped, not queued. Its flag and scene name
// must both be cleared, or the same scene would load again after the switch.
TEST_F(LoadingBarTest, ASecondRequestDuringASwitchIsIgnored) {
    boot_to_home();
    loadingScript::request("story");
    run(0.5);
    loadingScript::request("story");  // a double tap of the story's skip, say
    frame();
    EXPECT_FALSE(loadingScript::loading_bar_anim);
    EXPECT_TRUE(logged("ignored: a switch is running"));

    run_until_scene("story", 3.0);
    EXPECT_EQ(world->scene_name(), "story");
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
    // Long enough for a whole further switch, so a request left pending would show up here as a
    // second load.
    run(3);
    EXPECT_EQ(world->scene_name(), "story") << "no second scene load";
    EXPECT_FALSE(logged("not loaded"));

    // Once the switch is over, the next request is served.
    loadingScript::request("home");
    // Dropping the second request must not leave the bar marked as busy; this switch would then
    // never finish.
    EXPECT_LT(run_until_scene("home", 3.0), 1.5);
    EXPECT_EQ(world->scene_name(), "home");
}

// The running switch keeps the scene it started with. The later name is thrown away as well, so
// "lunvek_store" is opened neither now nor afterwards.
TEST_F(LoadingBarTest, ASecondRequestNamingAnotherSceneDoesNotRedirectTheSwitch) {
    boot_to_home();
    loadingScript::request("story");
    run(0.5);
    loadingScript::request("lunvek_store");
    run(3);
    EXPECT_EQ(world->scene_name(), "story");
    EXPECT_TRUE(tarvex_engine::scene_load_name.empty());
}

// An empty name is logged and opens nothing. The request that follows proves that the refused one
// did not leave the bar in a running state.
TEST_F(LoadingBarTest, ARequestWithoutASceneNameOpensNothing) {
    boot_to_home();
    loadingScript::request("");
    run(3);
    EXPECT_EQ(world->scene_name(), "home");
    EXPECT_TRUE(logged("without a scene name"));
    loadingScript::request("story");
    EXPECT_LT(run_until_scene("story", 3.0), 1.5);
}

// The switch has to survive a scene change made from outside. The bar's root is persistent, so
// loading the transition scene between the request and the next frame does not destroy it.
TEST_F(LoadingBarTest, TheRestartRoadRunsTheBarOverTheTransitionScene) {
    boot_to_home();
    // As the in-level screen's restart does it: request, then open the empty scene at once.
    loadingScript::request("Hospital_Mode2_Store");
    world->load_scene("blank_scene_switch");
    frame();
    EXPECT_EQ(world->scene_name(), "blank_scene_switch");
    EXPECT_TRUE(shown("Loading_root/LoadingPanel")) << "the empty scene leaves the panel up";
    // Going through the empty scene adds no time: the total is the same 1.4 s as for a plain
    // switch, with the frame() above counted as STEP.
    const double took = STEP + run_until_scene("Hospital_Mode2_Store", 3.0);
    EXPECT_EQ(world->scene_name(), "Hospital_Mode2_Store");
    EXPECT_NEAR(took, 1.4, 0.06);
}

// The count rises step by step: 0 when the bar has just started, 1 after its first wait, 2 when
// the home screen starts, 3 after the first wait of the next switch. Repeated calls are expected.
TEST_F(LoadingBarTest, EachStartRemovesTheSplashAfterItsFirstWait) {
    given_returning_player();
    boot();
    frame();  // the start-up activates the bar
    frame();  // the bar starts
    EXPECT_EQ(plugin_calls("hideSplashView"), 0);
    // Just long enough for the first wait to pass, while the switch to the home scene is still
    // running.
    run(0.07);
    EXPECT_EQ(plugin_calls("hideSplashView"), 1);
    run_until_scene("home", 3.0);
    frame();
    EXPECT_EQ(plugin_calls("hideSplashView"), 2) << "the home screen removes it too when it starts";
    loadingScript::request("story");
    run(0.1);
    EXPECT_EQ(plugin_calls("hideSplashView"), 3);
}

// The music setting decides whether the source plays, and "music_value" gives its volume. The
// volume is checked only where music plays.
TEST_F(LoadingBarTest, TheLoadingMusicPlaysOnlyWhileMusicIsOn) {
    struct Case {
        const char* what;
        std::optional<int> music;
        bool plays;
    };
    const Case cases[] = {{"music on", 1, true}, {"music off", 0, false}, {"first run: the sound bus writes music on first", std::nullopt, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a new world, since the settings have to be in place before boot() starts
        // the bar.
        fresh_world();
        given_returning_player();
        // With no value the key stays unset, which leaves it to the start-up to write the default
        // before the bar reads it.
        if (c.music) world->prefs().set_int("music", *c.music);
        world->prefs().set_float("music_value", 0.25f);
        boot();
        frames(2);
        ASSERT_NE(music(), nullptr);
        EXPECT_EQ(music()->is_playing(), c.plays);
        if (c.plays) {
            EXPECT_FLOAT_EQ(music()->volume(), 0.25f);
        }
    }
}

// The root must persist across scene loads, because the static instance and the running switch
// both depend on this one object.
TEST_F(LoadingBarTest, TheFirstBarThatStartsIsTheInstance) {
    boot_to_home();
    EXPECT_EQ(loadingScript::instance.get(), bar());
    EXPECT_TRUE(find("Loading_root")->persistent());
}

// The loading prompt opens and closes with the ad manager's events, and the loadingpromtenable
// flag follows it both ways. The sorry prompt has no closing event: five seconds change nothing,
// and only its button hides it.
TEST_F(LoadingBarTest, AdEventsDriveTheLoadingAndSorryPrompts) {
    boot_to_home();
    AdEngine::OnLoadingAd.raise();
    EXPECT_TRUE(shown("Loading_root/LoadingPrompt"));
    EXPECT_TRUE(loadingScript::instance->loadingpromtenable);
    AdEngine::OnAdLoaded.raise();
    EXPECT_FALSE(shown("Loading_root/LoadingPrompt"));
    EXPECT_FALSE(loadingScript::instance->loadingpromtenable);

    AdEngine::OnSorryPrompt.raise();
    run(5);
    EXPECT_TRUE(shown("Loading_root/SorryPrompt")) << "the sorry prompt stays until its button";
    find("Loading_root/SorryPrompt/Panel/ok_btn")->get_component<engine::Button>()->press();
    EXPECT_FALSE(shown("Loading_root/SorryPrompt"));
}

// Handlers are added when the root becomes active and removed when it is switched off. The count
// of 1 shows that there is one subscription per event; a second would run the handler twice.
TEST_F(LoadingBarTest, TheBarListensOnlyWhileItsRootIsActive) {
    boot_to_home();
    EXPECT_EQ(AdEngine::OnLoadingAd.handler_count(), 1u);
    find("Loading_root")->set_active(false);
    EXPECT_EQ(AdEngine::OnLoadingAd.handler_count(), 0u);
    EXPECT_EQ(AdEngine::OnAdLoaded.handler_count(), 0u);
    EXPECT_EQ(AdEngine::OnSorryPrompt.handler_count(), 0u);
    find("Loading_root")->set_active(true);
    EXPECT_EQ(AdEngine::OnSorryPrompt.handler_count(), 1u);
}

// The events are static and outlive the world, so a handler left in them would point to a
// destroyed object. As the teardown sends no disable notices, the removal has to come with the
// destruction itself.
TEST_F(LoadingBarTest, ATornDownWorldLeavesNoListenerBehind) {
    boot_to_home();
    ASSERT_GT(AdEngine::OnLoadingAd.handler_count(), 0u) << "someone listens while the world runs";
    ASSERT_GT(AdEngine::OnSorryPrompt.handler_count(), 0u);
    world.reset();  // no disable notices on the way out
    EXPECT_EQ(AdEngine::OnLoadingAd.handler_count(), 0u);
    EXPECT_EQ(AdEngine::OnSorryPrompt.handler_count(), 0u);
    // Raising them now reaches nothing that is gone (the sanitizer build would catch a stale one).
    AdEngine::OnLoadingAd.raise();
    AdEngine::OnSorryPrompt.raise();
}

}  // namespace
}  // namespace game::testing
