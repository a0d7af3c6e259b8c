// home_script's settings, language, game-services and rate-us buttons, the texts it writes in
// the stored language, and the buttons of the prompts that nothing opens.
#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/settings_store.h"
#include "engine/world.h"
#include "hud/ui_objects.h"
#include "level/declared_field_access.h"
#include "platform/config.h"
#include "platform/game_services.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "shell/home_script.h"
#include "shell/languages.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* ENGINE_OBJECT = "Engine";
constexpr const char* TICK = "tick_l";
constexpr const char* LANGUAGE_HINT_STEP = "tut4";
constexpr const char* BADGE = "icon";
constexpr const char* BADGE_NUMBER = "icon/Number";
constexpr const char* ACHIEVEMENTS_HANDLER = "Hospital_Achive_handler";
constexpr const char* READY_COUNT_FIELD = "Achivement_Done";
constexpr const char* RECOUNT = "Achivement_Ready_to_claim";
constexpr const char* SIGN_IN = "Login";
constexpr const char* STAR_FILL = "fill";
constexpr const char* RATE_HINT = "Label2";
constexpr const char* FEEDBACK_HINT = "Panel/rate_submit/feedBackText";
constexpr const char* SPEED_LABEL = "Speed_Text";
// Temp_Btn1 lowers the speed only while it is above this, so 6 becomes 5 and 5 stays 5.
constexpr int TEST_SPEED_FLOOR = 5;

// The entry objects bear the same names as the stored language values, so a stored value leads
// straight to its entry under "Panel".
std::string entry_path(const std::string& language) { return "Panel/" + language; }

// The highlight picture on a language's entry; only the nine entries, so that a stray stored
// value never reaches the prompt's other children.
void set_highlight(::engine::Object* prompt, const std::string& language, bool on) {
    if (!Languages::index_of(language)) return;
    ::engine::Object* entry = UiObjects::child(prompt, entry_path(language));
    // Only the picture is switched, not the entry object, so an entry without its highlight can
    // still be seen and pressed. An entry that is missing or has no sprite is passed over.
    if (auto* picture = entry ? entry->get_component<::engine::Sprite>() : nullptr) picture->set_enabled(on);
}

}  // namespace

// ---------------------------------------------------------------- settings

void home_script::setting_btn() {
    SoundHandler::isopen_prompt = true;
    UiObjects::show(settings_prompt, true);
}

// Sends the save message before the closing routine starts. It ends in
// Hospital2_sound::sound_saved, which writes both volumes to the store; without it the slider
// changes would last only as long as the running bus.
void home_script::setting_crossBtn() {
    // The volume sliders' component sits on the prompt.
    if (::engine::Object* prompt = settings_prompt.get()) prompt->send_message("sound_saved");
    start_routine("close_prompt_anim", settings_prompt);
}

// The switches have stored their own state; the bus chooses the music again from it.
void home_script::sound_btn() { SoundHandler::SoundChange = false; }

void home_script::music_btn() { SoundHandler::SoundChange = false; }

// ---------------------------------------------------------------- languages

void home_script::select_lang() {
    // The tutorial's hint is hidden only while the tutorial is showing; a tutorial object that is
    // gone counts as not showing.
    if (::engine::Object* tutorial = Tutorial.get(); tutorial && tutorial->active_self())
        UiObjects::show_child(tutorial, LANGUAGE_HINT_STEP, false);
    SoundHandler::isopen_prompt = true;
    // Recorded when the prompt opens, not when a language is picked, so closing it without a
    // choice still leaves the mark.
    world().prefs().set_int(HOME_LANGUAGE_SELECT_KEY, 1);
    UiObjects::show(language_prompt, true);
}

// The button sits directly under its language's entry, and that entry's name becomes the stored
// language. The old marks are taken off first, then the store is written, then the new marks are
// set.
void home_script::lang_set(::engine::ObjectRef pressed) {
    ::engine::Object* button = pressed.get();
    ::engine::Object* entry = button ? button->parent() : nullptr;
    // Without a parent there is no name to store, so the language and its marks stay as they were.
    if (!entry) return;
    // The tick is found by its name alone, which all entries share, so this must come before the
    // new tick is shown or the search could hit that one.
    if (::engine::Object* shown_tick = world().find(TICK)) shown_tick->set_active(false);
    ::engine::SettingsStore& prefs = world().prefs();
    // Must run before the store is overwritten below, since the previous language is known only
    // from there.
    set_highlight(language_prompt.get(), prefs.get_string(LANGUAGE_SELECT_KEY), false);
    prefs.set_string(LANGUAGE_SELECT_KEY, entry->name());
    UiObjects::show_child(entry, TICK, true);
    // Reads the language back from the store, so it has to follow the write.
    set_language();
}

void home_script::close_lang() {
    start_routine("close_prompt_anim", language_prompt);
    enable_top_bar_taps();
}

// Brings the screen in line with the stored language: marks its entry and rewrites the fixed
// texts. An unknown value marks nothing and leaves those texts as they are.
void home_script::set_language() {
    const std::string language = world().prefs().get_string(LANGUAGE_SELECT_KEY);
    const bool known = Languages::index_of(language).has_value();
    if (known) UiObjects::show_child(language_prompt.get(), entry_path(language) + "/" + TICK, true);
    set_highlight(language_prompt.get(), language, true);
    // Stands before the check for an unknown language, so this text is refreshed in either case.
    set_full_energy_text();
    if (!known) return;
    const std::size_t index = *Languages::index_of(language);
    // Each row names a holder, a path below it and one text per language; the language's index
    // picks the text, so index 2 takes the third text of every row.
    for (const HomeLanguageTexts::Entry& entry : HomeLanguageTexts::entries())
        UiObjects::set_text(UiObjects::child(text_holder(entry.holder), std::string(entry.path)),
                            std::string(entry.texts[index]));
}

::engine::Object* home_script::text_holder(HomeLanguageTexts::Holder which) const {
    using Holder = HomeLanguageTexts::Holder;
    // There is no default case, so a compiler that checks switches can point out a holder added
    // without its object here.
    switch (which) {
        case Holder::DailyBonus: return daily_bonus_panel.get();
        case Holder::ExitPrompt: return exit_prompt.get();
        case Holder::SettingsPrompt: return settings_prompt.get();
        case Holder::LanguagePrompt: return language_prompt.get();
        case Holder::LevelMap: return mode1_panel.get();
        case Holder::Tutorial: return Tutorial.get();
        case Holder::SaveSync: return SaveData_Prompt.get();
        case Holder::VideoOffer: return watch_video_prompt.get();
    }
    return nullptr;
}

// ---------------------------------------------------------------- game services

bool home_script::signed_in_or_sign_in() {
    const platform::GameServices* services = platform::services().game_services;
    if (services && services->is_signed_in()) return true;
    // Signing in is only requested here and the answer is false at once. Neither caller in this
    // file resumes afterwards, so the player has to press again.
    if (::engine::Object* e = world().find(ENGINE_OBJECT)) e->send_message(SIGN_IN);
    return false;
}

void home_script::Achivement_Btn() {
    SoundHandler::isopen_prompt = true;
    if (signed_in_or_sign_in()) loadAchivements();
}

void home_script::loadAchivements() {
    platform::GameServices* services = platform::services().game_services;
    if (!services) return;
    ::engine::CompRef<home_script> self(this);
    // The list may arrive after this screen is gone, so the call-back holds a component reference
    // instead of `this` and gives up when the screen or its engine component no longer exists.
    services->load_achievements([self](const std::vector<platform::Achievement>& list) {
        home_script* home = self.get();
        tarvex_engine* start_up = home ? home->engine.get() : nullptr;
        if (!start_up) return;
        // Sizes the names to the new list and drops the old ones. An empty list therefore clears
        // them, but opens no prompt and leaves the loaded flag alone.
        start_up->achievement_str.assign(list.size(), std::string());
        if (list.empty()) return;
        for (std::size_t i = 0; i < list.size(); ++i) {
            start_up->achievement_str[i] = list[i].name;
            start_up->achieve_str_name.push_back(list[i].name);
            start_up->achieve_str_complete.push_back(list[i].unlocked);
        }
        // Raised once the names and states are filled in and before the prompt is shown, so
        // whatever the prompt starts finds them complete.
        start_up->load_achievement = true;
        UiObjects::show(home->achivement_Prompt, true);
    });
}

void home_script::Achivement_Close() {
    // The recount is asked for before the badge is set; the other way round the badge would show
    // the count from before the visit.
    if (::engine::Object* e = world().find(ENGINE_OBJECT)) e->send_message(RECOUNT);
    set_achiv_num();
    start_routine("close_prompt_anim", achivement_Prompt);
}

// Reads the count from the handler by component and field name. If the object, the field or a
// whole number is missing, the count stays 0 and the badge is hidden.
void home_script::set_achiv_num() {
    int ready = 0;
    if (const ::engine::Object* e = world().find(ENGINE_OBJECT))
        if (auto count = DeclaredFieldAccess::get(*e, ACHIEVEMENTS_HANDLER, READY_COUNT_FIELD);
            count && count->is_number_integer())
            ready = count->get<int>();
    ::engine::Object* button = achivement_btn.get();
    // With 3 ready the badge appears and reads "3"; with 0 it is hidden and its old number is left
    // unwritten.
    UiObjects::show_child(button, BADGE, ready > 0);
    if (ready > 0) UiObjects::set_text(UiObjects::child(button, BADGE_NUMBER), std::to_string(ready));
}

void home_script::score_btn() {
    SoundHandler::isButtonClick = true;
    if (!signed_in_or_sign_in()) return;
    const platform::Services& services = platform::services();
    // The leaderboard's id comes from the configuration, so without either service the press shows
    // nothing.
    if (services.game_services && services.config)
        services.game_services->show_leaderboard_screen(services.config->leaderboard_id(LEADERBOARD_NAME));
}

// ---------------------------------------------------------------- rate-us prompt

void home_script::rateUsStarsTap(::engine::ObjectRef star) {
    // Stars are locked while the feedback prompt is open, so the rating cannot change underneath
    // it.
    if (is_open(rate_us_Feedback_prompt) || !star.get()) return;
    const std::string& name = star.get()->name();
    int given = 0;
    // The star object's name is its number: "4" gives 4. A name that does not start with a number
    // leaves 0, which rate_yes_fn treats as no stars chosen.
    std::from_chars(name.data(), name.data() + name.size(), given);
    starGiven = given;
    // Every star is set on each tap, so a lower choice also empties stars: going from 5 to 3 keeps
    // 1 to 3 filled and clears the rest.
    for (int k = 1; k <= RATE_STARS; ++k)
        UiObjects::show_child(rate_us_prompt.get(), "Panel/" + std::to_string(k) + "/" + STAR_FILL, k <= given);
}

// Takes one of three ways by the stars given: none replays the hint, a low rating opens the submit
// prompt, and a higher one opens the store page and closes the prompt.
void home_script::rate_yes_fn(::engine::ObjectRef rate_button) {
    if (is_open(rate_us_Feedback_prompt)) return;
    if (starGiven <= 0) {
        // Hidden and shown again, so its hint to choose stars first plays from the start.
        ::engine::Object* hint = UiObjects::child(rate_button.get(), RATE_HINT);
        UiObjects::show(hint, false);
        UiObjects::show(hint, true);
        return;
    }
    // Stored for low and high ratings alike, but not for a press without stars, which has already
    // returned.
    world().prefs().set_int(RATE_CHECK_KEY, 1);
    if (starGiven <= LOW_RATING) return UiObjects::show(rate_us_submit_prompt, true);
    const platform::Services& services = platform::services();
    const std::string page = services.config ? services.config->store_link(STORE_PAGE_LINK) : std::string();
    // The result of opening is ignored on purpose, as the prompt closes whether or not a page
    // could be opened.
    if (services.url_opener && !page.empty()) (void)services.url_opener->open(page);
    UiObjects::show(rate_us_prompt, false);
}

void home_script::rate_later_fn() { UiObjects::show(rate_us_prompt, false); }

void home_script::feedBack_close() {
    // Hidden along with the prompt so that the hint is not already standing there at the next
    // opening.
    UiObjects::show_child(rate_us_Feedback_prompt.get(), FEEDBACK_HINT, false);
    UiObjects::show(rate_us_Feedback_prompt, false);
}

// ---------------------------------------------------------------- other buttons

void home_script::Upgrade_reward_close() { start_routine("close_prompt_anim", upgrade_bonus_panel); }

void home_script::disable_unlockmode() { UiObjects::show(unlockMode_Prompt, false); }

// Shows the upgrade bonus once after the app's version code changes. With "41" stored and 42
// running the panel opens and "42" is stored, so the next check finds them equal. A new player has
// neither key and sees nothing.
void home_script::Check_Upgrade_Bonus() {
    ::engine::SettingsStore& prefs = world().prefs();
    const platform::Config* config = platform::services().config;
    const std::string code = std::to_string(config ? config->app.version_code : 0);
    // A missing key with a wallet already stored is progress of a version before the check.
    const bool updated =
        prefs.has_key(VERSION_UPDATE_KEY) ? prefs.get_string(VERSION_UPDATE_KEY) != code : prefs.has_key(TOTAL_MONEY_KEY);
    // Written after the comparison and on every check, so a first run also leaves a code for later
    // runs to compare with.
    prefs.set_string(VERSION_UPDATE_KEY, code);
    if (updated) UiObjects::show(upgrade_bonus_panel, true);
}

void home_script::Temp_Btn() {
    ::engine::SettingsStore& prefs = world().prefs();
    // Adds to the stored wallet, and the label is then filled from the store, so both show the
    // same sum.
    prefs.set_int(TOTAL_MONEY_KEY, prefs.get_int(TOTAL_MONEY_KEY) + TEST_COINS);
    if (::engine::Label* l = coin_label.get()) l->set_text(std::to_string(prefs.get_int(TOTAL_MONEY_KEY)));
}

void home_script::Temp_Btn1(::engine::ObjectRef pressed) {
    if (tarvex_engine::Player_speed > TEST_SPEED_FLOOR) --tarvex_engine::Player_speed;
    ::engine::Object* button = pressed.get();
    // The label is looked up beside the button, under their common parent, and is rewritten even
    // when the speed did not change.
    UiObjects::set_text(UiObjects::child(button ? button->parent() : nullptr, SPEED_LABEL),
                        std::to_string(tarvex_engine::Player_speed));
}

}  // namespace game
