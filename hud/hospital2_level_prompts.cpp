#include "hud/hospital2_level_prompts.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/audio_source.h"
#include "engine/object.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "hud/level_progress_book.h"
#include "hud/ui_objects.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_level_manager.h"
#include "level/tutorial_flags.h"
#include "platform/config.h"
#include "platform/services.h"
#include "platform/url_opener.h"
#include "shell/sound_handler.h"

namespace game {

void Hospital2LevelPrompts::declare(engine::TypeBuilder<Hospital2LevelPrompts>& t) {
    using Self = Hospital2LevelPrompts;
    t.method("pause", &Self::pause)
        .method("resume", &Self::resume)
        .method("brief_btn", &Self::brief_btn)
        .method("close_brief", &Self::close_brief)
        .method("rateUsStarsTap", &Self::rateUsStarsTap)
        .method("rate_yes_fn", &Self::rate_yes_fn)
        .method("rate_later_fn", &Self::rate_later_fn)
        .method("feedBack_close", &Self::feedBack_close);
}

Hospital2_UIManager* Hospital2LevelPrompts::screen() const {
    return object().get_component<Hospital2_UIManager>();
}

bool Hospital2LevelPrompts::interior_open() const {
    const Hospital2_UIManager* ui = screen();
    const Hospital2_customer_manager* customers = ui ? ui->cust_mang_obj.get() : nullptr;
    return customers && customers->is_interior;
}

bool Hospital2LevelPrompts::result_panel_showing() const {
    const Hospital2_UIManager* ui = screen();
    if (!ui) return false;
    auto showing = [](const engine::ObjectRef& o) { return o.get() && o.get()->active_self(); };
    return showing(ui->level_comp_prompt) || showing(ui->level_fail_panel);
}

bool Hospital2LevelPrompts::feedback_showing() const {
    const Hospital2_UIManager* ui = screen();
    return ui && ui->rate_us_Feedback_prompt.get() && ui->rate_us_Feedback_prompt.get()->active_self();
}

void Hospital2LevelPrompts::set_alert_sound_mute(bool mute) {
    engine::Object* alert = world().find(ALERT_SOUND);
    if (auto* source = alert ? alert->get_component<engine::AudioSource>() : nullptr) source->set_mute(mute);
}

void Hospital2LevelPrompts::hold_play(bool with_prompt) {
    Hospital2_UIManager* ui = screen();
    if (!ui) return;
    // An open interior blocks the hall by itself and keeps its own taps.
    if (!interior_open()) ui->set_counter_collider_false();
    UiObjects::show(ui->sprite_no_touch, true);
    world().time().time_scale = 0;
    if (with_prompt) UiObjects::show(ui->pause_pmpt, true);
    set_alert_sound_mute(true);
}

void Hospital2LevelPrompts::release_play() {
    Hospital2_UIManager* ui = screen();
    if (!ui) return;
    UiObjects::show(ui->sprite_no_touch, false);
    world().time().time_scale = 1;
    if (!interior_open()) ui->set_counter_collider_true();
    UiObjects::show(ui->pause_pmpt, false);
    set_alert_sound_mute(false);
}

void Hospital2LevelPrompts::pause() {
    // The first level's tutorial has no pause: its steps hold and release time themselves.
    if (TutorialFlags::first_level_tutorial(world().prefs())) return;
    SoundHandler::isButtonClick = true;
    hold_play(true);
    // From now on the player's pause: coming back to the app leaves it.
    m_paused_by_app = false;
}

void Hospital2LevelPrompts::resume() {
    SoundHandler::isButtonClick = true;
    release_play();
    m_paused_by_app = false;
}

void Hospital2LevelPrompts::on_application_pause(bool paused) {
    if (paused) going_away();
    else coming_back();
}

void Hospital2LevelPrompts::on_application_focus(bool focused) {
    if (focused) coming_back();
    else going_away();
}

void Hospital2LevelPrompts::going_away() {
    if (m_paused_by_app || result_panel_showing() || Hospital2_UIManager::is_game_over) return;
    if (TutorialFlags::first_level_tutorial(world().prefs())) {
        // A tutorial step may be holding time at 0 with the taps it wants; only time stops.
        m_scale_before_app = world().time().time_scale;
        world().time().time_scale = 0;
        m_app_hold_in_tutorial = true;
        m_paused_by_app = true;
        return;
    }
    const Hospital2_UIManager* ui = screen();
    // The player's own pause already holds the game.
    if (ui && ui->pause_pmpt.get() && ui->pause_pmpt.get()->active_self()) return;
    hold_play(true);
    m_paused_by_app = true;
}

void Hospital2LevelPrompts::coming_back() {
    if (!m_paused_by_app) return;
    m_paused_by_app = false;
    if (m_app_hold_in_tutorial) {
        m_app_hold_in_tutorial = false;
        world().time().time_scale = m_scale_before_app;
        return;
    }
    if (result_panel_showing()) return;
    release_play();
}

void Hospital2LevelPrompts::brief_btn() {
    Hospital2_UIManager* ui = screen();
    if (!ui) return;
    SoundHandler::isopen_prompt = true;
    UiObjects::show(ui->sprite_no_touch, true);
    engine::Object* brief = ui->brief_panel.get();
    if (const Hospital2_level_manager* level = ui->level_mag_obj.get())
        UiObjects::set_text(UiObjects::child(brief, TARGET_VALUE), std::to_string(level->level_target));
    UiObjects::set_text(UiObjects::child(brief, CUSTOMER_VALUE),
                        std::to_string(Hospital2_customer_manager::level_com_check));
    UiObjects::show(brief, true);
}

void Hospital2LevelPrompts::close_brief() {
    Hospital2_UIManager* ui = screen();
    if (!ui) return;
    SoundHandler::isclose_prompt = true;
    UiObjects::show(ui->sprite_no_touch, false);
    UiObjects::show(ui->brief_panel, false);
}

void Hospital2LevelPrompts::rateUsStarsTap(engine::ObjectRef star) {
    Hospital2_UIManager* ui = screen();
    if (!ui || feedback_showing() || !star.get()) return;
    const std::string& name = star.get()->name();
    int given = 0;
    std::from_chars(name.data(), name.data() + name.size(), given);
    ui->starGiven = given;
    engine::Object* stars = UiObjects::child(ui->rate_us_prompt, STARS_PATH);
    for (int n = 1; n <= STAR_COUNT; ++n)
        UiObjects::show(UiObjects::child(stars, std::to_string(n) + "/" + STAR_FILL), false);
    for (int n = 1; n <= std::min(given, STAR_COUNT); ++n)
        UiObjects::show(UiObjects::child(stars, std::to_string(n) + "/" + STAR_FILL), true);
}

void Hospital2LevelPrompts::rate_yes_fn(engine::ObjectRef yes_button) {
    Hospital2_UIManager* ui = screen();
    if (!ui || feedback_showing()) return;
    if (ui->starGiven <= 0) {
        // Hidden and shown again, so its hint to choose stars first plays from the start.
        engine::Object* hint = UiObjects::child(yes_button.get(), RATE_HINT);
        UiObjects::show(hint, false);
        UiObjects::show(hint, true);
        return;
    }
    world().prefs().set_int(LevelProgressBook::RATE_CHECK_KEY, 1);
    if (ui->starGiven <= 3) {
        UiObjects::show(ui->rate_us_submit_prompt, true);
        return;
    }
    const platform::Services& services = platform::services();
    const std::string page = services.config ? services.config->store_link(STORE_PAGE_LINK) : std::string();
    if (services.url_opener && !page.empty()) (void)services.url_opener->open(page);
    UiObjects::show(ui->rate_us_prompt, false);
}

void Hospital2LevelPrompts::rate_later_fn() {
    if (Hospital2_UIManager* ui = screen()) UiObjects::show(ui->rate_us_prompt, false);
}

void Hospital2LevelPrompts::feedBack_close() {
    Hospital2_UIManager* ui = screen();
    if (!ui) return;
    UiObjects::show_child(ui->rate_us_Feedback_prompt.get(), FEEDBACK_TEXT, false);
    UiObjects::show(ui->rate_us_Feedback_prompt, false);
}

WS_REGISTER_COMPONENT(Hospital2LevelPrompts)

}  // namespace game
