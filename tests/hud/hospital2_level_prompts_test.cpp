// The second hospital's level prompts: pause and resume with the app's notices, the briefing,
// and the rate-us and feedback prompts.
#include <gtest/gtest.h>

#include "engine/label.h"
#include "hud/hospital2_level_prompts.h"
#include "hud_scene.h"
#include "hud/level_progress_book.h"
#include "hud/ui_objects.h"
#include "platform/url_opener.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

// Adds to the shared hud scene the prompt objects this component works on, then puts the component
// on the root beside the screen. The tests call its operations directly or send the world app
// notices, and read the result from time scale, visible panels and the station collider.
class LevelPromptsTest : public HudScene<Hospital2_UIManager> {
protected:
    // One station stands for the whole list: it is in the screen's all_collider_go, so blocking
    // the stations turns its collider off.
    static constexpr const char* STATION = "floor_Counters/Food1";

    // Builds each prompt hidden and hands it to the screen's own reference fields before the
    // component is added, so the component finds them filled from its first moment. A test must
    // call this before it uses prompts, m_yes or the fake opener.
    void load_level(LevelSetup setup = {}) {
        load(setup);
        engine::Object* root = find("UI Root");
        Hospital2_UIManager& ui = screen();
        ui.pause_pmpt = engine::ObjectRef(hidden("pause_pmpt", root));
        engine::Object* brief = hidden("brief_panel", root);
        engine::Object* brief_inner = world->create_object("Panel", brief);
        for (const char* value : {"target_value", "customer_value"})
            world->create_object(value, brief_inner)->add_component<engine::Label>();
        ui.brief_panel = engine::ObjectRef(brief);
        engine::Object* stars = world->create_object("Panel", find("UI Root/rate_us_prompt_new"));
        // Each star is named by its number and holds a hidden "fill" child; a lit star is one
        // whose fill is shown.
        for (int n = 1; n <= 5; ++n) hidden("fill", world->create_object(std::to_string(n), stars));
        m_yes = world->create_object("rate_yes", stars);
        world->create_object("Label2", m_yes);
        ui.rate_us_submit_prompt = engine::ObjectRef(hidden("rate_us_submit_prompt", root));
        engine::Object* feedback = hidden("rate_us_Feedback_prompt", root);
        ui.rate_us_Feedback_prompt = engine::ObjectRef(feedback);
        world->create_object("feedBackText", world->create_object("rate_submit", world->create_object("Panel", feedback)));
        prompts = root->add_component<Hospital2LevelPrompts>();
        // The real opener is kept before the fake replaces it, so no test opens a store page
        // outside the process.
        m_saved_opener = platform::services().url_opener;
        platform::services().url_opener = &opener;
        config.store_links["store_page"] = "https://example.invalid/ward-shift";
    }

    // The opener goes back before the base tears the world down. The base then restores the whole
    // set of services it saved in SetUp, so a test that never reached load_level, and so has a
    // null saved opener, still ends with the right one.
    void TearDown() override {
        platform::services().url_opener = m_saved_opener;
        HudScene::TearDown();
    }

    engine::Object* hidden(const std::string& name, engine::Object* parent) {
        engine::Object* o = world->create_object(name, parent);
        o->set_active(false);
        return o;
    }

    float time_scale() { return world->time().time_scale; }
    // Passes the star object itself, as its button would; the number is only the object's name.
    void tap_star(int n) { prompts->rateUsStarsTap(engine::ObjectRef(find("UI Root/rate_us_prompt_new/Panel/" + std::to_string(n)))); }
    int lit_stars() const {
        int lit = 0;
        for (int n = 1; n <= 5; ++n) lit += shown("UI Root/rate_us_prompt_new/Panel/" + std::to_string(n) + "/fill") ? 1 : 0;
        return lit;
    }
    // Sets the flag on the customer manager directly, without opening a room, so the hall
    // colliders change only if a test or the prompts change them.
    void open_interior(bool open) { screen().cust_mang_obj.get()->is_interior = open; }

    Hospital2LevelPrompts* prompts = nullptr;
    platform::FakeUrlOpener opener;
    engine::Object* m_yes = nullptr;

private:
    platform::UrlOpener* m_saved_opener = nullptr;
};

TEST_F(LevelPromptsTest, PauseAndResumeHoldTimeBlockTheStationsAndShowThePrompt) {
    load_level();
    // The collider has to start on, or the check that pause() turned it off would prove nothing.
    ASSERT_TRUE(collider_on(STATION));
    prompts->pause();
    EXPECT_EQ(time_scale(), 0.0f);
    EXPECT_TRUE(shown("UI Root/pause_pmpt"));
    EXPECT_TRUE(shown("UI Root/sprite_no_touch"));
    EXPECT_FALSE(collider_on(STATION));
    EXPECT_TRUE(SoundHandler::isButtonClick);
    prompts->resume();
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_FALSE(shown("UI Root/pause_pmpt"));
    EXPECT_FALSE(shown("UI Root/sprite_no_touch"));
    EXPECT_TRUE(collider_on(STATION));
}

TEST_F(LevelPromptsTest, PauseDoesNothingDuringTheFirstLevelsTutorial) {
    load_level({.level = 1, .tutorial = true});
    // The tutorial may already have blocked this station, so the later check compares with the
    // state found here and not with a fixed value.
    const bool station_before = collider_on(STATION);
    SoundHandler::isButtonClick = false;
    prompts->pause();
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_FALSE(shown("UI Root/pause_pmpt"));
    EXPECT_FALSE(SoundHandler::isButtonClick);
    EXPECT_EQ(collider_on(STATION), station_before);
}

TEST_F(LevelPromptsTest, WithAnInteriorOpenPauseAndResumeLeaveTheStationCollidersAlone) {
    load_level();
    // Both starting states are needed: with the collider on, a pause that blocks the hall shows
    // up, and with it off, a resume that reopens the hall shows up.
    for (bool station_on : {false, true}) {
        UiObjects::set_collider_2d(find(STATION), station_on);
        open_interior(true);
        prompts->pause();
        EXPECT_EQ(collider_on(STATION), station_on);
        EXPECT_EQ(time_scale(), 0.0f);
        prompts->resume();
        EXPECT_EQ(collider_on(STATION), station_on);
        EXPECT_EQ(time_scale(), 1.0f);
    }
}

TEST_F(LevelPromptsTest, AppNoticesAreIgnoredWhileAResultPanelShows) {
    load_level();
    // Each pass sends the going-away pair and then the coming-back pair, with time expected at 1
    // throughout. The panel is hidden at the end of the pass so the second panel is tested alone.
    for (const char* panel : {"UI Root/level_complete_panel", "UI Root/level_fail_panel"}) {
        find(panel)->set_active(true);
        world->application_pause(true);
        world->application_focus(false);
        EXPECT_EQ(time_scale(), 1.0f) << panel;
        EXPECT_FALSE(shown("UI Root/pause_pmpt")) << panel;
        EXPECT_TRUE(collider_on(STATION)) << panel;
        world->application_focus(true);
        world->application_pause(false);
        EXPECT_EQ(time_scale(), 1.0f) << panel;
        find(panel)->set_active(false);
    }
}

// Leaving the app pauses a running level; coming back undoes only that pause, whichever of the
// two notices arrives first and however often.
TEST_F(LevelPromptsTest, GoingAwayPausesAndComingBackResumesOnlyThatPause) {
    load_level();
    world->application_focus(false);
    // The second notice finds time already at 0. It must not take the app's own pause for the
    // player's, or coming back would leave the game stopped.
    world->application_pause(true);
    EXPECT_EQ(time_scale(), 0.0f);
    EXPECT_TRUE(shown("UI Root/pause_pmpt"));
    EXPECT_FALSE(collider_on(STATION));
    world->application_pause(false);
    world->application_focus(true);
    EXPECT_EQ(time_scale(), 1.0f);
    EXPECT_FALSE(shown("UI Root/pause_pmpt"));
    EXPECT_TRUE(collider_on(STATION));
}

TEST_F(LevelPromptsTest, ComingBackLeavesAGameThePlayerPausedPaused) {
    load_level();
    // The player's pause comes first, so the notices that follow find a game already held and must
    // not claim that pause as theirs.
    prompts->pause();
    world->application_pause(true);
    world->application_focus(false);
    world->application_focus(true);
    world->application_pause(false);
    EXPECT_EQ(time_scale(), 0.0f);
    EXPECT_TRUE(shown("UI Root/pause_pmpt"));
    EXPECT_FALSE(collider_on(STATION));
    // A focus notice alone, without having gone away, resumes nothing either.
    world->application_focus(true);
    EXPECT_EQ(time_scale(), 0.0f);
}

TEST_F(LevelPromptsTest, ComingBackGivesATutorialHoldItsTimeScaleAndTouchesNoTaps) {
    load_level({.level = 1, .tutorial = true});
    // With 0 a tutorial step is holding time, and a return that always set 1 would break the hold.
    // With 1 time was running, and a return that left it at 0 would freeze the tutorial.
    for (float held : {0.0f, 1.0f}) {
        world->time().time_scale = held;
        // Turned on by hand so that a pause which blocked the stations during the tutorial would
        // be seen at the end of the pass.
        UiObjects::set_collider_2d(find(STATION), true);
        world->application_pause(true);
        EXPECT_EQ(time_scale(), 0.0f);
        world->application_focus(true);
        EXPECT_EQ(time_scale(), held);
        EXPECT_FALSE(shown("UI Root/pause_pmpt"));
        EXPECT_FALSE(shown("UI Root/sprite_no_touch"));
        EXPECT_TRUE(collider_on(STATION));
    }
}

TEST_F(LevelPromptsTest, GoingAwayWithAnInteriorOpenLeavesTheHallCollidersAsTheyWere) {
    load_level();
    // Here the collider is off before the app goes away, so a return that opened every station
    // would let taps through to the hall behind the room.
    UiObjects::set_collider_2d(find(STATION), false);  // the interior blocked the hall
    open_interior(true);
    world->application_pause(true);
    world->application_pause(false);
    EXPECT_FALSE(collider_on(STATION));
    EXPECT_EQ(time_scale(), 1.0f);
}

TEST_F(LevelPromptsTest, BriefingShowsTheTargetAndThePatientsLeft) {
    load_level({.level_target = 450});
    // Seven is put straight into the static counter the briefing reads, so no patients have to be
    // played through; 450 comes from the level's target.
    Hospital2_customer_manager::level_com_check = 7;
    prompts->brief_btn();
    EXPECT_TRUE(shown("UI Root/brief_panel"));
    EXPECT_TRUE(shown("UI Root/sprite_no_touch"));
    EXPECT_EQ(text("UI Root/brief_panel/Panel/target_value"), "450");
    EXPECT_EQ(text("UI Root/brief_panel/Panel/customer_value"), "7");
    EXPECT_TRUE(SoundHandler::isopen_prompt);
    prompts->close_brief();
    EXPECT_FALSE(shown("UI Root/brief_panel"));
    EXPECT_FALSE(shown("UI Root/sprite_no_touch"));
    EXPECT_TRUE(SoundHandler::isclose_prompt);
}

TEST_F(LevelPromptsTest, StarTapsLightTheStarsUpToTheTappedOne) {
    load_level();
    tap_star(4);
    EXPECT_EQ(lit_stars(), 4);
    // Going down from 4 to 2 has to put out stars 3 and 4, and the count kept on the screen
    // follows the last tap, not the highest.
    tap_star(2);
    EXPECT_EQ(lit_stars(), 2);
    EXPECT_TRUE(shown("UI Root/rate_us_prompt_new/Panel/2/fill"));
    EXPECT_FALSE(shown("UI Root/rate_us_prompt_new/Panel/3/fill"));
    EXPECT_EQ(screen().starGiven, 2);
}

TEST_F(LevelPromptsTest, RateYesByStarsChosen) {
    load_level();
    // The stars tapped before the yes button, and what must follow: whether the rating is
    // recorded, the submit prompt shows, the store opens and the rate-us prompt stays.
    struct Case {
        int stars;
        bool rated;
        bool submit_prompt;
        bool store_opened;
        bool prompt_stays;
    };
    // No star: nothing is recorded and the prompt waits. Three stars: the rating is recorded and
    // the submit prompt shows, with no store page. Five stars: the rating is recorded, one store
    // page opens and the prompt closes.
    for (const Case& c : {Case{0, false, false, false, true}, Case{3, true, true, false, true},
                          Case{5, true, false, true, false}}) {
        // The passes share one world, so the record, the star count and both prompts are put back
        // first; otherwise the three-star pass would leave its submit prompt showing for the
        // five-star one.
        prefs().delete_key(LevelProgressBook::RATE_CHECK_KEY);
        screen().starGiven = 0;
        find("UI Root/rate_us_submit_prompt")->set_active(false);
        find("UI Root/rate_us_prompt_new")->set_active(true);
        if (c.stars > 0) tap_star(c.stars);
        prompts->rate_yes_fn(engine::ObjectRef(m_yes));
        EXPECT_EQ(prefs().get_int(LevelProgressBook::RATE_CHECK_KEY) == 1, c.rated) << c.stars;
        EXPECT_EQ(shown("UI Root/rate_us_submit_prompt"), c.submit_prompt) << c.stars;
        EXPECT_EQ(opener.opened.size(), c.store_opened ? 1u : 0u) << c.stars;
        EXPECT_EQ(shown("UI Root/rate_us_prompt_new"), c.prompt_stays) << c.stars;
        EXPECT_TRUE(shown("UI Root/rate_us_prompt_new/Panel/rate_yes/Label2")) << c.stars;
        // Once rated, no further rate-us prompt comes.
        if (c.rated) {
            EXPECT_FALSE(LevelProgressBook::count_success_for_rate_us(prefs())) << c.stars;
        }
        // The fake keeps every page it was asked to open, so it is emptied to let each pass count
        // its own.
        opener.opened.clear();
    }
}

TEST_F(LevelPromptsTest, RateUsButtonsDoNothingWhileTheFeedbackPromptShows) {
    load_level();
    find("UI Root/rate_us_Feedback_prompt")->set_active(true);
    tap_star(5);
    EXPECT_EQ(lit_stars(), 0);
    // The ignored tap left no stars, so five are set by hand. The yes button is then stopped by
    // the feedback prompt and not by a missing choice.
    screen().starGiven = 5;
    prompts->rate_yes_fn(engine::ObjectRef(m_yes));
    EXPECT_TRUE(opener.opened.empty());
    // Only a stored 1 means rated; the key may be absent or hold another value.
    EXPECT_FALSE(prefs().has_key(LevelProgressBook::RATE_CHECK_KEY) &&
                 prefs().get_int(LevelProgressBook::RATE_CHECK_KEY) == 1);
    prompts->feedBack_close();
    EXPECT_FALSE(shown("UI Root/rate_us_Feedback_prompt"));
    EXPECT_FALSE(shown("UI Root/rate_us_Feedback_prompt/Panel/rate_submit/feedBackText"));
}

}  // namespace
}  // namespace game::testing
