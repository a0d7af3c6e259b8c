// The result images and the result panel of both hospitals: the image, then the panel once;
// the panel's labels and stars; what a level's result keeps of the player's progress; the
// leaderboard total; and the buttons that leave the level.
#include <gtest/gtest.h>

#include "engine/animator.h"
#include "engine/encodings.h"
#include "hud_scene.h"
#include "shell/home_script.h"
#include "shell/hospital_save_data.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game::testing {
namespace {

// Root paths of the two result panels. Labels, stars and buttons are reached by adding "/Panel/"
// and the part's name.
constexpr const char* SUCCESS_PANEL = "UI Root/level_complete_panel";
constexpr const char* FAIL_PANEL = "UI Root/level_fail_panel";

// Adds to the scene fixture the ways to end a level and to read back the stored progress. Settings
// survive a repeated load within one test, which the tests on replays, prompts and the leaderboard
// total build on.
template <class Screen>
class ResultPanelTest : public HudScene<Screen> {
protected:
    using Names = typename HudScene<Screen>::Names;
    using CustomerManager = typename HudScene<Screen>::CustomerManager;

    // Plays the level to its all-done end with this many coins.
    void end_level(int coins, LevelSetup setup = {}) {
        this->load(setup);
        // The coins must be set between the load and the departure, because the departure picks
        // the result image from them.
        this->set_level_total(coins);
        // With one patient to go, the next departure is the all-done end.
        CustomerManager::level_com_check = 1;
        this->screen().patient_left();
    }
    // Ends the level and opens the panel at once.
    void end_level_and_open_panel(int coins, LevelSetup setup = {}) {
        end_level(coins, setup);
        // Skips the wait for the image's tap or timer and opens the panel straight away. Tests
        // that change the counters first call the two steps separately.
        this->screen().after_shown_stop_timer();
    }
    // Best stars as written to the settings; level n is at index n - 1. An empty vector stands for
    // a value that did not decode, and the tests read it with at(), which throws instead of
    // reading past the end.
    std::vector<int> stored_stars() {
        auto decoded = engine::decode_int_array(this->prefs().get_string(Names::STAR_KEY));
        return decoded ? *decoded : std::vector<int>{};
    }
    // Unlocks as written to the settings. Index n is level n + 1, so finishing level 12 shows up
    // at index 12.
    std::vector<bool> stored_unlocks() {
        auto decoded = engine::decode_bool_array(this->prefs().get_string(Names::UNLOCK_KEY));
        return decoded ? *decoded : std::vector<bool>{};
    }
    std::string star(int i) const { return std::string(SUCCESS_PANEL) + "/Panel/star" + std::to_string(i); }
    bool star_animating(int i) const {
        return this->find(star(i))->template get_component<engine::Animator>()->enabled();
    }
};

TYPED_TEST_SUITE(ResultPanelTest, BothScreens, ScreenName);

// The image comes up with its tap area switched off and takes taps 0.2 seconds later, so a tap
// meant for the game does not close it unseen.
TYPED_TEST(ResultPanelTest, ImageTakesTapsAfterAFifthOfASecond) {
    this->end_level(960);
    EXPECT_TRUE(this->shown("UI Root/comp_prompt1"));
    EXPECT_TRUE(this->shown("UI Root/excellent_particle/particle_show"));
    EXPECT_TRUE(this->shown("UI Root/sprite_no_touch"));
    EXPECT_TRUE(SoundHandler::SoundChange_levelcomp);
    EXPECT_FALSE(this->collider_on("UI Root/comp_prompt1/no_touch"));
    // A tap now lands on the blocker behind the image.
    this->tap("UI Root/comp_prompt1/no_touch");
    EXPECT_TRUE(this->shown("UI Root/comp_prompt1"));
    this->run(0.2);
    EXPECT_TRUE(this->collider_on("UI Root/comp_prompt1/no_touch"));
}

// The panel pays out when it opens, so opening it twice would pay twice. The tap at 3 seconds
// opens it; the run on to 5.5 seconds passes the image's own closing time at 5, and the wallet
// must still hold 1000 + 960.
TYPED_TEST(ResultPanelTest, ATapAtThreeSecondsOpensThePanelOnceAndTheAutoCloseThenDoesNothing) {
    this->prefs().set_int("Total_money", 1000);
    this->end_level(960);
    this->run(3.0);
    this->tap("UI Root/comp_prompt1/no_touch");
    EXPECT_FALSE(this->shown("UI Root/comp_prompt1"));
    EXPECT_FALSE(this->shown("UI Root/excellent_particle/particle_show"));
    EXPECT_TRUE(this->shown(SUCCESS_PANEL));
    EXPECT_EQ(this->prefs().get_int("Total_money"), 1960);
    this->run(2.5);
    EXPECT_EQ(this->prefs().get_int("Total_money"), 1960);
    // The lifetime counter would also reveal a second payment, as it would read 1920.
    EXPECT_EQ(this->prefs().get_int(EXPECTED<TypeParam>.lifetime_coins_key), 960);
    EXPECT_TRUE(this->shown(SUCCESS_PANEL));
}

// Includes the edges of level 12's marks: exactly 950 still earns three stars and exactly 600 one,
// while 599 fails. The particles go with every success and not with the failure.
TYPED_TEST(ResultPanelTest, TheImageOfTheStarsEarned) {
    const std::pair<int, const char*> cases[] = {
        {960, "comp_prompt1"}, {950, "comp_prompt1"}, {800, "comp_prompt2"}, {600, "comp_prompt3"}, {599, "fail_prompt"}};
    for (auto [coins, image] : cases) {
        SCOPED_TRACE(coins);
        this->end_level(coins);
        EXPECT_TRUE(this->shown(std::string("UI Root/") + image));
        EXPECT_EQ(this->shown("UI Root/excellent_particle/particle_show"), coins >= 600);
    }
}

// A failure still pays: 500 + 120 = 620 in the wallet and 120 in the lifetime counter. Stars,
// unlocks, the current level and the rating count must stay unwritten, both in the settings and in
// memory.
TYPED_TEST(ResultPanelTest, FailedLevelPaysItsCoinsButKeepsNoProgress) {
    using Traits = typename TestFixture::Traits;
    this->prefs().set_int("Total_money", 500);
    this->end_level(120);
    EXPECT_TRUE(SoundHandler::SoundChange_fail);
    EXPECT_FALSE(Hospital_SaveData::isSaveDataOnServer);
    // Waits until the image takes taps; an earlier one would land on the blocker.
    this->run(0.2);
    this->tap("UI Root/fail_prompt/no_touch");
    EXPECT_TRUE(this->shown(FAIL_PANEL));
    EXPECT_FALSE(this->shown(SUCCESS_PANEL));
    EXPECT_EQ(this->prefs().get_int("Total_money"), 620);
    EXPECT_EQ(this->prefs().get_int(EXPECTED<TypeParam>.lifetime_coins_key), 120);
    // The failure itself asked for no save. Whether opening the panel does depends on the
    // hospital.
    EXPECT_EQ(Hospital_SaveData::isSaveDataOnServer, EXPECTED<TypeParam>.saves_at_result_panel);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(this->picture(std::string(FAIL_PANEL) + "/Panel/star" + std::to_string(i)), "brown_star");
    EXPECT_FALSE(this->prefs().has_key(TestFixture::Names::STAR_KEY));
    EXPECT_FALSE(this->prefs().has_key(TestFixture::Names::UNLOCK_KEY));
    EXPECT_FALSE(this->prefs().has_key(EXPECTED<TypeParam>.current_level_key));
    EXPECT_FALSE(this->prefs().has_key("rate_count"));
    for (int stars : Traits::best_stars()) EXPECT_EQ(stars, 0);
    for (bool unlocked : Traits::unlocks()) EXPECT_FALSE(unlocked);
}

TYPED_TEST(ResultPanelTest, PanelShowsEarningsBonusLostAndServed) {
    using CM = typename TestFixture::CustomerManager;
    this->end_level(960);
    // The counters are changed between the end and the opening, because the panel reads them when
    // it opens. Earnings are 960 - 40 = 920 and the lost patients 10 - 8 = 2.
    CM::bonus_amount = 40;
    CM::customer_total = 10;
    CM::customer_served = 8;
    this->screen().after_shown_stop_timer();
    const std::string panel = std::string(SUCCESS_PANEL) + "/Panel/";
    EXPECT_EQ(this->text(panel + "earning_value"), "920");
    EXPECT_EQ(this->text(panel + "bonus_value"), "40");
    EXPECT_EQ(this->text(panel + "lost_value"), "2");
    EXPECT_EQ(this->text(panel + "served_value"), "8");
    EXPECT_TRUE(SoundHandler::stop_sound);
    EXPECT_TRUE(SoundHandler::isopen_prompt);
}

// Decoration bonuses count into the bonus without being paid into the coins, so the coins less
// the bonus can go below zero; the earnings then read 0.
TYPED_TEST(ResultPanelTest, EarningsNeverShowLessThanNothing) {
    using CM = typename TestFixture::CustomerManager;
    // Both panels do their own showing, so both are tried: 650 - 700 = -50 on success and 300 -
    // 700 = -400 on failure read as 0, while the bonus keeps its full 700.
    for (const char* panel : {SUCCESS_PANEL, FAIL_PANEL}) {
        const bool success = std::string(panel) == SUCCESS_PANEL;
        this->end_level(success ? 650 : 300);
        CM::bonus_amount = 700;
        this->screen().after_shown_stop_timer();
        EXPECT_EQ(this->text(std::string(panel) + "/Panel/earning_value"), "0") << panel;
        EXPECT_EQ(this->text(std::string(panel) + "/Panel/bonus_value"), "700") << panel;
    }
}

// All three stars are visible whatever was earned. The picture and the animator tell them apart:
// with 850 coins stars 1 and 2 are yellow and moving, star 3 is brown and still.
TYPED_TEST(ResultPanelTest, EarnedStarsAreYellowAndAnimate) {
    const std::pair<int, int> cases[] = {{960, 3}, {850, 2}, {650, 1}};
    for (auto [coins, stars] : cases) {
        SCOPED_TRACE(coins);
        this->end_level_and_open_panel(coins);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(this->shown(this->star(i)));
            EXPECT_EQ(this->picture(this->star(i)), i <= stars ? "yellow_star" : "brown_star") << i;
            EXPECT_EQ(this->star_animating(i), i <= stars) << i;
        }
    }
}

// One success on level 12 with two stars touches three places with different indexing: best stars
// at 11, the unlock of level 13 at 12, and the stored current level as the plain number 13.
TYPED_TEST(ResultPanelTest, SuccessKeepsTheBestStarsUnlocksTheNextLevelAndOffersIt) {
    using Traits = typename TestFixture::Traits;
    this->end_level_and_open_panel(850, {.level = 12});
    EXPECT_EQ(Traits::best_stars()[11], 2);
    EXPECT_EQ(this->stored_stars().at(11), 2);
    EXPECT_TRUE(Traits::unlocks()[12]);
    EXPECT_TRUE(this->stored_unlocks().at(12));
    EXPECT_EQ(this->prefs().get_int(EXPECTED<TypeParam>.current_level_key), 13);
    EXPECT_TRUE(this->shown(std::string(SUCCESS_PANEL) + "/Panel/next_level"));
    // The hospitals ask for the save at different moments, so by the time the panel is open either
    // moment will do.
    EXPECT_EQ(Hospital_SaveData::isSaveDataOnServer, EXPECTED<TypeParam>.saves_at_result_panel || EXPECTED<TypeParam>.saves_at_all_done_end);
}

TYPED_TEST(ResultPanelTest, ReplayingWithFewerStarsKeepsTheBest) {
    using Traits = typename TestFixture::Traits;
    this->end_level_and_open_panel(960, {.level = 12});
    ASSERT_EQ(this->stored_stars().at(11), 3);
    this->end_level_and_open_panel(650, {.level = 12});
    EXPECT_EQ(Traits::best_stars()[11], 3);
    EXPECT_EQ(this->stored_stars().at(11), 3);
    // The panel shows the stars of this play, one, and not the three that are kept as the best.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(this->picture(this->star(i)), i == 1 ? "yellow_star" : "brown_star");
}

// The last level has no next level: the button hides and nothing is unlocked or offered.
TYPED_TEST(ResultPanelTest, TheLastLevelHidesNextLevel) {
    using Traits = typename TestFixture::Traits;
    // This case has to come before the one below, which writes the current-level key and an unlock
    // and would spoil the checks for their absence.
    this->end_level_and_open_panel(960, {.level = EXPECTED<TypeParam>.last_level});
    EXPECT_FALSE(this->shown(std::string(SUCCESS_PANEL) + "/Panel/next_level"));
    EXPECT_FALSE(this->prefs().has_key(EXPECTED<TypeParam>.current_level_key));
    for (bool unlocked : Traits::unlocks()) EXPECT_FALSE(unlocked);
    EXPECT_EQ(Traits::best_stars()[EXPECTED<TypeParam>.last_level - 1], 3);

    // One level earlier the button is back. The unlock sits at last_level - 1, the last level's
    // entry, and the last level itself is offered next.
    this->end_level_and_open_panel(960, {.level = EXPECTED<TypeParam>.last_level - 1});
    EXPECT_TRUE(this->shown(std::string(SUCCESS_PANEL) + "/Panel/next_level"));
    EXPECT_TRUE(Traits::unlocks()[EXPECTED<TypeParam>.last_level - 1]);
    EXPECT_EQ(this->prefs().get_int(EXPECTED<TypeParam>.current_level_key), EXPECTED<TypeParam>.last_level);
}

// Starts one success short of the prompt. The failure must neither show it nor count, so the
// success after it is the fifth: the count returns to 0 and the next prompt is set 8 successes
// away.
TYPED_TEST(ResultPanelTest, RateUsPromptOnTheFifthSuccessButNotOnAFailure) {
    this->prefs().set_int("rate_check", 0);
    this->prefs().set_int("rate_count", 4);
    this->prefs().set_int("ratee_number", 5);
    this->end_level_and_open_panel(300);
    EXPECT_FALSE(this->shown("UI Root/rate_us_prompt_new"));
    EXPECT_EQ(this->prefs().get_int("rate_count"), 4);
    this->end_level_and_open_panel(700);
    EXPECT_TRUE(this->shown("UI Root/rate_us_prompt_new"));
    EXPECT_EQ(this->prefs().get_int("rate_count"), 0);
    EXPECT_EQ(this->prefs().get_int("ratee_number"), 8);
}

// Plays the same rhythm through the real panel, from an empty store: 5, then 8 more each time. A
// prompt left visible by an earlier level would add extra numbers to the list.
TYPED_TEST(ResultPanelTest, RateUsPromptOnTheFifthThirteenthAndTwentyFirstSuccess) {
    std::vector<int> prompts;
    for (int success = 1; success <= 21; ++success) {
        this->end_level_and_open_panel(700);
        if (this->shown("UI Root/rate_us_prompt_new")) prompts.push_back(success);
    }
    EXPECT_EQ(prompts, (std::vector<int>{5, 13, 21}));
}

// Starting without a stored total, two level ends that leave the wallet at 5300 and 5900.
TYPED_TEST(ResultPanelTest, LeaderboardTotalIsTheSumOfTheWalletsAtEachLevelEnd) {
    using Traits = typename TestFixture::Traits;
    // Answered before the first level end, since this hospital asks the plug-in and leaves the
    // total alone without a login.
    if constexpr (EXPECTED<TypeParam>.leaderboard_through_plugin) this->bridge.context().answer("isLogin", true);
    this->prefs().set_int("Total_money", 5000);
    this->end_level_and_open_panel(300);
    this->end_level_and_open_panel(600);
    EXPECT_EQ(this->prefs().get_int("Total_money"), 5900);
    // 5300 + 5900: the wallets are added up, not the coins of the two levels, which come to 900.
    EXPECT_EQ(this->prefs().get_int("submit_score_key"), 11200);
    // Delivers what is still waiting in the queue before the calls are looked at.
    this->queue.run_pending();
    if constexpr (EXPECTED<TypeParam>.leaderboard_through_plugin) {
        EXPECT_EQ(this->bridge.calls().back(), "submitScoreOnGBoard(11200, \"Best Score\")");
    } else {
        EXPECT_EQ(this->game_services.calls.back(), "score board1 11200");
        EXPECT_EQ(this->game_services.scores["board1"], 11200);
    }
}

// The first hospital asks the plug-in whether the player is signed in; when not, the total
// stays as it is. The second hospital keeps its total either way.
TYPED_TEST(ResultPanelTest, LeaderboardTotalWhenNotSignedIn) {
    using Traits = typename TestFixture::Traits;
    // Makes the game services refuse the login. The plug-in gets no "isLogin" answer in this test,
    // so neither route reports a signed-in player.
    this->game_services.signed_in = false;
    this->prefs().set_int("Total_money", 5000);
    this->end_level_and_open_panel(300);
    // The key appears just where the total does not go through the plug-in.
    EXPECT_EQ(this->prefs().has_key("submit_score_key"), !EXPECTED<TypeParam>.leaderboard_through_plugin);
    EXPECT_EQ(this->screen().is_login, false);
}

// One button with its expected effects: the scene asked for, the level number in memory and in the
// settings, and whether the music stops.
struct ButtonCase {
    const char* button;
    const char* scene;  // empty: the hospital's upgrade screen
    int level_after;
    int stored_level;  // the hospital's current-level key afterwards; 0: untouched
    bool stops_music;
};

TYPED_TEST(ResultPanelTest, ResultButtonsLeaveThroughTheLoadingBar) {
    using Traits = typename TestFixture::Traits;
    const ButtonCase cases[] = {
        {"next_level", "", 13, 13, false},
        {"restart", "", 12, 12, true},
        {"home", "home", 12, 0, true},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        this->end_level_and_open_panel(960, {.level = 12});
        // Opening the panel stored 13 already. Without the key, the home button's 0 shows that it
        // wrote nothing, and restart's 12 that it wrote its own level.
        this->prefs().delete_key(EXPECTED<TypeParam>.current_level_key);
        // Opening the panel raises stop_sound as well, so the flags are cleared to leave just what
        // the button does.
        SoundHandler::reset_flags();
        loadingScript::reset_statics();
        tarvex_engine::scene_load_name.clear();
        // Starts from a stopped clock: the button has to set the scale back to 1, or the loading
        // bar could not move on scaled time.
        this->world->time().time_scale = 0;
        this->find("UI Root")->send_message(c.button);
        EXPECT_EQ(home_script::mode1_level_no, c.level_after);
        EXPECT_EQ(this->prefs().get_int(EXPECTED<TypeParam>.current_level_key), c.stored_level);
        // An empty scene in the row stands for the hospital's own upgrade screen, whose name
        // differs between the two.
        EXPECT_EQ(tarvex_engine::scene_load_name, *c.scene ? std::string(c.scene) : std::string(EXPECTED<TypeParam>.store_scene));
        EXPECT_TRUE(loadingScript::loading_bar_anim);
        EXPECT_EQ(this->world->time().time_scale, 1.0f);
        EXPECT_EQ(SoundHandler::isButtonClick, EXPECTED<TypeParam>.button_sounds);
        // Next level goes on with the music playing; restart and home stop it, in the hospital
        // that has button sounds.
        EXPECT_EQ(SoundHandler::stop_sound, EXPECTED<TypeParam>.button_sounds && c.stops_music);
        // The transition scene opens at the end of the frame.
        this->step();
        EXPECT_EQ(this->world->scene_name(), "blank_scene_switch");
        // The next-level row left the static at 13; it goes back to 12 before the next row.
        home_script::mode1_level_no = 12;
    }
}

// The other tests send the message to the UI root themselves. This one taps the button in the
// scene, so it also covers the link from the button to the message.
TYPED_TEST(ResultPanelTest, TheNextLevelButtonOnThePanelIsWiredToNextLevel) {
    this->end_level_and_open_panel(960, {.level = 12});
    this->tap(std::string(SUCCESS_PANEL) + "/Panel/next_level");
    EXPECT_EQ(home_script::mode1_level_no, 13);
}

}  // namespace
}  // namespace game::testing
