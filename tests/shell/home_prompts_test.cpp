// The home screen's prompts as the player meets them: the back key closing the top-most open
// prompt (or offering to leave), the exit, privacy and cloud-sync prompts' buttons, and the
// closing animation before a prompt disappears.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/slider.h"
#include "home_fixture.h"
#include "shell/save_file_format.h"
#include "shell/saved_progress.h"

namespace game::testing {

// Records the calls that the home screen makes by name on its neighbours.
class HomeCallProbe : public engine::Component {
    WS_COMPONENT(HomeCallProbe)
public:
    // These names are what the home screen's calls by name are matched against. A missing or
    // misspelt entry would leave that call out of the list and break the comparison in the back
    // key test.
    static void declare(engine::TypeBuilder<HomeCallProbe>& t) {
        t.method("watch_video_called", &HomeCallProbe::watch_video_called)
            .method("set_achiv_num", &HomeCallProbe::set_achiv_num)
            .method("Achivement_Ready_to_claim", &HomeCallProbe::Achivement_Ready_to_claim);
    }
    void watch_video_called() { note("watch_video_called"); }
    void set_achiv_num() { note("set_achiv_num"); }
    void Achivement_Ready_to_claim() { note("Achivement_Ready_to_claim"); }
    // "object: call", in call order.
    static inline std::vector<std::string> calls;

private:
    // The object's name goes in front because two probes write into one list, one on "UI Root" and
    // one on "Engine", and the tests must tell which of them was called.
    void note(const std::string& call) { calls.push_back(object().name() + ": " + call); }
};
WS_REGISTER_COMPONENT(HomeCallProbe)

namespace {

constexpr const char* EXIT = "UI Root/exit_prompt";
constexpr const char* PRIVACY = "UI Root/PrivacyPolicy_Prompt";
constexpr const char* SYNC = "UI Root/SaveData_Prompt";

class HomePromptsTest : public HomeFixture {
protected:
    // The home screen is booted here, so tests start on it directly. A test that calls
    // fresh_world() has to repeat the tutorial flag and the boot, and it has no probes unless it
    // adds them again. The probes go on after the boot, so calls made while the scene starts are
    // not recorded.
    void SetUp() override {
        HomeFixture::SetUp();
        HomeCallProbe::calls.clear();
        given_tutorial_done();
        boot_to_home();
        home()->object().add_component<HomeCallProbe>();
        find("Engine")->add_component<HomeCallProbe>();
    }

    void back() {
        // The press is only queued here; the frame that follows lets the home screen act on it.
        world->input().press_back();
        frame();
    }
    // A prompt of another screen part, made here and given to the home screen's field.
    engine::ObjectRef make_prompt(const std::string& name) {
        // A bare object without a panel or animator is enough, since the tests using it look only
        // at whether it is active. It starts inactive so that it doesn't count as an open prompt
        // before the test opens it.
        engine::Object* o = world->create_object(name, find("UI Root"));
        o->set_active(false);
        return o->ref();
    }
    void give_every_prompt() {
        home_script& h = *home();
        // The list holds pointers to the home script's own fields, so the loop replaces what the
        // scene had put there. From then on the home screen opens and closes these stand-alone
        // objects.
        for (auto [field, name] : std::vector<std::pair<engine::ObjectRef*, const char*>>{
                 {&h.daily_bonus_panel, "daily_bonus_panel"},
                 {&h.In_appPrompt, "In_appPrompt"},
                 {&h.In_appConfirmationPrompt, "In_appConfirmationPrompt"},
                 {&h.rate_us_prompt, "rate_us_prompt_new"},
                 {&h.rate_us_Feedback_prompt, "rate_us_Feedback_prompt"},
                 {&h.language_prompt, "language_prompt"},
                 {&h.achivement_Prompt, "achivement_Prompt"},
                 {&h.settings_prompt, "settings_prompt"}})
            *field = make_prompt(name);
    }
    static void open(const engine::ObjectRef& o) { o.get()->set_active(true); }
    bool open_now(const engine::ObjectRef& o) const { return o.get()->active_self(); }
};

// All the prompts are opened at once and then closed by one press each. After every press the
// prompt whose turn it was must be closed and all later ones still open, so a press that closes
// two prompts or takes them out of order fails at that step.
TEST_F(HomePromptsTest, EachBackKeyClosesOnlyTheTopMostOpenPromptInItsOrder) {
    give_every_prompt();
    home_script& h = *home();
    // This prompt belongs to the loading bar and not to the home screen, so give_every_prompt()
    // doesn't make it. It still has its place in the closing order, second after the daily bonus.
    engine::Object* sorry = bar()->SorryPrompt.get();
    ASSERT_NE(sorry, nullptr);
    struct Step {
        const char* name;
        engine::ObjectRef prompt;
    };
    const std::vector<Step> order = {
        {"daily bonus", h.daily_bonus_panel}, {"sorry", sorry->ref()},
        {"shop", h.In_appPrompt},             {"rate us", h.rate_us_prompt},
        {"feedback", h.rate_us_Feedback_prompt}, {"exit", h.exit_prompt},
        {"privacy", h.PrivacyPolicy_Prompt},  {"language", h.language_prompt},
        {"achievements", h.achivement_Prompt}, {"settings", h.settings_prompt}};
    for (const Step& s : order) open(s.prompt);
    // Left out of the order list because it gets no press of its own: the press that closes the
    // shop takes it along.
    open(h.In_appConfirmationPrompt);

    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i].name);
        back();
        // Closed at once, with no closing animation, and nothing below it.
        EXPECT_FALSE(open_now(order[i].prompt));
        for (std::size_t j = i + 1; j < order.size(); ++j) EXPECT_TRUE(open_now(order[j].prompt)) << order[j].name;
    }
    EXPECT_FALSE(open_now(h.In_appConfirmationPrompt));  // closed with its shop window
    // The whole list is compared, so ten presses must make exactly these three calls, in this
    // order and on these objects. An extra or repeated call fails too.
    EXPECT_EQ(HomeCallProbe::calls,
              (std::vector<std::string>{"UI Root: watch_video_called", "Engine: Achivement_Ready_to_claim",
                                        "UI Root: set_achiv_num"}));
    // With everything closed, the next press offers to leave.
    back();
    EXPECT_TRUE(shown(EXIT));
}

TEST_F(HomePromptsTest, WithNothingOpenTheBackKeyOpensTheExitPromptAndASecondClosesIt) {
    ASSERT_FALSE(shown(EXIT));
    back();
    EXPECT_TRUE(shown(EXIT));
    frame();
    EXPECT_TRUE(shown(std::string(EXIT) + "/Panel/exit_data/Reward_btn")) << "a video is offered at all times";
    back();
    EXPECT_FALSE(shown(EXIT));
    // Closing the exit prompt with the back key counts as staying in the game.
    EXPECT_FALSE(ApplicationControl::is_quit_requested());
}

TEST_F(HomePromptsTest, TheBackKeyIsIgnoredWhileAVideoLoadsTheRewardShowsOrTheTutorialPoints) {
    auto tutorial_step = [this](const char* step) {
        find("UI Root/Tutorial")->set_active(true);
        find(std::string("UI Root/Tutorial/") + step)->set_active(true);
    };
    // The cases are functions because each must act on the world made inside the loop. They look
    // up the bar and the objects when called, after fresh_world() and the boot; objects looked up
    // here would belong to the old world.
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"ad loading prompt", [this] { bar()->loadingpromtenable = true; }},
        {"reward prompt", [this] { find("UI Root/VideoAddCongoPrompt")->set_active(true); }},
        {"tutorial at the map", [&] { tutorial_step("tut1"); }},
        {"tutorial at level 1", [&] { tutorial_step("tut2"); }},
    };
    for (const auto& [name, given] : cases) {
        SCOPED_TRACE(name);
        fresh_world();
        given_tutorial_done();
        boot_to_home();
        given();
        back();
        EXPECT_FALSE(shown(EXIT));
    }
}

// The loading flag comes before any prompt in the back key's handling. The same press works once
// the flag is cleared, which shows that the flag alone held it back.
TEST_F(HomePromptsTest, WhileTheAdLoadsEvenAnOpenPromptStays) {
    give_every_prompt();
    open(home()->settings_prompt);
    bar()->loadingpromtenable = true;
    back();
    EXPECT_TRUE(open_now(home()->settings_prompt));
    bar()->loadingpromtenable = false;
    back();
    EXPECT_FALSE(open_now(home()->settings_prompt));
}

TEST_F(HomePromptsTest, ExitPromptButtonsAnimateOutThenHideAndOnlyYesQuits) {
    struct Case {
        const char* button;
        bool quits;
        bool rate_us_opens;
    };
    // The row that quits comes first, so the two after it also show that the quit request doesn't
    // carry over into a fresh world.
    for (const Case& c : {Case{"yes_btn", true, false}, Case{"no_btn", false, false}, Case{"rate_btn", false, true}}) {
        SCOPED_TRACE(c.button);
        fresh_world();
        given_tutorial_done();
        boot_to_home();
        home()->rate_us_prompt = make_prompt("rate_us_prompt_new");
        back();
        ASSERT_TRUE(shown(EXIT));
        ASSERT_TRUE(tap(std::string(EXIT) + "/Panel/exit_data/" + c.button));
        // Both results are checked right after the tap, while the panel is still playing its exit.
        // Quitting and opening the rating prompt don't wait for the animation.
        EXPECT_EQ(ApplicationControl::is_quit_requested(), c.quits);
        EXPECT_EQ(open_now(home()->rate_us_prompt), c.rate_us_opens);
        // The panel plays its exit first; the prompt goes 0.5 s after the tap.
        auto* panel = find(std::string(EXIT) + "/Panel")->get_component<engine::Animator>();
        EXPECT_TRUE(panel->get_bool("exit"));
        // The two runs lie on either side of the half second: still visible after 0.4 s, gone
        // after 0.55 s.
        run(0.4);
        EXPECT_TRUE(shown(EXIT));
        EXPECT_EQ(panel->current_state(), "exit");
        run(0.15);
        EXPECT_FALSE(shown(EXIT));
        // Opened again, it starts fresh rather than straight into its exit.
        EXPECT_FALSE(panel->get_bool("exit"));
    }
}

TEST_F(HomePromptsTest, ThePrivacyPromptOpensScrolledToTheTopAndClosesAnimated) {
    auto* scroll = find(std::string(PRIVACY) + "/Panel/scrollbar")->get_component<engine::Slider>();
    // Moved away from the top first, so the 0 read after opening proves that opening resets the
    // scrollbar. The prompt flag is cleared below for the same reason.
    scroll->set_value(0.8f);
    SoundHandler::isopen_prompt = false;
    home()->Privacy_Btn();
    EXPECT_TRUE(shown(PRIVACY));
    EXPECT_FLOAT_EQ(scroll->value(), 0.0f);
    EXPECT_TRUE(SoundHandler::isopen_prompt);

    ASSERT_TRUE(tap(std::string(PRIVACY) + "/Panel/close_btn"));
    run(0.4);
    EXPECT_TRUE(shown(PRIVACY));
    run(0.15);
    EXPECT_FALSE(shown(PRIVACY));
}

TEST_F(HomePromptsTest, ADownloadedCloudSaveIsOfferedOnceAndNoStopsTheOffer) {
    world->prefs().set_int(SavedProgress::LOAD_FROM_SERVER_KEY, 1);
    tarvex_engine::dataOnServer = true;
    frame();
    EXPECT_TRUE(shown(SYNC));
    // Showing the offer uses the flag up, so the next frame doesn't open the prompt a second time.
    EXPECT_FALSE(tarvex_engine::dataOnServer);

    ASSERT_TRUE(tap(std::string(SYNC) + "/NoBtn"));
    EXPECT_FALSE(shown(SYNC));
    // The default of -1 tells a stored 0 from a missing key: "No" must write the 0.
    EXPECT_EQ(world->prefs().get_int(SavedProgress::LOAD_FROM_SERVER_KEY, -1), 0);
    frames(10);
    EXPECT_FALSE(shown(SYNC));
}

TEST_F(HomePromptsTest, YesOnTheSyncPromptHandsTheDownloadToTheSaveComponent) {
    SaveFileContent cloud;
    // The count and the first seven unlock entries agree, as in a real save, so the accepted row
    // ends with seven unlocked levels. A local first run has just level 1, which is what the
    // rejected text must leave in place.
    cloud.unlock_count = 7;
    for (std::size_t n = 0; n < 7; ++n) cloud.unlocks[n] = true;
    struct Case {
        const char* name;
        std::string download;
        long unlocked_after;  // levels unlocked in the store once "Yes" is answered
    };
    const Case cases[] = {{"a save of another device is taken in", SaveFileFormat::write(cloud), 7},
                          {"a text that is no save keeps the local progress", "not a save", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh_world();
        given_tutorial_done();
        boot_to_home();
        world->prefs().set_int(SavedProgress::LOAD_FROM_SERVER_KEY, 1);
        // The text has to be in place before the flag is raised, since the frame that sees the
        // flag opens the prompt and "Yes" then reads this text.
        tarvex_engine::loadedstring = c.download;
        tarvex_engine::dataOnServer = true;
        frame();
        ASSERT_TRUE(shown(SYNC));
        // A save taken in opens home again at once, so the tap's button is gone after it.
        tap(std::string(SYNC) + "/YesBtn");
        EXPECT_EQ(world->prefs().get_int(SavedProgress::LOAD_FROM_SERVER_KEY, -1), 0);
        auto unlocks = home_script::read_unlocks(world->prefs());
        EXPECT_EQ(std::count(unlocks.begin(), unlocks.end(), true), c.unlocked_after);
        // Answered either way: the prompt is gone and stays gone.
        EXPECT_FALSE(shown(SYNC));
        // Thirty more frames catch a prompt that comes back later, for instance after the reload
        // that follows an accepted save.
        frames(30);
        EXPECT_FALSE(shown(SYNC));
    }
}

}  // namespace
}  // namespace game::testing
