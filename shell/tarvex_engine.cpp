/*
 * Runs the game's start-up and receives cloud save data. awake() hides both panels and writes
 * first-run settings, then start() checks the sign-in and launches GameLoad. That routine either
 * stops at the privacy prompt, leaving PolicyAccepted() to carry on, or goes straight ahead. Both
 * ways pick scene_load_name before they activate LoadingScreen, so the name is set by the time
 * that screen comes up.
 */
#include "shell/tarvex_engine.h"

#include "ads/ad_engine.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/config.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "shell/application_control.h"
#include "shell/main_panel_plugin.h"
#include "shell/saved_progress.h"

namespace game {

namespace {

// Wallet keys, whose defaults the save component writes; the start-up's test button fills them.
constexpr const char* TOTAL_MONEY_KEY = "Total_money";
constexpr const char* TOTAL_GEM_KEY = "Total_gem";
constexpr const char* MORE_GAMES_LINK = "more_games";

// An unset or dead reference is skipped, so a scene may lack either panel.
void set_active(const engine::ObjectRef& ref, bool on) {
    if (engine::Object* o = ref.get()) o->set_active(on);
}

}  // namespace

void tarvex_engine::declare(engine::TypeBuilder<tarvex_engine>& t) {
    t.field("LoadingScreen", &tarvex_engine::LoadingScreen)
        .field("PrivacyPolicy_Prompt", &tarvex_engine::PrivacyPolicy_Prompt)
        .field("is_login", &tarvex_engine::is_login)
        .field("once", &tarvex_engine::once)
        .field("achieve_str_name", &tarvex_engine::achieve_str_name)
        .field("achieve_str_complete", &tarvex_engine::achieve_str_complete)
        .field("achievement_str", &tarvex_engine::achievement_str)
        .field("load_achievement", &tarvex_engine::load_achievement)
        .method("PolicyAccepted", &tarvex_engine::PolicyAccepted)
        .method("exit_game", &tarvex_engine::exit_game)
        .method("back_game", &tarvex_engine::back_game)
        .method("more_game", &tarvex_engine::more_game)
        .method("rate_game", &tarvex_engine::rate_game)
        .method("TutorialUnlock", &tarvex_engine::TutorialUnlock)
        .method("onLoadGame", &tarvex_engine::onLoadGame)
        .method("onSaved", &tarvex_engine::onSaved)
        .method("onGoogleConnected", &tarvex_engine::onGoogleConnected)
        .method("onAchievementLoaded", &tarvex_engine::onAchievementLoaded)
        .routine("GameLoad", &tarvex_engine::GameLoad);
}

void tarvex_engine::awake() {
    set_active(LoadingScreen, false);
    set_active(PrivacyPolicy_Prompt, false);

    auto& prefs = world().prefs();
    // Only absent keys are written, here and for the tutorials below, so later launches keep what
    // the player has already done.
    if (!prefs.has_key(PRIVACY_ACCEPTED_KEY)) prefs.set_int(PRIVACY_ACCEPTED_KEY, 0);
    for (const char* key : FIRST_RUN_TUTORIAL_KEYS)
        if (!prefs.has_key(key)) prefs.set_int(key, 1);

    scene_load_name.clear();
    // The object has to outlive the scene changes that follow the start-up.
    object().dont_destroy_on_load();
    isnotification_block = false;
    engine::log(std::string("isnotification_block ") + (isnotification_block ? "true" : "false"));
}

void tarvex_engine::start() {
    is_login = MainPanelPlugin::ask("isLogin");
    // The sign-in is only asked for; GameLoad starts without waiting for its outcome.
    if (!is_login) MainPanelPlugin::call("onSignInButtonClicked");
    start_routine("GameLoad");
}

void tarvex_engine::update() { ApplicationControl::set_never_sleep(true); }

// The routine is not resumed after the prompt: it ends there, and PolicyAccepted() does the
// remaining steps itself. On a later launch the stored 1 skips the prompt.
engine::Routine tarvex_engine::GameLoad() {
    if (world().prefs().get_int(PRIVACY_ACCEPTED_KEY) == 0) {
        // Everything else waits for the player's accept (PolicyAccepted).
        set_active(LoadingScreen, false);
        set_active(PrivacyPolicy_Prompt, true);
        if (AdEngine* ads = AdEngine::instance.get()) ads->HideAds();
        // The prompt is already active when this wait begins, so it has a second to appear before
        // the splash view is told to hide.
        co_await engine::wait(1.0);
        MainPanelPlugin::call("hideSplashView");
        co_return;
    }
    choose_first_scene();
    set_active(LoadingScreen, true);
}

// No story key gives "story" and stores 0. A stored 0, from a player who left before the end,
// gives "story" again. Any other value, such as the 1 written by story_script::skip(), gives
// "home". A language is stored only if there is none, so a choice made earlier survives.
void tarvex_engine::choose_first_scene() {
    auto& prefs = world().prefs();
    if (prefs.has_key(STORY_ENTRY_KEY)) {
        scene_load_name = prefs.get_int(STORY_ENTRY_KEY) != 0 ? "home" : "story";
    } else {
        scene_load_name = "story";
        prefs.set_int(STORY_ENTRY_KEY, 0);
    }
    if (!prefs.has_key(LANGUAGE_SELECT_KEY)) prefs.set_string(LANGUAGE_SELECT_KEY, "english");
}

void tarvex_engine::PolicyAccepted() {
    // Comes before LoadingScreen is activated below, in the same order as in GameLoad.
    choose_first_scene();
    set_active(PrivacyPolicy_Prompt, false);
    world().prefs().set_int(PRIVACY_ACCEPTED_KEY, 1);
    set_active(LoadingScreen, true);
}

void tarvex_engine::exit_game() { ApplicationControl::request_quit(); }

void tarvex_engine::back_game() {
    engine::Object* root = LoadingScreen.get();
    // Falls back to a search by name when the reference is empty; without a root or a prompt the
    // call does nothing.
    if (!root) root = world().find_any("Loading_root");
    if (!root) return;
    if (engine::Object* prompt = root->find_child("exit_prompt")) prompt->set_active(false);
}

// A missing service or an empty link ends the call quietly, so the button simply has no effect.
void tarvex_engine::more_game() {
    const auto& s = platform::services();
    if (!s.url_opener || !s.config) return;
    const std::string link = s.config->store_link(MORE_GAMES_LINK);
    if (link.empty()) return;
    (void)s.url_opener->open(link);  // a refused or failed open is silent
}

void tarvex_engine::rate_game() {}

void tarvex_engine::TutorialUnlock() {
    // Replaces both balances and does not add to them: a wallet of 250000 drops to 100000.
    world().prefs().set_int(TOTAL_MONEY_KEY, 100000);
    world().prefs().set_int(TOTAL_GEM_KEY, 1000);
}

// Keeps the received save text and updates the flags around it. The size is checked first, so an
// oversized save is neither copied nor allowed to change any state. Empty data clears the stored
// load request. The first non-empty data while `once` is set marks the server as holding a save
// and uses `once` up.
void tarvex_engine::onLoadGame(std::string data) {
    if (data.size() > SaveFileFormat::MAX_BYTES) {
        engine::log("cloud save of " + std::to_string(data.size()) + " bytes is larger than any save; refused unread");
        return;
    }
    loadedstring = data;
    auto& prefs = world().prefs();
    if (data.empty()) {
        prefs.set_int(SavedProgress::LOAD_FROM_SERVER_KEY, 0);
    } else if (once) {
        once = false;
        dataOnServer = true;
    }
    // Cannot apply to the data that has just used up `once`, since dataOnServer is then true. It
    // needs non-empty data that arrives on "home" with `once` already false and dataOnServer still
    // false.
    if (!dataOnServer && world().scene_name() == "home" && !data.empty()) prefs.set_int(SavedProgress::LOAD_FROM_SERVER_KEY, 0);
}

void tarvex_engine::onSaved(std::string) {}
void tarvex_engine::onGoogleConnected(std::string) {}
void tarvex_engine::onAchievementLoaded(std::string) {}

// Covers static state only: `once` and `is_login` belong to the object and keep their values.
void tarvex_engine::reset_statics() {
    scene_load_name.clear();
    loadedstring.clear();
    dataOnServer = false;
    isnotification_block = false;
    level_time = 0;
    Player_speed = 5;
    daily_bonus_due = true;
    first_home_visit = true;
}

WS_REGISTER_COMPONENT(tarvex_engine)

}  // namespace game
