/*
 * Holds and releases a running level, and answers taps on the briefing and rate-us prompts.
 * Handlers fetch the in-level screen from the same object and return early without one. The pause
 * button and the app's notices share hold_play() and release_play(), while m_paused_by_app records
 * who made the pause, so that coming back undoes only the app's own. During the first level's
 * tutorial the app hold stops time alone and later restores the saved scale. The rating handlers
 * work in sequence: a star tap stores starGiven, and the yes button then decides by it.
 */
#include "hud/level_prompts.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/audio_source.h"
#include "engine/object.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/hospital_ui_manager.h"
#include "hud/level_progress_book.h"
#include "hud/ui_objects.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/tutorial_flags.h"
#include "platform/config.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

// The second hospital's level-over flag; the first hospital has only its result panels.
template <class Traits>
bool game_over() {
    if constexpr (Traits::INTERIORS) return Hospital2_UIManager::is_game_over;
    else return false;
}

}  // namespace

template <class Traits>
void LevelPrompts<Traits>::declare(engine::TypeBuilder<LevelPrompts>& t) {
    using Self = LevelPrompts;
    t.method("pause", &Self::pause)
        .method("resume", &Self::resume)
        .method("brief_btn", &Self::brief_btn)
        .method("close_brief", &Self::close_brief)
        .method("rateUsStarsTap", &Self::rateUsStarsTap)
        .method("rate_yes_fn", &Self::rate_yes_fn)
        .method("rate_later_fn", &Self::rate_later_fn)
        .method("feedBack_close", &Self::feedBack_close);
}

template <class Traits>
typename LevelPrompts<Traits>::Screen* LevelPrompts<Traits>::screen() const {
    return object().template get_component<Screen>();
}

// Without a screen or customer manager this answers false, so the station colliders are then
// switched as in the plain hall.
template <class Traits>
bool LevelPrompts<Traits>::interior_open() const {
    if constexpr (Traits::INTERIORS) {
        const Screen* ui = screen();
        const Hospital2_customer_manager* customers = ui ? ui->cust_mang_obj.get() : nullptr;
        return customers && customers->is_interior;
    } else {
        return false;
    }
}

template <class Traits>
bool LevelPrompts<Traits>::result_panel_showing() const {
    const Screen* ui = screen();
    if (!ui) return false;
    auto showing = [](const engine::ObjectRef& o) { return o.get() && o.get()->active_self(); };
    return showing(ui->level_comp_prompt) || showing(ui->level_fail_panel);
}

// Star taps and the yes button are ignored while this is true, so the rating cannot change behind
// the feedback prompt.
template <class Traits>
bool LevelPrompts<Traits>::feedback_showing() const {
    const Screen* ui = screen();
    return ui && ui->rate_us_Feedback_prompt.get() && ui->rate_us_Feedback_prompt.get()->active_self();
}

template <class Traits>
void LevelPrompts<Traits>::set_alert_sound_mute(bool mute) {
    // The first hospital leaves here, so its pauses touch no alert sound.
    if constexpr (!Traits::INTERIORS) return;
    engine::Object* alert = world().find(ALERT_SOUND);
    if (auto* source = alert ? alert->get_component<engine::AudioSource>() : nullptr) source->set_mute(mute);
}

// Every step here has its counterpart in release_play(); a new one added on one side needs undoing
// on the other, or it outlasts the pause.
template <class Traits>
void LevelPrompts<Traits>::hold_play(bool with_prompt) {
    Screen* ui = screen();
    if (!ui) return;
    // An open interior blocks the hall by itself and keeps its own taps.
    if (!interior_open()) ui->set_counter_collider_false();
    UiObjects::show(ui->sprite_no_touch, true);
    world().time().time_scale = 0;
    if (with_prompt) UiObjects::show(ui->pause_pmpt, true);
    set_alert_sound_mute(true);
}

template <class Traits>
void LevelPrompts<Traits>::release_play() {
    Screen* ui = screen();
    if (!ui) return;
    UiObjects::show(ui->sprite_no_touch, false);
    // Time goes back to 1, not to an earlier value. A tutorial hold therefore restores its own
    // saved scale in coming_back() and does not pass through here.
    world().time().time_scale = 1;
    // With an interior open, hold_play() left the colliders alone, so they must not be switched on
    // here under the room.
    if (!interior_open()) ui->set_counter_collider_true();
    UiObjects::show(ui->pause_pmpt, false);
    set_alert_sound_mute(false);
}

template <class Traits>
void LevelPrompts<Traits>::pause() {
    // The first level's tutorial has no pause: its steps hold and release time themselves.
    if (TutorialFlags::first_level_tutorial(world().prefs())) return;
    if (Traits::SOUNDS) SoundHandler::isButtonClick = true;
    hold_play(true);
    // From now on the player's pause: coming back to the app leaves it.
    m_paused_by_app = false;
}

template <class Traits>
void LevelPrompts<Traits>::resume() {
    if (Traits::SOUNDS) SoundHandler::isButtonClick = true;
    release_play();
    // Cleared so that a coming-back notice arriving after the player's resume finds nothing to
    // undo.
    m_paused_by_app = false;
}

template <class Traits>
void LevelPrompts<Traits>::on_application_pause(bool paused) {
    if (paused) going_away();
    else coming_back();
}

template <class Traits>
void LevelPrompts<Traits>::on_application_focus(bool focused) {
    if (focused) coming_back();
    else going_away();
}

template <class Traits>
void LevelPrompts<Traits>::going_away() {
    // Leaving the app can bring both a pause and a focus notice. The flag lets only the first act:
    // in the tutorial a second pass would save the 0 just set as the scale, and coming back would
    // leave time stopped.
    if (m_paused_by_app || result_panel_showing() || game_over<Traits>()) return;
    if (TutorialFlags::first_level_tutorial(world().prefs())) {
        // A tutorial step may be holding time at 0 with the taps it wants; only time stops.
        m_scale_before_app = world().time().time_scale;
        world().time().time_scale = 0;
        // Tells coming_back() to restore the scale only, since no prompt, blocker or collider was
        // touched on this path.
        m_app_hold_in_tutorial = true;
        m_paused_by_app = true;
        return;
    }
    const Screen* ui = screen();
    // The player's own pause already holds the game.
    if (ui && ui->pause_pmpt.get() && ui->pause_pmpt.get()->active_self()) return;
    hold_play(true);
    m_paused_by_app = true;
}

template <class Traits>
void LevelPrompts<Traits>::coming_back() {
    if (!m_paused_by_app) return;
    // Cleared before the checks below, so of two coming-back notices only the first does anything.
    m_paused_by_app = false;
    if (m_app_hold_in_tutorial) {
        m_app_hold_in_tutorial = false;
        world().time().time_scale = m_scale_before_app;
        return;
    }
    // A result panel that opened during the hold keeps its blocker; release_play() would hide it
    // and set time running. The panel's buttons set the time scale back to 1 themselves.
    if (result_panel_showing()) return;
    release_play();
}

// Fills in the numbers before the panel is shown. The blocker stops taps, but the time scale is
// left alone, so the briefing does not pause the level.
template <class Traits>
void LevelPrompts<Traits>::brief_btn() {
    Screen* ui = screen();
    if (!ui) return;
    if (Traits::SOUNDS) SoundHandler::isopen_prompt = true;
    UiObjects::show(ui->sprite_no_touch, true);
    engine::Object* brief = ui->brief_panel.get();
    if (const auto* level = ui->level_mag_obj.get())
        UiObjects::set_text(UiObjects::child(brief, TARGET_VALUE), std::to_string(level->level_target));
    UiObjects::set_text(UiObjects::child(brief, CUSTOMER_VALUE),
                        std::to_string(Screen::CustomerManager::level_com_check));
    UiObjects::show(brief, true);
}

template <class Traits>
void LevelPrompts<Traits>::close_brief() {
    Screen* ui = screen();
    if (!ui) return;
    if (Traits::SOUNDS) SoundHandler::isclose_prompt = true;
    UiObjects::show(ui->sprite_no_touch, false);
    UiObjects::show(ui->brief_panel, false);
}

// The star's object name is its number: a tap on "3" stores 3 and lights fills 1 to 3. A name that
// does not start with a number leaves 0, which rate_yes_fn() treats as no choice.
template <class Traits>
void LevelPrompts<Traits>::rateUsStarsTap(engine::ObjectRef star) {
    Screen* ui = screen();
    if (!ui || feedback_showing() || !star.get()) return;
    const std::string& name = star.get()->name();
    int given = 0;
    std::from_chars(name.data(), name.data() + name.size(), given);
    ui->starGiven = given;
    engine::Object* stars = UiObjects::child(ui->rate_us_prompt, STARS_PATH);
    // All fills go dark first, so going from five stars down to two leaves no old ones lit.
    for (int n = 1; n <= STAR_COUNT; ++n)
        UiObjects::show(UiObjects::child(stars, std::to_string(n) + "/" + STAR_FILL), false);
    for (int n = 1; n <= std::min(given, STAR_COUNT); ++n)
        UiObjects::show(UiObjects::child(stars, std::to_string(n) + "/" + STAR_FILL), true);
}

template <class Traits>
void LevelPrompts<Traits>::rate_yes_fn(engine::ObjectRef yes_button) {
    Screen* ui = screen();
    if (!ui || feedback_showing()) return;
    if (ui->starGiven <= 0) {
        // Hidden and shown again, so its hint to choose stars first plays from the start.
        engine::Object* hint = UiObjects::child(yes_button.get(), RATE_HINT);
        UiObjects::show(hint, false);
        UiObjects::show(hint, true);
        return;
    }
    // Written before the branches, so either answer ends the rate-us prompts for good, even if no
    // store page can be opened.
    world().prefs().set_int(LevelProgressBook::RATE_CHECK_KEY, 1);
    // One to three stars lead to the submit prompt, with the rate-us prompt left up; four or more
    // go to the store page.
    if (ui->starGiven <= 3) {
        UiObjects::show(ui->rate_us_submit_prompt, true);
        return;
    }
    const platform::Services& services = platform::services();
    const std::string page = services.config ? services.config->store_link(Traits::STORE_PAGE_LINK) : std::string();
    // Without an opener or a link the page is skipped, and the prompt still closes.
    if (services.url_opener && !page.empty()) (void)services.url_opener->open(page);
    UiObjects::show(ui->rate_us_prompt, false);
}

// RATE_CHECK_KEY stays as it is, so successes go on counting toward the next prompt.
template <class Traits>
void LevelPrompts<Traits>::rate_later_fn() {
    if (Screen* ui = screen()) UiObjects::show(ui->rate_us_prompt, false);
}

template <class Traits>
void LevelPrompts<Traits>::feedBack_close() {
    Screen* ui = screen();
    if (!ui) return;
    // The text is hidden on its own as well, because hiding only the parent would leave it
    // switched on for the next showing.
    UiObjects::show_child(ui->rate_us_Feedback_prompt.get(), FEEDBACK_TEXT, false);
    UiObjects::show(ui->rate_us_Feedback_prompt, false);
}

// The member bodies live in this source file and the header declares these two instantiations
// extern, so a further hospital needs its own line in both places.
template class LevelPrompts<Hospital2PromptTraits>;
template class LevelPrompts<HospitalPromptTraits>;

}  // namespace game
