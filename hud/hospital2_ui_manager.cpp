/*
 * Adds the payment animation, the mini-game bonus and the game-over flag to the shared level
 * screen. A payment starts a routine that launches coins one by one, then tweens the counter from
 * the number it shows to the level's total; the tween calls CoinsUpdate and CoinUpdateComplete by
 * name. The label is only a display, and both payment and bonus finish by showing the real total.
 * Best stars and unlocks live in the home screen's arrays, which the traits hand out.
 */
#include "hud/hospital2_ui_manager.h"

#include <charconv>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "level/level_over.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

constexpr const char* COUNTER_ROUTINE = "counter_amount_anim1";

// The whole number a label shows; 0 for anything else.
int shown_number(const std::string& text) {
    // from_chars reads leading digits and leaves the value alone on failure: "120" gives 120,
    // while an empty text, "x5" or a number too large for int gives 0.
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// The second hospital's progress: the home screen keeps its arrays.
std::span<int> Hospital2UiTraits::best_stars() { return home_script::mode1_level_star_value; }
std::span<bool> Hospital2UiTraits::unlocks() { return home_script::mode1_level_unlock; }

void Hospital2UiTraits::save_best_stars(engine::SettingsStore& prefs) {
    home_script::write_stars(prefs, home_script::mode1_level_star_value);
}

void Hospital2UiTraits::save_unlocks(engine::SettingsStore& prefs) {
    home_script::write_unlocks(prefs, home_script::mode1_level_unlock);
}

// The arrays belong to the home screen, so a level start reads nothing and keeps what they hold.
void Hospital2UiTraits::load_progress(const engine::SettingsStore&) {}

void Hospital2_UIManager::declare(engine::TypeBuilder<Hospital2_UIManager>& t) {
    using Self = Hospital2_UIManager;
    t.inherit<LevelUiManager<Hospital2UiTraits>>();
    t.field("ICUBonus_coin_animation", &Self::ICUBonus_coin_animation)
        .method("counter_amount_anim", &Self::counter_amount_anim)
        .method("CoinsUpdate", &Self::CoinsUpdate)
        .method("CoinUpdateComplete", &Self::CoinUpdateComplete)
        .method("ICU_Bonus_amount_anim", &Self::ICU_Bonus_amount_anim)
        .routine(COUNTER_ROUTINE, &Self::counter_amount_anim1);
}

// The flag is static and outlives the screen object, so without this a finished level's true could
// carry over.
void Hospital2_UIManager::reset_statics() {
    LevelUiManager::reset_statics();
    is_game_over = false;
}

void Hospital2_UIManager::awake() { LevelOver::flag = &is_game_over; }

void Hospital2_UIManager::on_destroy() {
    // Clears the pointer only while it is still this screen's, so a flag that another screen has
    // set in the meantime survives.
    if (LevelOver::flag == &is_game_over) LevelOver::flag = nullptr;
}

void Hospital2_UIManager::counter_amount_anim(int) { start_routine(COUNTER_ROUTINE); }

engine::Routine Hospital2_UIManager::counter_amount_anim1() {
    SoundHandler::isamount_transfer = true;
    for (int i = 0; i < FLYING_COINS; ++i) {
        launch_coin();
        co_await engine::wait(COIN_GAP);
    }
    engine::Label* label = cash_amount_label.get();
    const int shown = label ? shown_number(label->text()) : 0;
    // Read after the coins, about 0.4 s (4 gaps of 0.1 s) into the routine, so amounts added to
    // the total meanwhile are counted too.
    const int total = level_total();
    if (shown != total) shine_counter(true);
    // Two payments close together run two count-ups; each ends on the level's total.
    const engine::TweenHandle count_up = engine::Tween::value(object(), static_cast<float>(shown), static_cast<float>(total),
                                                              COUNT_UP_TIME, 0, "CoinsUpdate", "CoinUpdateComplete");
    // Without a valid tween nothing would call the end step, so it is called here to stop the
    // shine and show the total.
    if (!count_up.valid()) CoinUpdateComplete();
}

void Hospital2_UIManager::launch_coin() {
    engine::Object* coin_template = coin_animation.get();
    if (!coin_template) return;
    engine::Object* coin = world().instantiate(*coin_template, &object());
    coin->set_active(true);
    if (engine::Object* counter = cash_amount_label.object().get())
        engine::Tween::move(*coin, counter->position(), COIN_FLIGHT);
    // Removed even if there was no counter to fly to. A flight of 0.5 s outlasts the 0.1 s gaps,
    // so all four coins are in the air before the first one goes.
    world().destroy(coin, COIN_FLIGHT);
}

// The shine is found from the label: up to its parent, then down to the child. If a link or the
// clip is missing, the counter works without it.
void Hospital2_UIManager::shine_counter(bool on) {
    engine::Object* label = cash_amount_label.object().get();
    engine::Object* shine = label && label->parent() ? label->parent()->find_child(COUNTER_SHINE) : nullptr;
    auto* clip = shine ? shine->get_component<engine::Animation>() : nullptr;
    if (!clip) return;
    if (on) clip->play();
    else clip->stop();
}

void Hospital2_UIManager::CoinsUpdate(float value) {
    // The cast drops the fraction, so 149.9 shows as 149; CoinUpdateComplete writes the exact
    // total at the end.
    if (engine::Label* label = cash_amount_label.get()) label->set_text(std::to_string(static_cast<int>(value)));
}

void Hospital2_UIManager::CoinUpdateComplete() {
    shine_counter(false);
    show_level_total();
}

void Hospital2_UIManager::ICU_Bonus_amount_anim(int amount) {
    SoundHandler::isamount_transfer = true;
    // The total is raised before the template is checked, so the bonus counts even when there is
    // no effect to play.
    set_level_total(level_total() + amount);
    show_level_total();
    engine::Object* effect_template = ICUBonus_coin_animation.get();
    if (!effect_template) return;
    engine::Object* effect = world().instantiate(*effect_template, engine::Vec3{0, 0, 0});
    effect->set_active(true);
    world().destroy(effect, BONUS_EFFECT_TIME);
}

WS_REGISTER_COMPONENT(Hospital2_UIManager)

}  // namespace game
