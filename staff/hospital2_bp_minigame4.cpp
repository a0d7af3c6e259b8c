/*
 * Runs the blood-pressure game as a sequence of steps held in ID, where taps and finished meter
 * readings move it on. A tap on the bulb plays its clip, whose events send readings to
 * BP_Meter_Update; each one is a tween that ends in OnComplete_Meter, where they are counted. The
 * fifth reading of the first pumping opens the syringe steps, and injection_fill_False later sets
 * the count back to zero for the second pumping. ID is static, so it outlives the panel's closing
 * and depends on game_reset, which runs at every enable.
 */
#include "staff/hospital2_bp_minigame4.h"

#include <array>
#include <string_view>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "shell/sound_handler.h"

namespace game {

namespace {

// Title, then the four step labels, each in the order of Languages::VALUES.
constexpr Languages::Texts TITLES = {"Blood Pressure Lab", "Laboratoire de tension artérielle",
                                     "Blutdruck Labor", "Laboratorio de presión arterial",
                                     "Laboratorio di pressione sanguigna", "Laboratório de Pressão Arterial",
                                     "Лаборатория артериального давления", "血圧検査室", "혈압 연구소"};
// The rows follow the ticks: pump, syringe, blinking spot, pump again. Changing the order of the
// steps means changing the rows, the tick numbers and the highlight numbers together.
constexpr Languages::Texts STEP_TEXTS[] = {
    {"Tap on pump", "Tapez sur la pompe", "Tippe auf die Pumpe", "Toca la bomba", "Tocca la pompa",
     "Toque na bomba", "Нажмите на грушу", "ポンプをタップ", "펌프를 누르세요"},
    {"Tap on injection", "Tapez sur l'injection", "Tippe auf die Spritze", "Toca la inyección",
     "Tocca l'iniezione", "Toque no pumpTap na injeção", "Нажмите на шприц", "注射器をタップ", "주사기를 누르세요"},
    {"Tap blink spot.", "Touchez le point clignotant.", "Tippe auf den blinkenden Punkt.",
     "Toca el punto que parpadea.", "Tocca il punto lampeggiante.", "Toque no ponto intermitente.",
     "Нажмите на мигающую точку.", "点滅する所をタップ。", "깜박이는 곳을 누르세요."},
    {"Tap on pump.", "Appuyez sur la pompe.", "Tippe auf die Pumpe.", "Toca la bomba.", "Tocca la pompa.",
     "Toque na bomba.", "Нажмите на грушу.", "ポンプをタップ。", "펌프를 누르세요."},
};

// This helper and the two below accept an empty reference, so a part not set in the scene is
// skipped instead of stopping the game.
void show(const engine::ObjectRef& o, bool on) {
    if (engine::Object* obj = o.get()) obj->set_active(on);
}

engine::Animation* clip_of(const engine::ObjectRef& o) {
    engine::Object* obj = o.get();
    return obj ? obj->get_component<engine::Animation>() : nullptr;
}

engine::Sprite* sprite_of(const engine::ObjectRef& o) {
    engine::Object* obj = o.get();
    return obj ? obj->get_component<engine::Sprite>() : nullptr;
}

}  // namespace

// The names here are also used as plain strings: the tween calls "Update_Meter" and
// "OnComplete_Meter", invoke calls "injection_fill_False", and the animation events send
// "BP_Meter_Update" and the two implode operations. A renamed method must be changed in those
// places too, as the compiler won't notice a mismatch.
void Hospital2_BP_minigame4::declare(engine::TypeBuilder<Hospital2_BP_minigame4>& t) {
    using Self = Hospital2_BP_minigame4;
    declare_frame(t);
    t.field("bp_low", &Self::bp_low)
        .field("bp_normal", &Self::bp_normal)
        .field("bp_high", &Self::bp_high)
        .field("meter", &Self::meter)
        .field("pressed", &Self::pressed)
        .field("unpressed", &Self::unpressed)
        .field("count", &Self::count)
        .field("selected_bandage", &Self::selected_bandage)
        .field("injection", &Self::injection)
        .field("injection_fill", &Self::injection_fill)
        .field("Injection_Implode_particle", &Self::Injection_Implode_particle)
        .field("injection_placed_particle", &Self::injection_placed_particle)
        .field("baloon_touch_particle", &Self::baloon_touch_particle)
        .field("Star_particle", &Self::Star_particle)
        .method("game_reset", &Self::game_reset)
        .method("BP_Check", &Self::BP_Check)
        .method("BP_Meter_Update", &Self::BP_Meter_Update)
        .method("Update_Meter", &Self::Update_Meter)
        .method("OnComplete_Meter", &Self::OnComplete_Meter)
        .method("Injection", &Self::Injection)
        .method("Injection_Place", &Self::Injection_Place)
        .method("Injection_Implode_particle_start", &Self::Injection_Implode_particle_start)
        .method("Injection_Implode_particle_finish", &Self::Injection_Implode_particle_finish)
        .method("InjectionDone", &Self::InjectionDone)
        .method("injection_fill_False", &Self::injection_fill_False);
}

void Hospital2_BP_minigame4::start() { fill_labels(); }

void Hospital2_BP_minigame4::fill_labels() { write_texts(TITLE, TITLES, STEP_TEXTS); }

void Hospital2_BP_minigame4::game_reset() {
    reset_frame();
    show(injection_fill, false);
    show(injection, true);
    // The syringe's clip may have been cut off by an earlier closing, so its size is set back
    // here.
    if (engine::Object* syringe = injection.get()) syringe->set_local_scale({1, 1, 1});
    show(baloon_touch_particle, true);
    ID = NOT_STARTED;
    count = 0;
    for (int k = 1; k <= 4; ++k) show_tick(k, false);
}

// Marks step k as done: its tick appears, its highlight goes out and a star bursts at the tick. k
// must be 1 to 4, since it indexes the array as k - 1 without a check.
void Hospital2_BP_minigame4::tick(int k) {
    const engine::ObjectRef* ticks[] = {&tick_1, &tick_2, &tick_3, &tick_4};
    show_tick(k, true);
    highlight(k, false);
    SoundHandler::is_mini_game_tick = true;
    particle_instantiate(Star_particle, *ticks[k - 1], static_cast<float>(STAR_TIME));
}

void Hospital2_BP_minigame4::BP_Check(engine::ObjectRef g) {
    // Recorded on every tap, whatever the step, because stop_bulb later stops the clip of this
    // object.
    selected_bandage = g;
    show(baloon_touch_particle, false);
    SoundHandler::is_bp_balloon = true;
    if (ID == NOT_STARTED) {
        ID = FIRST_PUMPING;
        count = 0;
        if (auto* clip = clip_of(g)) clip->play();
        m_bulb_pressed = unpressed;
        tick(1);
    } else if (ID == SECOND_PUMPING && !(tick_4 && tick_4->active_self())) {
        if (auto* clip = clip_of(g)) clip->play();
        tick(4);
    }
}

// The needle starts from the fill now shown, so successive readings join without a jump. Without a
// gauge sprite it starts at 0 and the tween still runs, so the readings are counted all the same.
void Hospital2_BP_minigame4::BP_Meter_Update(float ran) {
    SoundHandler::is_bp_meter = true;
    const engine::Sprite* gauge = sprite_of(meter);
    const float from = gauge ? gauge->fill_amount() : 0.0f;
    engine::Tween::value(object(), from, ran, READING_TIME, READING_DELAY, "Update_Meter", "OnComplete_Meter");
}

// With the bounds 0.37 and 0.65, a reading of 0.36 is low, 0.37 and 0.65 are normal and 0.66 is
// high.
const std::string& Hospital2_BP_minigame4::picture_for(float value) const {
    if (value < LOW_BELOW) return bp_low;
    if (value <= HIGH_ABOVE) return bp_normal;
    return bp_high;
}

// Called by the tween with values on the way, so the picture can change during a single reading,
// for example from low through normal to high.
void Hospital2_BP_minigame4::Update_Meter(float value) {
    if (engine::Sprite* gauge = sprite_of(meter)) {
        gauge->set_fill_amount(value);
        gauge->set_picture(picture_for(value));
    }
}

void Hospital2_BP_minigame4::stop_bulb() {
    if (auto* clip = clip_of(selected_bandage)) clip->stop();
}

// Readings one to four only raise the count. The fifth starts one more reading, which settles the
// meter, and stops the bulb. When that settling reading completes, the count becomes 6 and the
// test for exactly 5 fails, so the step isn't run twice; a test for "5 or more" would keep
// starting new readings.
void Hospital2_BP_minigame4::OnComplete_Meter() {
    ++count;
    if (count != READINGS_PER_PUMPING) return;
    engine::Random& random = world().random();
    if (ID == SECOND_PUMPING) {
        // The range 0.38 to 0.65 lies within the normal bounds, so the winning reading shows the
        // normal picture.
        BP_Meter_Update(random.range(0.38f, 0.65f));
        stop_bulb();
        win(ACHIEVEMENT_COUNTER);
        return;
    }
    const bool low = random.range(0, 3) == 0;
    // Both ranges keep clear of the normal band: up to 0.35 stays below 0.37, and from 0.66 stays
    // above 0.65. If the bounds change, these ranges must follow.
    BP_Meter_Update(low ? random.range(0.0f, 0.35f) : random.range(0.66f, 1.0f));
    stop_bulb();
    if (auto* clip = clip_of(injection)) clip->play();
    highlight(2, true);
    ID = SYRINGE_TO_TAKE;
}

void Hospital2_BP_minigame4::Injection(engine::ObjectRef) {
    // Taps before the first pumping has settled, or after the syringe is taken, are ignored.
    if (ID != SYRINGE_TO_TAKE) return;
    ID = SYRINGE_IN_USE;
    SoundHandler::is_bp_injection = true;
    if (auto* clip = clip_of(injection)) clip->stop();
    show(injection_placed_particle, true);
    // The clip just stopped may have left the syringe scaled, so it goes back to full size before
    // use.
    if (engine::Object* syringe = injection.get()) syringe->set_local_scale({1, 1, 1});
    tick(2);
    highlight(3, true);
}

void Hospital2_BP_minigame4::Injection_Place(engine::ObjectRef) {
    if (ID != SYRINGE_IN_USE) return;
    SoundHandler::isButtonClick = true;
    show(injection_placed_particle, false);
    // Plays the named injecting clip, unlike the default clip that drew attention to the syringe
    // earlier.
    if (auto* clip = clip_of(injection)) clip->play(INJECT_CLIP);
    tick(3);
}

void Hospital2_BP_minigame4::Injection_Implode_particle_start() {
    SoundHandler::is_bp_inj_pop_out = true;
    particle_instantiate(Injection_Implode_particle, injection, static_cast<float>(IMPLODE_TIME));
}

void Hospital2_BP_minigame4::Injection_Implode_particle_finish() { show(injection_fill, true); }

// Waits 0.2 seconds before the second pumping opens; until then ID is still SYRINGE_IN_USE and a
// bulb tap starts no pumping.
void Hospital2_BP_minigame4::InjectionDone() { invoke("injection_fill_False", EMPTY_TO_PUMP_DELAY); }

void Hospital2_BP_minigame4::injection_fill_False() {
    show(injection_fill, false);
    // The first pumping left the count at 5 or 6, so without this reset the second could never
    // reach exactly 5 and the game couldn't be won.
    count = 0;
    ID = SECOND_PUMPING;
    show(baloon_touch_particle, true);
    highlight(4, true);
    m_bulb_pressed = pressed;
}

WS_REGISTER_COMPONENT(Hospital2_BP_minigame4)

}  // namespace game
