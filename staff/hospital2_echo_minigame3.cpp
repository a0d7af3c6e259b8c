/*
 * Runs a cleaning game on three nerves, which can be treated in any order. Picking the tool shows
 * hints on the untreated nerves, and treat() spends that pick to start one nerve's wire, bubbles
 * and animator. cleaned() ends that nerve's work and raises ID, the count of finished nerves, from
 * which check_game_complete() moves the steps on and reports the win.
 * Hospital2_wave_movement::movement_count is shared with that class and holds the number of nerves
 * being cleaned at the moment.
 */
#include "staff/hospital2_echo_minigame3.h"

#include <string>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/languages.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"
#include "staff/hospital2_wave_movement.h"

namespace game {

namespace {

// Title, then the three step labels, each in the order of Languages::VALUES. The Spanish
// panel has always shown the English texts of this game.
constexpr Languages::Texts TITLES = {"Cardiology Lab", "Laboratoire de cardiologie", "Kardiologie-Labor",
                                     "Cardiology Lab", "Laboratorio di cardiologia", "Laboratório de Cardiologia",
                                     "Кардиологическая лаборатория", "心臓研究室", "심장학 연구실"};
constexpr Languages::Texts STEP_TEXTS[Hospital2_ECHO_minigame3::NERVES] = {
    {"Clear 1st nerve", "Nettoyer le 1er nerf", "Clear 1. Nerv", "Clear 1st nerve", "Pulisci il 1° nervo",
     "Limpa o 1º nervo", "Очистить 1-й нерв", "第1神経をきれいに", "제 1 신경을 깨끗하게하십시오"},
    {"Clear 2nd nerve", "Nettoyer le 2e nerf", "Klare 2. Nerv", "Clear 2nd nerve", "Pulisci il 2° nervo",
     "Limpa o 2º nervo", "Очистить 2-й нерв", "第2神経をきれいに", "제 2 신경을 맑게해라."},
    {"Clear 3rd nerve", "Nettoyer le 3e nerf", "Clear 3. Nerv", "Clear 3rd nerve", "Pulisci il 3° nervo",
     "Limpa o 3º nervo", "Очистить 3-й нерв", "第3神経をきれいに", "제 3 신경을 깨끗하게해라"},
};

void show(engine::Object* o, bool on) {
    if (o) o->set_active(on);
}

void play(engine::Object* o, const char* clip) {
    if (auto* a = o ? o->get_component<engine::Animation>() : nullptr) a->play(clip);
}

// The result is a temporary, so a c_str() taken from it is good only within the same full
// expression, as in the nerve_part() calls below.
std::string wire_name(int n) { return "Wire_" + std::to_string(n); }

}  // namespace

void Hospital2_ECHO_minigame3::declare(engine::TypeBuilder<Hospital2_ECHO_minigame3>& t) {
    using Self = Hospital2_ECHO_minigame3;
    t.field("tick_1", &Self::tick_1).field("text1", &Self::text1)
        .field("tick_2", &Self::tick_2).field("text2", &Self::text2)
        .field("tick_3", &Self::tick_3).field("text3", &Self::text3)
        .field("ID", &Self::ID)
        .field("game_time", &Self::game_time).field("bar", &Self::bar)
        .field("Selected_Object", &Self::Selected_Object)
        .field("room", &Self::room)
        .field("is_bone1_complete", &Self::is_bone1_complete)
        .field("is_bone2_complete", &Self::is_bone2_complete)
        .field("is_bone3_complete", &Self::is_bone3_complete)
        .field("animator_Bone1", &Self::animator_Bone1)
        .field("animator_Bone2", &Self::animator_Bone2)
        .field("animator_Bone3", &Self::animator_Bone3)
        .field("bone1_particle", &Self::bone1_particle)
        .field("bone2_particle", &Self::bone2_particle)
        .field("bone3_particle", &Self::bone3_particle)
        .field("Star_particle", &Self::Star_particle)
        .field("heart1_particle", &Self::heart1_particle)
        .field("heart2_particle", &Self::heart2_particle)
        .method("game_reset", &Self::game_reset)
        .method("Spring_Btn", &Self::Spring_Btn)
        .method("Bone1_Btn", &Self::Bone1_Btn)
        .method("Bone2_Btn", &Self::Bone2_Btn)
        .method("Bone3_Btn", &Self::Bone3_Btn)
        .method("Circle_particle_OFF", &Self::Circle_particle_OFF)
        .method("Bone1_Complete", &Self::Bone1_Complete)
        .method("Bone2_Complete", &Self::Bone2_Complete)
        .method("Bone3_Complete", &Self::Bone3_Complete)
        .method("check_game_complete", &Self::check_game_complete)
        .method("game_complete", &Self::game_complete)
        .method("game_complete_prompt", &Self::game_complete_prompt)
        .routine("Game_Timer", &Self::Game_Timer);
}

void Hospital2_ECHO_minigame3::on_enable() { game_reset(); }

// The labels are filled once, at the panel's first start in the scene, after its first reset.
void Hospital2_ECHO_minigame3::start() { fill_labels(); }

// The wires, bubbles, hearts and hints of the last opening go away with the panel, so the next
// opening shows bare nerves.
void Hospital2_ECHO_minigame3::on_disable() {
    Circle_particle_OFF();
    // These are the parts that treat() and cleaned() switch on; game_reset() doesn't hide them, so
    // they have to go here.
    for (int n = 1; n <= NERVES; ++n) {
        show(nerve_part(n, wire_name(n).c_str()), false);
        show(nerve_part(n, BUBBLES), false);
        show(nerve_part(n, HEARTS), false);
    }
}

void Hospital2_ECHO_minigame3::fill_labels() {
    write_texts(TITLE, TITLES, STEP_TEXTS);
}

// Brings the panel back to its first step at each opening. The animators are stopped first, so
// that no nerve is being cleaned until treat() starts it again.
void Hospital2_ECHO_minigame3::game_reset() {
    m_won = false;
    reset_frame();
    for (int n = 1; n <= NERVES; ++n)
        if (engine::Animator* a = nerve_animator(n)) a->set_enabled(false);
    highlight(1, true);
    for (int n = 1; n <= NERVES; ++n) treated_flag(n) = false;
    Selected_Object = {};
    for (int k = 1; k <= NERVES; ++k) show_tick(k, false);
    show(heart1_particle.get(), false);
    show(heart2_particle.get(), false);
    // The germs are direct children of the animator's object, known by their name prefix. White at
    // full alpha removes any tint or fading left on their sprites.
    for (int n = 1; n <= NERVES; ++n) {
        engine::Object* nerve = nerve_animator(n) ? &nerve_animator(n)->object() : nullptr;
        if (!nerve) continue;
        for (const auto& child : nerve->children())
            if (child->name().starts_with("Germ_"))
                if (auto* s = child->get_component<engine::Sprite>()) s->set_color({1, 1, 1, 1});
    }
    ID = 0;
    // A panel closed while two nerves were being cleaned would leave this static count at 2, so it
    // starts again from zero.
    Hospital2_wave_movement::movement_count = 0;
}

// Picking the tool doesn't treat anything by itself; it only arms the next treat(). Hints are
// first cleared, then shown for the untreated nerves alone: with nerve 2 done, those of 1 and 3
// light up.
void Hospital2_ECHO_minigame3::Spring_Btn(engine::ObjectRef g) {
    // Once the test is handed back the panel only waits to close.
    if (is_completed()) return;
    Circle_particle_OFF();
    Selected_Object = g;
    SoundHandler::is_echo_spring = true;
    engine::Object* tool = g.get();
    if (auto* a = tool ? tool->get_component<engine::Animation>() : nullptr) a->play();
    // What gets shown is the first child of the tool's parent, so the order of children in the
    // scene matters here.
    engine::Object* holder = tool ? tool->parent() : nullptr;
    if (holder && !holder->children().empty()) holder->children().front()->set_active(true);
    for (int n = 1; n <= NERVES; ++n)
        if (!treated(n)) show(hint(n), true);
}

void Hospital2_ECHO_minigame3::Circle_particle_OFF() {
    for (int n = 1; n <= NERVES; ++n) show(hint(n), false);
}

// Does nothing without a picked tool or on a nerve already begun. The flag is set at the start of
// the cleaning, not at its end, so a second tap in between can't raise movement_count again.
void Hospital2_ECHO_minigame3::treat(int n) {
    if (is_completed() || treated(n) || !Selected_Object) return;
    treated_flag(n) = true;
    SoundHandler::is_echo_nerve = true;
    Circle_particle_OFF();
    // One pick treats one nerve; the player has to take the tool again for the next.
    Selected_Object = {};
    show(hint(n), false);
    engine::Object* wire = nerve_part(n, wire_name(n).c_str());
    show(wire, true);
    show(nerve_part(n, BUBBLES), true);
    play(wire, WIRE_UP_CLIP);
    // The wire has to be active before its clip is played, and the nerve's own animator then runs
    // until cleaned() disables it.
    if (engine::Animator* a = nerve_animator(n)) a->set_enabled(true);
    ++Hospital2_wave_movement::movement_count;
}

// The counterpart of treat(), to be called once for each nerve treated: every call lowers
// movement_count and raises ID, with no check for a repeat.
void Hospital2_ECHO_minigame3::cleaned(int n) {
    SoundHandler::is_echo_nerve_clean = true;
    --Hospital2_wave_movement::movement_count;
    if (engine::Animator* a = nerve_animator(n)) a->set_enabled(false);
    show(nerve_part(n, HEARTS), true);
    play(nerve_part(n, wire_name(n).c_str()), WIRE_DOWN_CLIP);
    ++ID;
    check_game_complete();
}

// Steps follow how many nerves are finished, not which ones. If nerve 3 is cleaned first, ID is 1,
// so step 1 is ticked and step 2 highlighted; at ID 3 all highlights go off, the hearts show and
// the win is reported.
void Hospital2_ECHO_minigame3::check_game_complete() {
    // With no nerve finished, the step would be 0 and ticks[step - 1] would read before the array.
    if (ID < 1) return;
    const engine::ObjectRef* ticks[NERVES] = {&tick_1, &tick_2, &tick_3};
    // Capping at 3 keeps the tick index in range if ID ever goes higher.
    const int step = ID < NERVES ? ID : NERVES;
    show_tick(step, true);
    if (step < NERVES) {
        highlight(step, false);
        highlight(step + 1, true);
    } else {
        for (int k = 1; k <= NERVES; ++k) highlight(k, false);
    }
    SoundHandler::is_mini_game_tick = true;
    particle_instantiate(Star_particle, *ticks[step - 1], STAR_SECONDS);
    if (step < NERVES) return;
    show(heart1_particle.get(), true);
    show(heart2_particle.get(), true);
    // One win per opening, whatever calls come after it.
    if (m_won) return;
    m_won = true;
    win(ACHIEVEMENT_COUNTER);
}

bool Hospital2_ECHO_minigame3::treated(int n) const {
    return n == 1 ? is_bone1_complete : n == 2 ? is_bone2_complete : is_bone3_complete;
}

// Returns the field itself, so that treat() and game_reset() can write through it. As in the other
// lookups by number, anything but 1 or 2 means nerve 3.
bool& Hospital2_ECHO_minigame3::treated_flag(int n) {
    return n == 1 ? is_bone1_complete : n == 2 ? is_bone2_complete : is_bone3_complete;
}

engine::Animator* Hospital2_ECHO_minigame3::nerve_animator(int n) const {
    return (n == 1 ? animator_Bone1 : n == 2 ? animator_Bone2 : animator_Bone3).get();
}

engine::Object* Hospital2_ECHO_minigame3::hint(int n) const {
    return (n == 1 ? bone1_particle : n == 2 ? bone2_particle : bone3_particle).get();
}

// Parts are looked up by name under the object that carries the nerve's animator. A nerve without
// an animator gives null, which show() and play() ignore.
engine::Object* Hospital2_ECHO_minigame3::nerve_part(int n, const char* name) const {
    engine::Animator* a = nerve_animator(n);
    return a ? a->object().find_child(name) : nullptr;
}

WS_REGISTER_COMPONENT(Hospital2_ECHO_minigame3)

}  // namespace game
