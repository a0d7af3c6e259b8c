// The home screen's service buttons as a player meets them: the settings panel with its
// switches and sliders, the language prompt and the texts written in the chosen language, the
// achievements and leaderboard buttons with and without a game-services sign-in, the rate-us
// prompt's stars and its three outcomes, and the buttons of the prompts nothing opens.
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/slider.h"
#include "home_fixture.h"
#include "platform/config.h"
#include "platform/fake_game_services.h"
#include "platform/url_opener.h"
#include "progression/hospital_achive_handler.h"
#include "shell/home_language_texts.h"

namespace game::testing {

// Stands in on "Engine" for the ad manager's sign-in and the achievements handler's recount.
class EngineCallProbe : public engine::Component {
    WS_COMPONENT(EngineCallProbe)
public:
    // The shell has no C++ knowledge of this test type, so the strings registered here are what
    // its calls are found by. They must stay spelled exactly as the callers write them.
    static void declare(engine::TypeBuilder<EngineCallProbe>& t) {
        t.method("Login", &EngineCallProbe::Login)
            .method("Achivement_Ready_to_claim", &EngineCallProbe::Achivement_Ready_to_claim);
    }
    void Login() { calls.push_back("Login"); }
    void Achivement_Ready_to_claim() { calls.push_back("Achivement_Ready_to_claim"); }
    // Static, so a test can read the log without looking up the component. It also outlives each
    // test's world, which is why SetUp empties it. Calls stay in order, and comparing the whole
    // vector catches repeated or extra calls too.
    static inline std::vector<std::string> calls;
};
WS_REGISTER_COMPONENT(EngineCallProbe)

namespace {

// These are full object paths from the scene root. Tests append child paths such as
// "/Panel/close_btn" to them, so a rename in the scene has to be followed here.
constexpr const char* SETTINGS = "UI Root/settings_prompt";
constexpr const char* LANGUAGES = "UI Root/language_prompt";
constexpr const char* RATE = "UI Root/rate_us_prompt_new";
constexpr const char* FORM = "UI Root/rate_us_submit_prompt";
constexpr const char* FEEDBACK = "UI Root/rate_us_Feedback_prompt";
constexpr const char* STORE_PAGE = "market://details?id=example.wardshift";

// Adds the fake platform services to the home fixture. Config, URL opener and game services belong
// to each test's fixture object, so nothing set on them carries over to the next test.
class HomeSettingsTest : public HomeFixture {
protected:
    // The base fixture is set up first because the rest builds on it. The services receive
    // pointers to config and opener, so a test body can still change them afterwards, as the
    // update check does with version_code.
    void SetUp() override {
        HomeFixture::SetUp();
        EngineCallProbe::calls.clear();
        config.store_links["store_page"] = STORE_PAGE;
        config.leaderboards["Best Score"] = "CgkI0123456789ABCD";
        platform::services().config = &config;
        platform::services().url_opener = &opener;
        given_tutorial_done();
    }
    // Anything the boot itself must see, such as a stored language, has to be put in the
    // preferences before calling this. The probe is added only after the boot, so its log starts
    // with what the test itself triggers.
    void visit() {
        boot_to_home();
        // Installed after the boot, so no cloud save question comes up over the home screen.
        platform::services().game_services = &game_services;
        find("Engine")->add_component<EngineCallProbe>();
        run(1.0);  // the top bar has come in and takes taps
    }
    // The highlight is the enabled state of the row's sprite component, while the tick below is a
    // child object switched on or off. The two can disagree, so tests check both.
    bool highlighted(const std::string& language) const {
        return find(std::string(LANGUAGES) + "/Panel/" + language)->get_component<engine::Sprite>()->enabled();
    }
    // Reads the tick's own active flag, so it gives an answer even while the language prompt is
    // closed.
    bool ticked(const std::string& language) const {
        return find(std::string(LANGUAGES) + "/Panel/" + language + "/tick_l")->active_self();
    }
    // Returns the star numbers instead of a count, so a gap shows up: {1, 2, 4} differs from {1,
    // 2, 3, 4} and from {1, 2, 3}.
    std::vector<int> lit_stars() const {
        std::vector<int> out;
        for (int k = 1; k <= 5; ++k)
            if (shown(std::string(RATE) + "/Panel/" + std::to_string(k) + "/fill")) out.push_back(k);
        return out;
    }
    // A prompt of another screen part, made here and given to the home screen.
    engine::ObjectRef made_prompt(const std::string& name) {
        engine::Object* o = world->create_object(name, find("UI Root"));
        o->set_active(false);
        return o->ref();
    }

    platform::Config config;
    platform::FakeUrlOpener opener;
    // Built on the queue inherited from HomeFixture, which exists before this member does. It
    // starts signed out, and the tests expecting "Login" on the first press depend on that.
    platform::FakeGameServices game_services{queue};
};

TEST_F(HomeSettingsTest, ChoosingGermanMovesTheTickAndHighlightAndRewritesEveryText) {
    visit();
    EXPECT_TRUE(ticked("english"));
    EXPECT_TRUE(highlighted("english"));

    // Cleared by hand because the flag is static and could already be true, which would make the
    // check after select_lang prove nothing.
    SoundHandler::isopen_prompt = false;
    home()->select_lang();
    EXPECT_TRUE(SoundHandler::isopen_prompt);
    EXPECT_TRUE(shown(LANGUAGES));
    // Stored as soon as the prompt opens, before any language has been picked.
    EXPECT_EQ(world->prefs().get_int("home_language_select"), 1);
    ASSERT_TRUE(tap(std::string(LANGUAGES) + "/Panel/german/btn"));

    EXPECT_EQ(world->prefs().get_string("language_select"), "german");
    EXPECT_TRUE(ticked("german"));
    EXPECT_FALSE(ticked("english"));
    EXPECT_TRUE(highlighted("german"));
    EXPECT_FALSE(highlighted("english"));
    // The labels checked from here on are spread over several prompts, most of which have not been
    // opened, so the rewrite must reach closed prompts as well. Energy_Full_Text lies outside the
    // eight holders listed in the next test.
    EXPECT_EQ(label_text(std::string(LANGUAGES) + "/Panel/language_text"), "Sprachen");
    EXPECT_EQ(label_text("UI Root/exit_prompt/Panel/exit_data/want_exit_text"), "Möchtest du aussteigen?");
    EXPECT_EQ(label_text(std::string(SETTINGS) + "/Panel/set_text"), "Einstellungen");
    EXPECT_EQ(label_text(std::string(MAP) + "/select_level"), "Level Bildschirm");
    EXPECT_EQ(label_text("UI Root/SaveData_Prompt/bundle_name"), "Merlowe");
    EXPECT_EQ(label_text("UI Root/watch_video_prompt/Panel/videoBg/okBtn/Label"), "Schau jetzt");
    EXPECT_EQ(label_text("UI Root/daily_bonus_panel/Panel/claim_btn/claim_text"), "Anspruch");
    EXPECT_EQ(label_text("UI Root/energy_bg/Energy_Full_Text"), "Energie voll");
    // The daily bonus's day caption follows as well.
    home()->show_daily_bonus();
    EXPECT_EQ(label_text("UI Root/daily_bonus_panel/Panel/day_no"), "Tag 1");
}

TEST_F(HomeSettingsTest, EveryTranslatedLabelIsInTheHomeScene) {
    visit();
    using Holder = HomeLanguageTexts::Holder;
    // Maps each holder to its scene object; an entry's path is relative to it. A new Holder value
    // needs a row here, or the holder string below stays empty and the lookup path begins with a
    // bare slash.
    const std::vector<std::pair<Holder, std::string>> holders = {
        {Holder::DailyBonus, "UI Root/daily_bonus_panel"}, {Holder::ExitPrompt, "UI Root/exit_prompt"},
        {Holder::SettingsPrompt, SETTINGS},                {Holder::LanguagePrompt, LANGUAGES},
        {Holder::LevelMap, MAP},                           {Holder::Tutorial, "UI Root/Tutorial"},
        {Holder::SaveSync, "UI Root/SaveData_Prompt"},     {Holder::VideoOffer, "UI Root/watch_video_prompt"}};
    for (const auto& entry : HomeLanguageTexts::entries()) {
        SCOPED_TRACE(std::string(entry.path));
        std::string holder;
        for (const auto& [h, path] : holders)
            if (h == entry.holder) holder = path;
        engine::Object* o = find(holder + "/" + std::string(entry.path));
        // Asserted rather than expected, since the following lines dereference the result. The
        // trace above names the entry that failed.
        ASSERT_NE(o, nullptr);
        ASSERT_NE(o->get_component<engine::Label>(), nullptr);
        // Only the first text of each entry is compared with the scene, so a changed English
        // wording must be changed in both places. The other languages are not checked here.
        EXPECT_EQ(o->get_component<engine::Label>()->text(), entry.texts[0]);  // English is stored
    }
}

TEST_F(HomeSettingsTest, AStoredLanguageNotOfTheNineLeavesTheScenesTexts) {
    // Stored before visit() so that the boot already finds the unknown name. The texts must then
    // stay as the scene has them, and no language row may show a tick.
    world->prefs().set_string("language_select", "klingon");
    visit();
    EXPECT_EQ(label_text("UI Root/SaveData_Prompt/DataValue"), "A saved game was found in your cloud save.");
    EXPECT_EQ(label_text("UI Root/exit_prompt/Panel/exit_text"), "Exit");
    for (const auto& language : Languages::VALUES) EXPECT_FALSE(ticked(std::string(language))) << language;
}

TEST_F(HomeSettingsTest, ClosingTheLanguagesSwitchesTheTopBarTapsOn) {
    boot_to_home();  // before the top bar has come in: its taps are off
    auto* settings = find("UI Root/setting_btn_go")->get_component<engine::Collider>();
    // Guards the premise: if the collider were already on, the check after close_lang would pass
    // without testing anything. This is also why the test does not use visit(), which waits until
    // taps work.
    ASSERT_FALSE(settings->enabled());
    home()->select_lang();
    home()->close_lang();
    // Checked before any time passes, so the colliders must be switched on by close_lang itself
    // and not by the top bar finishing its entrance. The prompt takes longer to go, hence the run
    // below.
    EXPECT_TRUE(settings->enabled());
    EXPECT_TRUE(find("UI Root/money_bg/bg/buy_coin")->get_component<engine::Collider>()->enabled());
    run(0.6);
    EXPECT_FALSE(shown(LANGUAGES));
}

TEST_F(HomeSettingsTest, OpeningTheLanguagesInTheTutorialHidesItsLanguagePointer) {
    visit();
    // Both the tutorial and its pointer are switched on by hand, so the pointer's disappearance
    // can only be the work of select_lang.
    find("UI Root/Tutorial")->set_active(true);
    find("UI Root/Tutorial/tut4")->set_active(true);
    home()->select_lang();
    EXPECT_FALSE(shown("UI Root/Tutorial/tut4"));
}

TEST_F(HomeSettingsTest, TheSwitchesStoreTheirStateAndHaveTheMusicChosenAgain) {
    visit();
    ASSERT_TRUE(tap("UI Root/setting_btn_go"));
    ASSERT_TRUE(shown(SETTINGS));
    // Each switch is tapped twice, 1 to 0 and back to 1, so both directions are covered and the
    // music part below starts with both switches on. The preference keys differ in case: "Sound"
    // but "music".
    for (const char* key : {"Sound", "music"}) {
        SCOPED_TRACE(key);
        const std::string button = std::string(SETTINGS) + "/Panel/" + (std::string(key) == "Sound" ? "sound_btn" : "music_btn");
        ASSERT_EQ(world->prefs().get_int(key), 1);
        EXPECT_TRUE(shown(button + "/on"));
        ASSERT_TRUE(tap(button));
        EXPECT_EQ(world->prefs().get_int(key), 0);
        EXPECT_TRUE(shown(button + "/off"));
        EXPECT_FALSE(shown(button + "/on"));
        ASSERT_TRUE(tap(button));
        EXPECT_EQ(world->prefs().get_int(key), 1);
        EXPECT_TRUE(shown(button + "/on"));
    }
    // The bus chooses the music again at once: off stops it, on brings the home music back.
    engine::AudioSource* music = find("Engine")->get_component<SoundHandler>()->parent_audio.get();
    ASSERT_NE(music, nullptr);
    const std::string home_music = music->clip();
    // An empty clip here would let the "off" check below pass even if the switch did nothing.
    ASSERT_FALSE(home_music.empty());
    ASSERT_TRUE(tap(std::string(SETTINGS) + "/Panel/music_btn"));
    frame();
    EXPECT_EQ(music->clip(), "");
    ASSERT_TRUE(tap(std::string(SETTINGS) + "/Panel/music_btn"));
    frame();
    EXPECT_EQ(music->clip(), home_music);
}

TEST_F(HomeSettingsTest, TheCrossSavesTheSlidersButTheBackKeyDoesNot) {
    visit();
    home()->setting_btn();
    frame();
    // 0.25 has to differ from the value the preference normally holds, because the check after the
    // back key only asks that the stored number is not 0.25.
    find(std::string(SETTINGS) + "/Panel/sound_slider")->get_component<engine::Slider>()->set_value(0.25f);
    frame();
    world->input().press_back();
    frame();
    EXPECT_FALSE(shown(SETTINGS));
    EXPECT_NE(world->prefs().get_float("Sound_value"), 0.25f);

    // The slider is not moved again. It kept 0.25 through the unsaved close, and reopening does
    // not reset it from the preferences, so the cross now stores that same 0.25.
    home()->setting_btn();
    frame();
    ASSERT_TRUE(tap(std::string(SETTINGS) + "/Panel/close_btn"));
    // Checked straight after the tap: the value is stored when the cross is pressed, not when the
    // panel has finished closing.
    EXPECT_FLOAT_EQ(world->prefs().get_float("Sound_value"), 0.25f);
    run(0.6);
    EXPECT_FALSE(shown(SETTINGS));
}

TEST_F(HomeSettingsTest, AchievementsOpenOnlyWhenSignedInAndEachLoadAppendsToTheLists) {
    visit();
    home()->achivement_Prompt = made_prompt("achivement_Prompt");
    // The last field of each entry is what should arrive in achieve_str_complete: true for the
    // first, false for the second.
    game_services.achievement_list = {{"A1", "Earn Coins I", true}, {"A2", "Cure Patients I", false}};

    ASSERT_TRUE(tap("UI Root/achivement_btn"));
    frame();
    EXPECT_EQ(EngineCallProbe::calls, std::vector<std::string>{"Login"});
    EXPECT_FALSE(home()->achivement_Prompt.get()->active_self());
    EXPECT_TRUE(startup()->achieve_str_name.empty());

    game_services.signed_in = true;
    // Two loads of two achievements make four entries in achieve_str_name and
    // achieve_str_complete, but achievement_str is rebuilt each time and stays at two. The log
    // still holds the single "Login" from the signed-out press.
    for (int press = 0; press < 2; ++press) {
        home()->Achivement_Btn();
        frame();
    }
    tarvex_engine& e = *startup();
    EXPECT_EQ(e.achieve_str_name,
              (std::vector<std::string>{"Earn Coins I", "Cure Patients I", "Earn Coins I", "Cure Patients I"}));
    EXPECT_EQ(e.achieve_str_complete, (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(e.achievement_str, (std::vector<std::string>{"Earn Coins I", "Cure Patients I"}));
    EXPECT_TRUE(e.load_achievement);
    EXPECT_TRUE(home()->achivement_Prompt.get()->active_self());
    EXPECT_EQ(EngineCallProbe::calls, std::vector<std::string>{"Login"});
}

TEST_F(HomeSettingsTest, AnEmptyAchievementListOnlyEmptiesTheNameArray) {
    visit();
    home()->achivement_Prompt = made_prompt("achivement_Prompt");
    // Seeded with an old name so that the emptying can be seen. With nothing to list, the load is
    // not marked as done and the prompt stays closed.
    startup()->achievement_str = {"old"};
    game_services.signed_in = true;
    home()->Achivement_Btn();
    frame();
    EXPECT_TRUE(startup()->achievement_str.empty());
    EXPECT_FALSE(startup()->load_achievement);
    EXPECT_FALSE(home()->achivement_Prompt.get()->active_self());
}

TEST_F(HomeSettingsTest, ClosingTheAchievementsRecountsAndWithNoneReadyHidesTheBadge) {
    visit();
    home()->achivement_Prompt = made_prompt("achivement_Prompt");
    // The badge is switched on by hand so that its hiding is visible. The probe only records the
    // recount and changes no number. The badge goes at once, the prompt only after its closing
    // time.
    find("UI Root/achivement_btn/icon")->set_active(true);
    home()->achivement_Prompt.get()->set_active(true);
    home()->Achivement_Close();
    EXPECT_EQ(EngineCallProbe::calls, std::vector<std::string>{"Achivement_Ready_to_claim"});
    EXPECT_FALSE(shown("UI Root/achivement_btn/icon"));
    run(0.6);
    EXPECT_FALSE(home()->achivement_Prompt.get()->active_self());
}

TEST_F(HomeSettingsTest, TheBadgeShowsTheCountOfAchievementsReadyToClaim) {
    visit();
    auto* handler = find("Engine")->get_component<Hospital_Achive_handler>();
    ASSERT_NE(handler, nullptr);
    // The order matters: 3 switches the badge on, 0 has to switch it off again, -1 must count as
    // none, and 12 has to bring it back with a two-digit number.
    for (int ready : {3, 0, -1, 12}) {
        SCOPED_TRACE(ready);
        handler->Achivement_Done = ready;
        home()->set_achiv_num();
        EXPECT_EQ(find("UI Root/achivement_btn/icon")->active_self(), ready > 0);
        if (ready > 0) {
            EXPECT_EQ(label_text("UI Root/achivement_btn/icon/Number"), std::to_string(ready));
        }
    }
}

TEST_F(HomeSettingsTest, TheLeaderboardOpensWhenSignedInAndOtherwiseSignsIn) {
    visit();
    SoundHandler::isButtonClick = false;
    home()->score_btn();
    EXPECT_TRUE(SoundHandler::isButtonClick);
    EXPECT_EQ(EngineCallProbe::calls, std::vector<std::string>{"Login"});
    // Signed out, the press must lead to the sign-in alone and leave no screen request behind.
    EXPECT_FALSE(game_services.take_screen_request().has_value());

    game_services.signed_in = true;
    ASSERT_TRUE(tap("UI Root/leader_btn"));
    auto screen = game_services.take_screen_request();
    ASSERT_TRUE(screen.has_value());
    EXPECT_EQ(screen->kind, platform::ScreenRequest::Kind::Leaderboard);
    // The id is the one SetUp stored in the config under "Best Score", so this also covers the
    // lookup by that name.
    EXPECT_EQ(screen->leaderboard_id, "CgkI0123456789ABCD");
}

TEST_F(HomeSettingsTest, TappingStarFourAfterStarTwoLightsExactlyFour) {
    visit();
    find(RATE)->set_active(true);
    ASSERT_TRUE(tap(std::string(RATE) + "/Panel/2"));
    EXPECT_EQ(lit_stars(), (std::vector<int>{1, 2}));
    ASSERT_TRUE(tap(std::string(RATE) + "/Panel/4"));
    // Star 3 lights although it was never tapped: a tap fills every star up to its own number.
    EXPECT_EQ(lit_stars(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(home()->starGiven, 4);
    // While the feedback prompt shows, the stars and the rate button take nothing.
    find(FEEDBACK)->set_active(true);
    // The handlers are called directly, so the refusal must come from their own check and not from
    // the feedback prompt covering the buttons. If star 1 were accepted, the list would shrink to
    // {1}.
    home()->rateUsStarsTap(find(std::string(RATE) + "/Panel/1")->ref());
    home()->rate_yes_fn(find(std::string(RATE) + "/Panel/rate_btn")->ref());
    EXPECT_EQ(lit_stars(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(shown(RATE));
    EXPECT_EQ(world->prefs().get_int("rate_check"), 0);
}

TEST_F(HomeSettingsTest, TheRateButtonByStarsGiven) {
    struct Case {
        // The line runs between 3 and 4. One to three stars open the form over a prompt that
        // stays, four or five open the store page and close the prompt, and none does neither and
        // stores nothing.
        int stars;
        bool rated, form_opens, store_opens, prompt_stays;
    };
    for (const Case& c : {Case{0, false, false, false, true}, Case{1, true, true, false, true},
                          Case{3, true, true, false, true}, Case{4, true, false, true, false},
                          Case{5, true, false, true, false}}) {
        SCOPED_TRACE(c.stars);
        // A fresh world needs the tutorial state given again before the boot. The opener belongs
        // to the test fixture and not to the world, so its list is emptied separately, or the
        // store page from case 4 would be counted again in case 5.
        fresh_world();
        given_tutorial_done();
        opener.opened.clear();
        visit();
        home()->exit_prompt.get()->set_active(true);
        ASSERT_TRUE(tap("UI Root/exit_prompt/Panel/exit_data/rate_btn"));
        ASSERT_TRUE(shown(RATE));
        if (c.stars > 0) {
            ASSERT_TRUE(tap(std::string(RATE) + "/Panel/" + std::to_string(c.stars)));
        }
        ASSERT_TRUE(tap(std::string(RATE) + "/Panel/rate_btn"));
        // The flag is stored for low ratings too, when only the form opens and nothing has been
        // submitted yet.
        EXPECT_EQ(world->prefs().get_int("rate_check"), c.rated ? 1 : 0);
        EXPECT_EQ(shown(FORM), c.form_opens);
        EXPECT_EQ(opener.opened, c.store_opens ? std::vector<std::string>{STORE_PAGE} : std::vector<std::string>{});
        EXPECT_EQ(shown(RATE), c.prompt_stays);
        // With no star chosen the hint plays again.
        EXPECT_EQ(shown(std::string(RATE) + "/Panel/rate_btn/Label2"), c.stars == 0);
    }
}

TEST_F(HomeSettingsTest, LaterAndTheFeedbackPromptsCloseButtonHideTheirPrompts) {
    visit();
    find(RATE)->set_active(true);
    ASSERT_TRUE(tap(std::string(RATE) + "/Panel/later_btn"));
    EXPECT_FALSE(shown(RATE));

    find(FEEDBACK)->set_active(true);
    find(std::string(FEEDBACK) + "/Panel/rate_submit/feedBackText")->set_active(true);
    ASSERT_TRUE(tap(std::string(FEEDBACK) + "/Panel/close_btn"));
    EXPECT_FALSE(shown(FEEDBACK));
    // Uses active_self because the text's own flag would stay on if closing merely hid the prompt
    // around it. The text has to be switched off itself.
    EXPECT_FALSE(find(std::string(FEEDBACK) + "/Panel/rate_submit/feedBackText")->active_self());
}

TEST_F(HomeSettingsTest, TheUpdateCheckShowsTheBonusPromptOnlyForAnEarlierVersionsProgress) {
    config.app.version_code = 7;
    struct Case {
        const char* name;
        // The stored version is compared with the running one, 7. Where no version is stored, a
        // stored wallet decides: with it the player counts as coming from an earlier version,
        // without it as a first install.
        const char* stored_version;  // nullptr: no key
        bool wallet_stored;
        bool shown;
    };
    for (const Case& c : {Case{"first install", nullptr, false, false}, Case{"same version", "7", true, false},
                          Case{"new version", "6", true, true}, Case{"progress before the check", nullptr, true, true}}) {
        SCOPED_TRACE(c.name);
        fresh_world();
        given_tutorial_done();
        visit();
        auto& prefs = world->prefs();
        // The keys are arranged after the boot, so nothing the boot wrote can decide the case.
        // Where wallet_stored is true, Total_money is simply left as it stands.
        prefs.delete_key("Version_Update");
        if (c.stored_version) prefs.set_string("Version_Update", c.stored_version);
        if (!c.wallet_stored) prefs.delete_key("Total_money");
        home()->Check_Upgrade_Bonus();
        EXPECT_EQ(shown("UI Root/upgrade_bonus_panel"), c.shown);
        // The running version is stored as a string in all four cases, even when no prompt shows.
        // A second check would then match the "same version" case and stay quiet.
        EXPECT_EQ(prefs.get_string("Version_Update"), "7");
    }
}

TEST_F(HomeSettingsTest, TheQuietPromptsCloseAndTheTestButtonsAddCoinsAndShowTheSpeed) {
    visit();
    find("UI Root/upgrade_bonus_panel")->set_active(true);
    find("UI Root/unlockMode_Prompt")->set_active(true);
    ASSERT_TRUE(tap("UI Root/unlockMode_Prompt/Panel/close_btn"));
    EXPECT_FALSE(shown("UI Root/unlockMode_Prompt"));
    ASSERT_TRUE(tap("UI Root/upgrade_bonus_panel/Panel/close_btn"));
    // Only the bonus panel needs time to close; the unlock prompt above is already gone right
    // after its tap.
    run(0.6);
    EXPECT_FALSE(shown("UI Root/upgrade_bonus_panel"));

    find("UI Root/test_buttons")->set_active(true);
    ASSERT_TRUE(tap("UI Root/test_buttons/Temp_Btn"));
    EXPECT_EQ(world->prefs().get_int("Total_money"), 5500);
    EXPECT_EQ(label_text("UI Root/money_bg/coin_label"), "5500");
    ASSERT_TRUE(tap("UI Root/test_buttons/Temp_Btn1"));
    EXPECT_EQ(tarvex_engine::Player_speed, 5);  // it never goes below its start
    EXPECT_EQ(label_text("UI Root/test_buttons/Speed_Text"), "5");
    // One press takes the speed down by one, 8 to 7. Starting above the floor shows the step
    // itself, which the press at 5 could not.
    tarvex_engine::Player_speed = 8;
    home()->Temp_Btn1(find("UI Root/test_buttons/Temp_Btn1")->ref());
    EXPECT_EQ(tarvex_engine::Player_speed, 7);
    EXPECT_EQ(label_text("UI Root/test_buttons/Speed_Text"), "7");
}

}  // namespace
}  // namespace game::testing
