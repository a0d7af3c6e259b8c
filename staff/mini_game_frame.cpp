/*
 * Runs the shared frame of a mini game: a bar that drains as the time limit, the step labels and
 * ticks, and the closing sequence. reset_frame() starts a round and its timer; the round ends in
 * game_complete(), either when the bar is empty or shortly after win(). What is left in the bar
 * becomes the patient's bonus, and the `m_completed` flag lets only the first of the two endings
 * count.
 */
#include "staff/mini_game_frame.h"

#include <algorithm>

#include "engine/animation.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/panel.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_rooms.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"
#include "visits/hospital2_way_holder.h"

namespace game {

namespace {

// Bounds compared in single precision, each bound giving the higher bonus.
constexpr float BONUS_30_FROM = 0.7f;
constexpr float BONUS_20_FROM = 0.4f;
constexpr float BONUS_10_FROM = 0.1f;

}  // namespace

// Tested from the highest bound down, and each bound belongs to its own step: exactly 0.7f gives
// 30, 0.69 gives 20 and 0.05 gives nothing.
int MiniGameFrame::bonus_for(float fill) {
    if (fill >= BONUS_30_FROM) return 30;
    if (fill >= BONUS_20_FROM) return 20;
    if (fill >= BONUS_10_FROM) return 10;
    return 0;
}

// The clamp is needed because the timer's last step usually lands below 0.
void MiniGameFrame::set_fill(float f) {
    if (engine::Object* b = bar.get())
        if (auto* s = b->get_component<engine::Sprite>()) s->set_fill_amount(std::clamp(f, 0.0f, 1.0f));
}

// Without a bar the result is 0, and so is the bonus.
float MiniGameFrame::fill() const {
    engine::Object* b = bar.get();
    auto* s = b ? b->get_component<engine::Sprite>() : nullptr;
    return s ? s->fill_amount() : 0.0f;
}

engine::Object* MiniGameFrame::patient() const {
    const Hospital2_rooms* lab = room.get();
    return lab ? lab->room_customer.get() : nullptr;
}

// Steps count from 1, as the label names do; a number outside 1 to 4 is ignored before the array
// is indexed.
void MiniGameFrame::highlight(int k, bool on) {
    const engine::ObjectRef* labels[] = {&text1, &text2, &text3, &text4};
    if (k < 1 || k > 4) return;
    engine::Object* o = labels[k - 1]->get();
    auto* clip = o ? o->get_component<engine::Animation>() : nullptr;
    if (!clip) return;
    if (on) clip->play(HIGHLIGHT_CLIP);
    else clip->stop();
}

void MiniGameFrame::show_tick(int k, bool on) {
    const engine::ObjectRef* ticks[] = {&tick_1, &tick_2, &tick_3, &tick_4};
    if (k < 1 || k > 4) return;
    if (engine::Object* o = ticks[k - 1]->get()) o->set_active(on);
}

void MiniGameFrame::write_texts(const char* title_path, const Languages::Texts& title, std::span<const Languages::Texts> steps) {
    engine::SettingsStore& prefs = world().prefs();
    if (!prefs.has_key(LANGUAGE_SELECT_KEY)) return;
    const std::string language = prefs.get_string(LANGUAGE_SELECT_KEY);
    const auto title_text = Languages::text_for(title, language);
    // The title stands for the whole set: if it lacks the language, no text changes. The steps
    // below are read without a check of their own, so each must have every language the title has.
    if (!title_text) return;
    auto write = [](engine::Object* o, const std::string& text) {
        if (auto* label = o ? o->get_component<engine::Label>() : nullptr) label->set_text(text);
    };
    write(object().find_child(title_path), *title_text);
    const engine::ObjectRef* labels[] = {&text1, &text2, &text3, &text4};
    for (std::size_t k = 0; k < steps.size() && k < std::size(labels); ++k)
        write(labels[k]->get(), *Languages::text_for(steps[k], language));
}

void MiniGameFrame::reset_frame() {
    // Must be cleared before the timer starts, or the new round could never complete.
    m_completed = false;
    set_fill(1);
    if (auto* panel = object().get_component<engine::Panel>()) panel->set_alpha(1);
    object().set_local_scale({1, 1, 1});
    start_routine("Game_Timer");
    highlight(1, true);
}

engine::Routine MiniGameFrame::Game_Timer() {
    // The share of the bar lost per second: a `game_time` of 20 gives 0.05. Zero or a negative
    // time falls back to a one-second round instead of dividing by it.
    const float rate = game_time > 0 ? 1.0f / game_time : 1.0f;
    float level = 1;
    while (level > 0) {
        level -= static_cast<float>(world().time().smooth_delta) * rate;
        set_fill(level);
        co_await engine::next_frame();
    }
    game_complete();
}

// The timer keeps running during the delay, so the bonus is taken from the bar as it stands when
// game_complete() runs. If time runs out first, the delayed call finds the round already
// completed.
void MiniGameFrame::win(const char* counter_key) {
    engine::SettingsStore& prefs = world().prefs();
    prefs.set_int(counter_key, prefs.get_int(counter_key) + 1);
    invoke("game_complete", WIN_COMPLETE_DELAY);
}

void MiniGameFrame::game_complete() {
    if (m_completed) return;
    m_completed = true;
    stop_routine("Game_Timer");
    engine::Object* tested = patient();
    auto* holder = tested ? tested->get_component<Hospital2_wayHolder>() : nullptr;
    // Stored before MiniGame_Finish(), so the bonus is in place when the patient's visit
    // continues.
    if (holder) holder->mini_game_bonus = bonus_for(fill());
    SoundHandler::is_minigame_complete = true;
    if (auto* clip = object().get_component<engine::Animation>()) clip->play(CLOSE_CLIP);
    if (engine::Object* blocker = world().find(BLOCKER)) blocker->set_active(false);
    if (holder) holder->MiniGame_Finish();
    // The frame stays active for this delay so that the closing clip can play before the object is
    // switched off.
    invoke("game_complete_prompt", CLOSE_PANEL_DELAY);
}

void MiniGameFrame::game_complete_prompt() { object().set_active(false); }

void MiniGameFrame::particle_instantiate(engine::ObjectRef particle_name, engine::ObjectRef target, float time) {
    engine::Object* original = particle_name.get();
    engine::Object* place = target.get();
    if (!original || !place) return;
    engine::World& w = world();
    engine::Object* burst = w.instantiate(*original, place);
    if (!burst) return;
    // Centres the copy on its target. It is then activated explicitly, since the original may be
    // kept inactive as a template, and removed after `time`.
    burst->set_local_position({0, 0, 0});
    burst->set_active(true);
    w.destroy(burst, time);
}

}  // namespace game
