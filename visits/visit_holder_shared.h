// VisitHolderShared: the steps both hospitals' visit holders (Hospital2_wayHolder and
// Hospital_wayHolder) take alike, written once over the holder's type: the road from the
// entrance to the desk, cloning a couple's companion, the waiting voice by the patient's name,
// and the patience bar's face and colour by its fill.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "level/declared_field_access.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/sound_handler.h"

namespace game::visit_holder_shared {

// The road from the entrance to the reception desk.
constexpr std::array<std::string_view, 3> ENTRANCE_ROUTE = {"way 0_1", "way 00_1", "way 0"};

// Patience-bar bands: below LOW the happy face, below HIGH the normal one, else the sad one.
constexpr float BAR_BAND_LOW = 0.35f;
constexpr float BAR_BAND_HIGH = 0.65f;

// The names given the waiting voice of a woman.
constexpr std::array<std::string_view, 7> FEMALE_NAMES = {"kari", "nikki", "peppy", "shiwi", "milie", "kappy", "lily"};

inline void raise_waiting_voice(const std::string& patient_name) {
    if (std::find(FEMALE_NAMES.begin(), FEMALE_NAMES.end(), patient_name) != FEMALE_NAMES.end())
        SoundHandler::isfemale_waiting = true;
    else
        SoundHandler::ismale_waiting = true;
}

// The bar's first child filled to `v` in height, its face and, on its "FrontBar", its colour.
template <class Holder>
void show_bar_band(const Holder& h, engine::Object* bar, float v) {
    if (!bar) return;
    if (engine::Object* fill = bar->child(0)) fill->set_local_scale({1, v, 1});
    const bool low = v < BAR_BAND_LOW;
    const bool medium = !low && v < BAR_BAND_HIGH;
    if (auto* face = bar->get_component<engine::Sprite>())
        face->set_picture(low ? h.happy_smile : medium ? h.normal_smile : h.sad_smile);
    if (engine::Object* front = bar->find_child("FrontBar"))
        if (auto* colour = front->get_component<engine::Sprite>())
            colour->set_picture(low ? h.happy_bar : medium ? h.normal_bar : h.sad_bar);
}

// A short while after the patient starts: the companion is cloned from the template in
// `customer_child`, linked both ways and named after its patient.
template <class Holder>
engine::Routine clone_companion(Holder& h) {
    co_await engine::wait(Holder::COMPANION_DELAY);
    engine::Object* companion_template = h.customer_child.get();
    if (!companion_template) co_return;
    engine::Object* companion = h.world().instantiate(*companion_template);
    // The template may sit under a hidden holder; the companion lives in the scene.
    if (engine::Object* holder = companion->parent(); holder && !holder->active_in_hierarchy()) {
        const engine::Vec3 at = companion->position();
        companion->set_parent(nullptr);
        companion->set_position(at);
    }
    h.customer_child = companion->ref();
    if (Holder* other = Holder::of(companion)) other->customer_parent = h.object().ref();
    companion->set_name(h.object().name() + "_child");
    companion->set_active(true);
}

// Removes every entry equal to `v`.
template <class T>
void drop(std::vector<T>& list, const T& v) {
    list.erase(std::remove(list.begin(), list.end(), v), list.end());
}

// The open-eye overlay at `path` below the character, cleared and hidden.
inline void hide_eye(engine::Object& character, const std::string& path) {
    engine::Object* eye = character.find_child(path);
    if (!eye) return;
    if (auto* s = eye->get_component<engine::Sprite>()) s->set_picture("");
    eye->set_active(false);
}

// A patient lost at the desk leaves the reception queue, and nobody stands released there.
template <class Manager>
void leave_reception(Manager& cm, const std::string& patient_name) {
    drop(cm.customer_onreception, patient_name);
    drop(cm.on_recption, patient_name);
    cm.on_recption_standing = false;
}

// The achievements handler on "Engine" counts the lost patients again.
inline void report_lost_patient(engine::World& w) {
    if (engine::Object* e = w.find("Engine"))
        if (engine::Component* a = e->get_component("Hospital_Achive_handler")) a->call("Lost_Patients");
}

// After a loss at the desk: the first patient of the reception queue that sits on a chair and
// whose room (of type `room_type`) is free comes forward to the desk, released through its
// walker (of type `walker_type`). A patient whose room is busy stays seated: at the desk it
// would wait until its bar ran out.
template <class Record, class Manager>
void call_next_to_desk(engine::World& w, Manager& cm, std::string_view room_type, std::string_view walker_type) {
    for (const std::string& name : cm.customer_onreception) {
        const auto& chairs = cm.customer_onreception_chair;
        if (std::find(chairs.begin(), chairs.end(), name) == chairs.end()) continue;
        engine::Object* patient = w.find(name);
        const Record* r = patient ? patient->template get_component<Record>() : nullptr;
        engine::Object* room = r ? w.find("rooms/room" + std::to_string(r->disease_number())) : nullptr;
        if (!room) continue;
        const auto number = DeclaredFieldAccess::get(*room, room_type, "counter_number");
        if (!number || !number->is_number_integer() || number->template get<int>() != r->disease_number()) continue;
        const auto empty = DeclaredFieldAccess::get(*room, room_type, "isroom_empty");
        if (!empty || !empty->is_boolean() || !empty->template get<bool>()) continue;
        cm.on_recption_standing = true;
        if (std::find(cm.on_recption.begin(), cm.on_recption.end(), name) == cm.on_recption.end())
            cm.on_recption.push_back(name);
        DeclaredFieldAccess::set(*patient, walker_type, "reset_check_wait_on_enter", true);
        return;
    }
}

}  // namespace game::visit_holder_shared
