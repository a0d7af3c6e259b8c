/*
 * Runs a tap-to-place game: a tapped lead is remembered, and the next tap on a free spot sends it
 * there by tween. Each opening rebuilds two lists from the scene, the leads not yet sent and the
 * spots not yet used, and both shrink when a lead is sent, not when it lands. The landing then
 * reads progress from these lists to tick the steps and report the win.
 */
#include "staff/hospital2_ecg_minigame.h"

#include <algorithm>
#include <array>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "shell/languages.h"
#include "shell/sound_handler.h"
#include "shell/tarvex_engine.h"

namespace game {

namespace {

// Title, then the four step labels, each in the order of Languages::VALUES.
constexpr Languages::Texts TITLES = {"ECG Lab", "Lab ECG", "EKG-Labor", "Laboratorio de ECG", "Laboratorio ECG",
                                     "Laboratório de ECG", "Лаборатория ЭКГ", "ECGラボ", "심전도 실험실"};
constexpr std::array<Languages::Texts, 4> STEP_TEXTS = {{
    {"Place 1st lead", "Place 1ère avance", "Lege die erste Runde", "Coloca la 1ra ventaja",
     "Posiziona il 1° elettrodo", "Coloque o 1º eletrodo", "Поставьте 1-й электрод", "第1リードを配置",
     "첫 번째 전극을 붙이세요"},
    {"Place 2nd lead", "Place 2ère avance", "Lege die 2. Führung an", "Coloca 2a 1ra ventaja",
     "Posiziona il 2° elettrodo", "Coloque o 2º eletrodo", "Поставьте 2-й электрод", "第2リードを配置",
     "두 번째 전극을 붙이세요"},
    {"Place 3rd lead", "Place 3ère avance", "Lege die 3. Lead", "Coloca 3a 1ra ventaja",
     "Posiziona il 3° elettrodo", "Coloque o 3º eletrodo", "Поставьте 3-й электрод", "第3リードを配置",
     "세 번째 전극을 붙이세요"},
    {"Place 4th lead", "Place 4ère avance", "Platziere die vierte Runde", "Coloca 4a 1ra ventaja",
     "Posiziona il 4° elettrodo", "Coloque o 4º eletrodo", "Поставьте 4-й электрод", "第4リードを配置",
     "네 번째 전극을 붙이세요"},
}};

void show(engine::Object* o, bool on) {
    if (o) o->set_active(on);
}

void show_child(engine::Object* o, const char* child, bool on) {
    show(o ? o->find_child(child) : nullptr, on);
}

void set_collider(engine::Object* o, bool on) {
    if (auto* c = o ? o->get_component<engine::Collider>() : nullptr) c->set_enabled(on);
}

void set_uniform_scale(engine::Object* o, float s) {
    if (o) o->set_local_scale({s, s, s});
}

// A null object is never held, even when the list has a reference whose object is gone, so a tap
// without an object fails the check.
bool holds(const std::vector<engine::ObjectRef>& list, const engine::Object* o) {
    return o && std::any_of(list.begin(), list.end(), [o](const engine::ObjectRef& r) { return r.get() == o; });
}

// Given null, this drops the references whose objects are gone, since those resolve to null too.
void remove(std::vector<engine::ObjectRef>& list, const engine::Object* o) {
    std::erase_if(list, [o](const engine::ObjectRef& r) { return r.get() == o; });
}

}  // namespace

void Hospital2_ECG_minigame::declare(engine::TypeBuilder<Hospital2_ECG_minigame>& t) {
    using Self = Hospital2_ECG_minigame;
    declare_frame(t);
    t.field("lead_list", &Self::lead_list)
        .field("lead_list_pos", &Self::lead_list_pos)
        .field("lead_Placed_list", &Self::lead_Placed_list)
        .field("selected_lead", &Self::selected_lead)
        .field("Object", &Self::Object)
        .field("Target", &Self::Target)
        .method("game_reset", &Self::game_reset)
        .method("Lead", &Self::Lead)
        .method("Lead_placed", &Self::Lead_placed)
        .method("Update_selection", &Self::Update_selection)
        .method("Lead_Placed_particle", &Self::Lead_Placed_particle)
        .method("object_UpdateScale", &Self::object_UpdateScale)
        .method("object_placed", &Self::object_placed);
}

// Both awake() and on_enable() call this, and m_started lets only the first call through.
void Hospital2_ECG_minigame::first_start() {
    // The leads' homes as the scene laid them out, before any game moves them.
    if (m_started) return;
    m_started = true;
    lead_list_pos.clear();
    // game_reset() matches these positions to the tray's children by index, so the scene's
    // lead_list must follow the tray's child order. A missing lead still takes a slot, with a
    // default position, to keep later indexes in line.
    for (const engine::ObjectRef& lead : lead_list) {
        const engine::Object* o = lead.get();
        lead_list_pos.push_back(o ? o->local_position() : engine::Vec3{});
    }
    fill_labels();
}

void Hospital2_ECG_minigame::fill_labels() {
    write_texts(TITLE, TITLES, STEP_TEXTS);
}

void Hospital2_ECG_minigame::on_enable() {
    // This must come before the reset, which clears the lead_list that the homes are read from.
    first_start();
    game_reset();
}

void Hospital2_ECG_minigame::game_reset() {
    m_won = false;
    reset_frame();
    for (int k = 1; k <= 4; ++k) show_tick(k, false);
    lead_Placed_list.clear();
    lead_list.clear();
    engine::Object* skin = object().find_child(SKIN);
    engine::Object* tray = object().find_child(TRAY);
    // Without the chest object both lists stay empty, and Lead() and Lead_placed() then turn down
    // each tap.
    if (!skin) return;
    const auto& spots = skin->children();
    for (std::size_t i = 0; i < spots.size(); ++i) {
        engine::Object* spot = spots[i].get();
        lead_Placed_list.push_back(spot->ref());
        // Undoes the last game's changes to the spot: Lead_placed() turned its collider off and
        // arrive() hid it.
        spot->set_active(true);
        set_collider(spot, true);
        // Spot i brings in tray child i. With four spots and three leads, the last spot gets none
        // and lead_list ends with three entries.
        engine::Object* lead = tray && i < tray->children().size() ? tray->children()[i].get() : nullptr;
        if (!lead) continue;
        lead_list.push_back(lead->ref());
        if (i < lead_list_pos.size()) lead->set_local_position(lead_list_pos[i]);
        set_uniform_scale(lead, HOME_SCALE);
        show_child(lead, TOUCH_HINT, true);
    }
}

void Hospital2_ECG_minigame::Lead(engine::ObjectRef g) {
    // A lead already sent stays where it went: choosing it again would spend a free spot on it
    // while an unsent lead is left over, and the game could only run out of time.
    if (!holds(lead_list, g.get())) return;
    selected_lead = g;
    show_child(g.get(), TOUCH_HINT, false);
    SoundHandler::isButton_popup = true;
    Update_selection(g);
}

// The chosen lead grows to 0.7 and the other unsent ones go back to 0.5, so changing the choice
// shrinks the earlier lead. Leads already sent are out of lead_list and keep their size.
void Hospital2_ECG_minigame::Update_selection(engine::ObjectRef selected_band) {
    for (const engine::ObjectRef& lead : lead_list) {
        engine::Object* o = lead.get();
        if (!o) continue;
        if (o == selected_band.get()) {
            set_uniform_scale(o, SELECTED_SCALE);
            Lead_Placed_particle();
        } else {
            set_uniform_scale(o, HOME_SCALE);
        }
    }
}

void Hospital2_ECG_minigame::Lead_Placed_particle() { show_free_rings(true); }

void Hospital2_ECG_minigame::show_free_rings(bool on) {
    for (const engine::ObjectRef& spot : lead_Placed_list) show_child(spot.get(), HINT_RING, on);
}

// Needs a chosen lead and a spot that is still free. The spot leaves the list here, before the
// flight ends, because arrive() counts the used spots from what is left.
void Hospital2_ECG_minigame::Lead_placed(engine::ObjectRef g) {
    if (!selected_lead || !holds(lead_Placed_list, g.get())) return;
    set_collider(g.get(), false);
    SoundHandler::isButtonClick = true;
    Object_movement(selected_lead, g);
    // The spot's own ring goes off here, since the call at the end reaches only the spots still in
    // the list.
    show_child(g.get(), HINT_RING, false);
    remove(lead_Placed_list, g.get());
    show_free_rings(false);
}

// The first 0.06 s hold the lead at 0.7, then it moves and grows to 1.0 together over 0.54 s,
// landing 0.6 s after the tap. Taking the lead out of lead_list and clearing the selection at once
// means it can't be sent twice.
void Hospital2_ECG_minigame::Object_movement(engine::ObjectRef _object, engine::ObjectRef target) {
    Object = _object;
    Target = target;
    remove(lead_list, _object.get());
    selected_lead = {};
    engine::Object* lead = _object.get();
    engine::Object* spot = target.get();
    if (!lead || !spot) return;
    engine::Tween::scale(*lead, {SELECTED_SCALE, SELECTED_SCALE, SELECTED_SCALE}, LIFT_TIME);
    engine::Tween::move(*lead, spot->position(), FLIGHT_TIME, LIFT_TIME);
    engine::TweenSpec grow_in;
    grow_in.kind = engine::TweenKind::Value;
    grow_in.from = SELECTED_SCALE;
    grow_in.to = PLACED_SCALE;
    grow_in.duration = FLIGHT_TIME;
    grow_in.delay = LIFT_TIME;
    // This move's lead and spot, whatever moves start after it.
    grow_in.step_fn = [this, _object](float value) { grow(_object, value); };
    // The captured target, not the Target field, is used because a later move overwrites that
    // field before this one lands.
    grow_in.complete_fn = [this, target] { arrive(target); };
    engine::Tween::start(object(), std::move(grow_in));
}

void Hospital2_ECG_minigame::grow(const engine::ObjectRef& lead, float value) { set_uniform_scale(lead.get(), value); }

// Steps are ticked by the number of spots used, flights in the air included. If two leads are sent
// before the first lands, free is 2 and placed is 2, so that landing ticks steps 1 and 2 and
// highlights step 3; the second landing repeats the same result.
void Hospital2_ECG_minigame::arrive(const engine::ObjectRef& spot) {
    SoundHandler::is_mini_game_tick = true;
    const int free = static_cast<int>(lead_Placed_list.size());
    const int placed = 4 - free;
    if (placed >= 1 && placed <= 4) {
        for (int k = 1; k <= placed; ++k) {
            show_tick(k, true);
            highlight(k, false);
        }
        if (placed < 4) highlight(placed + 1, true);
    }
    SoundHandler::is_ecg_lead_placed = true;
    show(spot.get(), false);
    // Several flights can land after the last lead has been sent, and each finds lead_list empty;
    // m_won lets only the first of them report the win.
    if (lead_list.empty() && !m_won) {
        m_won = true;
        win(ACHIEVEMENT_COUNTER);
    }
}

WS_REGISTER_COMPONENT(Hospital2_ECG_minigame)

}  // namespace game
