/*
 * Runs a hospital level from scene start to result image. start() reads the level record, sets the
 * star marks and the time left, and starts the pop-in and the self-restarting timer() routine.
 * From then on patient_left() and time_out() work on shared static counts of patients; when one
 * runs out, the level ends in comp_level_category() or stop_timer(), or in the thank-you step of
 * the first level's tutorial. Differences between the hospitals come from Traits, and language,
 * tutorial and purchase flags from the settings store.
 */
#include "hud/level_ui_manager.h"

#include <algorithm>
#include <optional>

#include "engine/animator.h"
#include "engine/object.h"
#include "engine/world.h"
#include "hud/ui_objects.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_level_manager.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/hospital_save_data.h"
#include "shell/languages.h"
#include "shell/loading_script.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

// Routines are started and stopped by name, so declare() has to register the two under these same
// constants.
constexpr const char* POP_IN_ROUTINE = "btn_anin_start";
constexpr const char* TIMER_ROUTINE = "timer";
constexpr const char* CUSTOMER_MANAGER_OBJECT = "customer_manager";
// Patients carry this tag while they are inside; it changes when they start to leave.
constexpr const char* CUSTOMER_TAG = "customer";
constexpr const char* NURSE_PICTURE = "p_img";
constexpr const char* SUSPENDED_FIELD = "suspended";
constexpr const char* BUY_FLAG_SUFFIX = "_buy";
constexpr int SECONDS_PER_MINUTE = 60;

// Pads but never cuts: 7 gives "07" and 125 gives "125".
std::string two_digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// Where the stored language stands among the nine; none for a missing key or another value.
std::optional<std::size_t> stored_language(const engine::SettingsStore& prefs) {
    if (!prefs.has_key(LANGUAGE_SELECT_KEY)) return std::nullopt;
    return Languages::index_of(prefs.get_string(LANGUAGE_SELECT_KEY));
}

}  // namespace

template <class Traits>
void LevelUiManager<Traits>::declare(engine::TypeBuilder<LevelUiManager>& t) {
    using Self = LevelUiManager;
    t.template inherit<LevelResults<Traits>>();
    t.field("cash_amount_label", &Self::cash_amount_label)
        .field("time_label", &Self::time_label)
        .field("pause_pmpt", &Self::pause_pmpt)
        .field("brief_panel", &Self::brief_panel)
        .field("pause_btn", &Self::pause_btn)
        .field("money_bg", &Self::money_bg)
        .field("time_bg", &Self::time_bg)
        .field("coin_animation", &Self::coin_animation)
        .field("level_mag_obj", &Self::level_mag_obj)
        .field("cust_mang_obj", &Self::cust_mang_obj)
        .field("all_collider_go", &Self::all_collider_go)
        .field("tutorial_panel", &Self::tutorial_panel)
        .field("foodCounter", &Self::foodCounter)
        .field("time_seconds", &Self::time_seconds)
        .field("Close_Stand", &Self::Close_Stand)
        .field("Hospital_Close_prompt", &Self::Hospital_Close_prompt)
        .field("rate_us_submit_prompt", &Self::rate_us_submit_prompt)
        .field("rate_us_Feedback_prompt", &Self::rate_us_Feedback_prompt)
        .field("sec_count", &Self::sec_count)
        .field("mint_count", &Self::mint_count)
        .field("sec_string", &Self::sec_string)
        .field("mint_string", &Self::mint_string)
        .field("starGiven", &Self::starGiven);
    t.method("patient_left", &Self::patient_left)
        .method("comp_level_category", &Self::comp_level_category)
        .method("stop_timer", &Self::stop_timer)
        .method("set_counter_collider_false", &Self::set_counter_collider_false)
        .method("set_counter_collider_true", &Self::set_counter_collider_true)
        .method("lang_change", &Self::lang_change)
        .method("lang_change_tutorial", &Self::lang_change_tutorial);
    t.routine(POP_IN_ROUTINE, &Self::btn_anin_start).routine(TIMER_ROUTINE, &Self::timer);
}

// Resets just this class's counters; CustomerManager's isTimeOut and level_com_check, which
// patient_left() also reads, keep their values.
template <class Traits>
void LevelUiManager<Traits>::reset_statics() {
    customer_leftAfterTime = 0;
    customer_stopped = false;
    customer_stopped_fail_level = false;
}

// The statics outlive the scene, so they are cleared before the clock or a departure can count
// with the previous level's values. The manager lookup has to come before the star marks and the
// clock, which read the level record.
template <class Traits>
void LevelUiManager<Traits>::start() {
    engine::World& w = this->world();
    engine::SettingsStore& prefs = w.prefs();
    customer_leftAfterTime = 0;
    time_seconds = 0;
    customer_stopped_fail_level = false;
    this->set_game_over(false);
    // Turns a missing key into a stored 1 before the tutorial checks below; a 0 stored by
    // Tutrial_Complete() is kept.
    if (!prefs.has_key(TutorialFlags::IS_HOSPITAL_TUTORIAL)) prefs.set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    if (engine::Object* managers = w.find(CUSTOMER_MANAGER_OBJECT)) {
        level_mag_obj = engine::CompRef<LevelManager>(managers->get_component<LevelManager>());
        cust_mang_obj = engine::CompRef<CustomerManager>(managers->get_component<CustomerManager>());
    }
    Traits::load_progress(prefs);
    lang_change();

    customer_stopped = false;
    UiObjects::show(this->level_comp_prompt, false);
    UiObjects::show(this->level_fail_panel, false);
    UiObjects::show(Close_Stand, false);
    UiObjects::show(Hospital_Close_prompt, false);
    this->start_routine(POP_IN_ROUTINE);
    loadingScript::hide_loading_panel(w);

    const LevelManager* level = level_mag_obj.get();
    // Without a record the marks keep their earlier values. Level 15 with a maximum of 1000 coins
    // gives 600, 800 and 950; level 5 with a target of 300 gives 300, 500 and 700.
    if (level) {
        const StarThresholds marks =
            StarThresholds::for_level(home_script::mode1_level_no, level->level_target, level->max_money);
        this->one_star_amount = marks.one_star;
        this->two_star_amount = marks.two_star;
        this->three_star_amount = marks.three_star;
    }
    if (TutorialFlags::first_level_tutorial(prefs)) {
        set_counter_collider_false();
        lang_change_tutorial();
    }
    show_bought_food_counters();

    time_seconds = level ? level->level_time : 0;
    if constexpr (Traits::TAKES_EXTRA_LEVEL_TIME) {
        time_seconds += tarvex_engine::level_time;
        // Zeroed once taken, so the extra counts for one level: 90 seconds of level time and 30
        // extra start the clock at 120.
        tarvex_engine::level_time = 0;
    }
    // The first level's tutorial ends through its thank-you step, not by the clock.
    const bool tutorial_flag_set =
        TutorialFlags::hospital_tutorial(prefs) || prefs.get_int(TutorialFlags::IS_TUTO_LEVEL_1) == 1;
    // HospitalUiTraits starts the clock in any case, Hospital2UiTraits only when neither tutorial
    // flag is set.
    if (Traits::CLOCK_IN_TUTORIAL || !tutorial_flag_set) this->start_routine(TIMER_ROUTINE);
}

// An unset reference gives a null entry, not a shorter list, and lang_change() hands it on to
// UiObjects::child. A value outside the cases gives an empty list, so its row writes nothing.
template <class Traits>
std::vector<engine::Object*> LevelUiManager<Traits>::owners(InLevelTexts::Owner owner) {
    using Owner = InLevelTexts::Owner;
    switch (owner) {
        case Owner::SuccessPanel: return {this->level_comp_prompt.get()};
        case Owner::FailPanel: return {this->level_fail_panel.get()};
        case Owner::ResultPanels: return {this->level_comp_prompt.get(), this->level_fail_panel.get()};
        case Owner::Briefing: return {brief_panel.get()};
        case Owner::PausePrompt: return {pause_pmpt.get()};
        case Owner::ClosedPrompt: return {Hospital_Close_prompt.get()};
        case Owner::RateUsPrompt: return {this->rate_us_prompt.get()};
        case Owner::FeedbackPrompt: return {rate_us_Feedback_prompt.get()};
        case Owner::UiRoot: return {&this->object()};
        case Owner::Player: return {this->Player.get()};
    }
    return {};
}

template <class Traits>
void LevelUiManager<Traits>::lang_change() {
    const auto language = stored_language(this->world().prefs());
    if (!language) return;
    // The language index picks one text per row; a ResultPanels row has two owners, so its text is
    // written under both panels.
    for (const InLevelTexts::Row& row : InLevelTexts::result_screen())
        for (engine::Object* owner : owners(row.owner))
            UiObjects::set_text(UiObjects::child(owner, std::string(row.path)), std::string(row.texts[*language]));
}

template <class Traits>
void LevelUiManager<Traits>::lang_change_tutorial() {
    const auto language = stored_language(this->world().prefs());
    if (!language) return;
    for (const InLevelTexts::TutorialRow& row : Traits::tutorial_texts()) {
        const std::string path = std::string(row.panel) + std::string(InLevelTexts::CALL_OUT_LABEL);
        UiObjects::set_text(UiObjects::child(tutorial_panel, path), std::string(row.texts[*language]));
    }
}

template <class Traits>
void LevelUiManager<Traits>::show_bought_food_counters() {
    const engine::SettingsStore& prefs = this->world().prefs();
    // Counter i goes with flag i, so the scene's list must keep the order of the traits' flags.
    // With six counters and five flags, the sixth keeps its scene state.
    const std::size_t n = std::min(foodCounter.size(), Traits::FOOD_COUNTER_FLAGS.size());
    for (std::size_t i = 0; i < n; ++i) UiObjects::show(foodCounter[i], prefs.get_int(Traits::FOOD_COUNTER_FLAGS[i]) == 1);
}

// The button returns after about 0.1 s, the coin backing after 0.2 s and the clock backing after
// 0.3 s, each raising the pop-up sound flag. The tutorial check comes last because the first step
// shows the button in any case.
template <class Traits>
engine::Routine LevelUiManager<Traits>::btn_anin_start() {
    UiObjects::show(pause_btn, false);
    UiObjects::show(money_bg, false);
    UiObjects::show(time_bg, false);
    co_await engine::wait(POP_IN_STEP);
    UiObjects::show(pause_btn, true);
    SoundHandler::isButton_popup = true;
    co_await engine::wait(POP_IN_STEP);
    UiObjects::show(money_bg, true);
    SoundHandler::isButton_popup = true;
    co_await engine::wait(POP_IN_STEP);
    UiObjects::show(time_bg, true);
    SoundHandler::isButton_popup = true;
    // The first level's tutorial has no pause.
    if (TutorialFlags::first_level_tutorial(this->world().prefs())) UiObjects::show(pause_btn, false);
}

template <class Traits>
std::string LevelUiManager<Traits>::clock_text(int seconds) {
    return two_digits(seconds / SECONDS_PER_MINUTE) + ":" + two_digits(seconds % SECONDS_PER_MINUTE);
}

// The zero check comes before the countdown, so 00:00 stays up for a full tick: a level of 90
// seconds writes 01:29 after one second, 00:00 after 90, and times out after 91. The tick that
// times out starts no other, which ends the chain.
template <class Traits>
engine::Routine LevelUiManager<Traits>::timer() {
    co_await engine::wait(CLOCK_TICK);
    if (time_seconds <= 0) {
        time_out();
        co_return;
    }
    time_seconds -= 1;
    mint_count = time_seconds / SECONDS_PER_MINUTE;
    sec_count = time_seconds % SECONDS_PER_MINUTE;
    mint_string = two_digits(mint_count);
    sec_string = two_digits(sec_count);
    UiObjects::set_text(time_label.get(), mint_string + ":" + sec_string);
    // The minute test is needed: with 65 seconds left sec_count is 5, but mint_count is 1, so no
    // countdown starts.
    if (Traits::CLOCK_SOUNDS && mint_count == 0 && sec_count <= COUNTDOWN_FROM) SoundHandler::is_countdown = true;
    this->start_routine(TIMER_ROUTINE);
}

template <class Traits>
void LevelUiManager<Traits>::time_out() {
    time_seconds = 0;
    this->stop_routine(TIMER_ROUTINE);
    // Set before any later departure, since patient_left() lowers customer_leftAfterTime only
    // while this flag is set.
    CustomerManager::isTimeOut = true;
    // Patients still walking in show the closed sign themselves when the last of them arrives.
    const CustomerManager* manager = cust_mang_obj.get();
    if (!manager || manager->cust_on_enter.empty()) {
        if (Traits::CLOCK_SOUNDS) SoundHandler::is_time_over = true;
        UiObjects::show(Close_Stand, true);
        UiObjects::show(Hospital_Close_prompt, true);
    }
    // Adds to the 0 that start() set. A companion counted here would need a patient_left() call of
    // its own before the count could reach 0.
    for (engine::Object* character : this->world().find_all_with_tag(CUSTOMER_TAG))
        if (!CustomerManager::is_companion(*character)) ++customer_leftAfterTime;
    // No patient is spawned after the time-out, so with nobody inside no departure could end
    // the level.
    if (customer_leftAfterTime == 0) time_out_end_reached();
}

// Keeps two counts: patients still due in the level and, after a time-out, those who were inside.
// If the clock runs out with level_com_check at 5 and two inside, the first departure leaves 4 and
// 1, the second 3 and 0, which ends the level through time_out_end_reached(). Had level_com_check
// been 2, the second departure would have taken the all-done path instead.
template <class Traits>
void LevelUiManager<Traits>::patient_left() {
    CustomerManager::level_com_check -= 1;
    // The lower bound stops the count at 0 when someone leaves who was not counted, such as a
    // patient whose tag had already changed.
    if (CustomerManager::isTimeOut && customer_leftAfterTime > 0) customer_leftAfterTime -= 1;
    // Tested first: the last patient of the level ends it by the all-done path even after the
    // time-out.
    if (CustomerManager::level_com_check == 0) {
        if (TutorialFlags::first_level_tutorial(this->world().prefs())) show_thank_you();
        else comp_level_category();
        return;
    }
    if (CustomerManager::isTimeOut && customer_leftAfterTime == 0) time_out_end_reached();
}

template <class Traits>
void LevelUiManager<Traits>::time_out_end_reached() {
    customer_stopped_fail_level = true;
    customer_stopped = true;
    if (!thank_you_showing()) stop_timer();
}

// A missing tutorial object or panel counts as not showing, so the time-out end still goes on to
// stop_timer().
template <class Traits>
bool LevelUiManager<Traits>::thank_you_showing() const {
    const engine::Object* panel = UiObjects::child(this->world().find(TUTORIAL_OBJECT), THANK_YOU_PANEL);
    return panel && panel->active_self();
}

template <class Traits>
void LevelUiManager<Traits>::show_thank_you() {
    engine::Object* panel = UiObjects::child(this->world().find(TUTORIAL_OBJECT), THANK_YOU_PANEL);
    UiObjects::show(panel, true);
    // Switched off before the routine starts, so a stray tap cannot close the panel at once;
    // ThankYou_Tuto() turns it on after 0.5 s.
    UiObjects::set_colliders(UiObjects::child(panel, THANK_YOU_TAP_AREA), false);
    // The tutorial steps' routine turns the thank-you tap on and ends the level from there; it
    // belongs to whichever component of this object has it.
    for (auto& c : this->object().components())
        if (c->type().routine(THANK_YOU_ROUTINE)) {
            c->start_routine(THANK_YOU_ROUTINE);
            break;
        }
}

// The clock stops first, so no time-out can follow this end. The save needs both the trait and the
// one-star mark: with a mark of 600, a total of 600 asks for it and 599 does not.
template <class Traits>
void LevelUiManager<Traits>::comp_level_category() {
    this->stop_routine(TIMER_ROUTINE);
    set_counter_collider_false();
    this->set_game_over(true);
    freeze_nurse(true);
    if (Traits::SAVES_AT_ALL_DONE_END && this->thresholds().passed(this->level_total()))
        Hospital_SaveData::isSaveDataOnServer = true;
    this->show_result_image(true);
}

// Here the save request depends on the coin total alone, not on the traits. After a time-out the
// clock has already been stopped by time_out().
template <class Traits>
void LevelUiManager<Traits>::stop_timer() {
    set_counter_collider_false();
    freeze_nurse(false);
    if (this->thresholds().passed(this->level_total())) Hospital_SaveData::isSaveDataOnServer = true;
    this->show_result_image(false);
    this->stop_routine(TIMER_ROUTINE);
}

// Components are found by the type names in Traits, so the template needs neither hospital's
// player classes. A missing component, picture or animator is skipped.
template <class Traits>
void LevelUiManager<Traits>::freeze_nurse(bool suspend_walker) {
    engine::Object* player = this->Player.get();
    if (!player) return;
    if (suspend_walker) DeclaredFieldAccess::set(*player, Traits::NURSE_WALKER_TYPE, SUSPENDED_FIELD, true);
    for (const char* type : {Traits::PLAYER_RECORD_TYPE, Traits::NURSE_WALKER_TYPE})
        if (engine::Component* c = player->get_component(type)) c->set_enabled(false);
    if (engine::Object* picture = player->find_child(NURSE_PICTURE))
        if (auto* animator = picture->get_component<engine::Animator>()) animator->set_enabled(false);
}

template <class Traits>
void LevelUiManager<Traits>::set_counter_collider_false() {
    for (const engine::ObjectRef& station : all_collider_go) UiObjects::set_collider_2d(station.get(), false);
}

// An unbought station is passed over, not switched off, so its collider keeps the state it had.
template <class Traits>
void LevelUiManager<Traits>::set_counter_collider_true() {
    const engine::SettingsStore& prefs = this->world().prefs();
    for (std::size_t i = 0; i < all_collider_go.size(); ++i) {
        engine::Object* station = all_collider_go[i].get();
        if (!station) continue;
        // With BUY_FLAG_STATIONS at 4, entries 0 to 3 need their flag and entry 4 onward comes on
        // without one.
        const bool needs_buying = i < static_cast<std::size_t>(Traits::BUY_FLAG_STATIONS);
        // The key contains the object's scene name: with prefix "Hospital", a station named
        // "food1" reads "Hospitalfood1_buy". Renaming the object would lose its purchase.
        if (needs_buying && prefs.get_int(Traits::PREFIX + station->name() + BUY_FLAG_SUFFIX) != 1) continue;
        UiObjects::set_collider_2d(station, true);
    }
}

template <class Traits>
void LevelUiManager<Traits>::show_level_total() {
    if (engine::Label* label = cash_amount_label.get()) label->set_text(std::to_string(this->level_total()));
}

// The member definitions are in this file alone, so a further traits record needs its own line
// here, or its users would fail to link.
template class LevelUiManager<Hospital2UiTraits>;
template class LevelUiManager<HospitalUiTraits>;

}  // namespace game
