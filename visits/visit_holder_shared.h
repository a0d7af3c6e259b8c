// VisitHolderShared: what both hospitals' visit holders (Hospital2_wayHolder and
// Hospital_wayHolder) have alike, written once: the fields they share (VisitHolderFields, a
// base of each holder) and the part of their tables they share (declare_visit_holder), and
// the steps they take alike, over the holder's type: the road from the entrance to the desk,
// cloning a couple's companion, the waiting voice by the patient's name, and the patience
// bar's face and colour by its fill.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "engine/object_ref.h"
#include "level/declared_field_access.h"
#include "engine/routine.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "shell/sound_handler.h"
#include "visits/patient_routes.h"

namespace game::visit_holder_shared {

// What show_bar_band finds below a bar: its fill, its face and its coloured band. Kept while
// the bar is the same object and the scene's structure version stands (it moves with every
// object made, removed, moved, renamed, shown or hidden and every component added), so a bar
// whose children change is looked at afresh.
struct BarParts {
    uint64_t bar_id = 0;  // object ids start at 1: nothing is kept yet
    uint64_t version = 0;
    engine::Object* fill = nullptr;
    engine::Sprite* face = nullptr;
    engine::Sprite* band = nullptr;
};

// The fields both holders have, alike in name, kind and use. Manager and Record are the
// holder's customer manager and patient record; the walker and the play-state handles differ
// in kind between the hospitals and stay with each holder.
template <class Manager, class Record>
struct VisitHolderFields {
    explicit VisitHolderFields(float default_wait_time) : wait_time(default_wait_time) {}

    int total_money_given = 0;      // coins the patient will pay
    engine::ObjectRef CustomerBar;  // template of the (floor) patience bar
    engine::ObjectRef fillbar;      // the patience bar now shown
    std::string customer_category;  // "vip" marks patients who earn the vip bonus
    SharedRoute waypoints = std::make_shared<Route>();  // the current route
    float wait_time;                // seconds a patience bar takes to fill
    bool end_customer = false;      // the walker removes this object when its route ends
    // Pictures of the patience bar by band: the face, and the bar's colour.
    std::string happy_smile, normal_smile, sad_smile;
    std::string happy_bar, normal_bar, sad_bar;
    engine::CompRef<Manager> cust_manage_obj;
    engine::CompRef<Record> this_customer;
    engine::ObjectRef img_go;        // the standing (floor) picture
    engine::ObjectRef uiob;          // "UI Root", which carries the in-level screen
    bool exit_customer = false;      // on the way to pay, or out
    bool move_to_reception = false;  // on the way to, or waiting at, the reception desk
    bool move_to_room = false;       // the route leads to, or the patient stays in, its room
    Route rooms_desti_parent;        // the wing of the patient's room
    bool customer_pay_wait = false;  // waits at the pay point for the cash-desk tap
    bool customer_move_up_down = false;
    bool onsofa_request = false;
    int save_room_index = 0;  // index of the door point in the wing
    bool move_tosofa = false;
    // On a couple's patient: first the companion template, then the companion. On a companion:
    // its patient.
    engine::ObjectRef customer_child;
    engine::ObjectRef customer_parent;
    float bar_value = 0;              // fill of the running bar
    bool stop_bar_bool = false;       // asks the running bar to stop
    bool reception_bar_bool = false;  // the same, raised by the tap at the desk
    bool paid_money = false;
    bool without_entry_exit = false;  // left from the reception area, out by the entrance

    // Not a field: what the bar's look was found to be made of (see BarParts).
    mutable BarParts m_bar_parts;
};

// The fields and operations both holders have, for their tables; each holder adds its own.
template <class H>
void declare_visit_holder(engine::TypeBuilder<H>& t) {
    t.field("total_money_given", &H::total_money_given)
        .field("CustomerBar", &H::CustomerBar)
        .field("fillbar", &H::fillbar)
        .field("customer_category", &H::customer_category)
        .field("waypoints", &H::waypoints)
        .field("wait_time", &H::wait_time)
        .field("end_customer", &H::end_customer)
        .field("happy_smile", &H::happy_smile)
        .field("normal_smile", &H::normal_smile)
        .field("sad_smile", &H::sad_smile)
        .field("happy_bar", &H::happy_bar)
        .field("normal_bar", &H::normal_bar)
        .field("sad_bar", &H::sad_bar)
        .field("cust_manage_obj", &H::cust_manage_obj)
        .field("waymove_obj", &H::waymove_obj)
        .field("ps_obj", &H::ps_obj)
        .field("this_customer", &H::this_customer)
        .field("img_go", &H::img_go)
        .field("uiob", &H::uiob)
        .field("exit_customer", &H::exit_customer)
        .field("move_to_reception", &H::move_to_reception)
        .field("move_to_room", &H::move_to_room)
        .field("rooms_desti_parent", &H::rooms_desti_parent)
        .field("customer_pay_wait", &H::customer_pay_wait)
        .field("customer_move_up_down", &H::customer_move_up_down)
        .field("onsofa_request", &H::onsofa_request)
        .field("save_room_index", &H::save_room_index)
        .field("move_tosofa", &H::move_tosofa)
        .field("customer_child", &H::customer_child)
        .field("customer_parent", &H::customer_parent)
        .field("bar_value", &H::bar_value)
        .field("stop_bar_bool", &H::stop_bar_bool)
        .field("reception_bar_bool", &H::reception_bar_bool)
        .field("paid_money", &H::paid_money)
        .field("without_entry_exit", &H::without_entry_exit);
    t.method("moving", &H::moving)
        .method("move_cust_to_room", &H::move_cust_to_room)
        .method("add_wait_on_reception", &H::add_wait_on_reception)
        .method("add_bar_to_customer", &H::add_bar_to_customer)
        .method("exit_counter", &H::exit_counter)
        .method("reset_requestPos", &H::reset_requestPos)
        .method("reset_customer_queue_onreception", &H::reset_customer_queue_onreception)
        .method("cust_next_request", &H::cust_next_request)
        .method("remove_food_item_gen_next", &H::remove_food_item_gen_next)
        .method("send_childback_room", &H::send_childback_room);
    t.method("PayBill", &H::PayBill)
        .method("player_collect_money", &H::player_collect_money)
        .method("chk_for_extra_bonus", &H::chk_for_extra_bonus)
        .method("chkBonus", &H::chkBonus)
        .method("exit_customer_here", &H::exit_customer_here)
        .method("Exit_Customer", &H::Exit_Customer)
        .routine("pay_add_bar_wait", &H::pay_add_bar_wait);
    t.routine("gen_child_customer", &H::gen_child_customer).routine("enable_child2", &H::enable_child2);
}

// The road from the entrance to the reception desk.
constexpr std::array<std::string_view, 3> ENTRANCE_ROUTE = {"way 0_1", "way 00_1", "way 0"};

// Patience-bar bands: below LOW the happy face, below HIGH the normal one, else the sad one.
constexpr float BAR_BAND_LOW = 0.35f;
constexpr float BAR_BAND_HIGH = 0.65f;
// The bar's coloured band, a child of the bar.
inline const std::string BAR_FRONT = "FrontBar";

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
    BarParts& parts = h.m_bar_parts;
    const uint64_t version = bar->world().structure_version();
    if (parts.bar_id != bar->id() || parts.version != version) {
        engine::Object* front = bar->find_child(BAR_FRONT);
        parts = {bar->id(), version, bar->child(0), bar->get_component<engine::Sprite>(),
                 front ? front->get_component<engine::Sprite>() : nullptr};
    }
    if (parts.fill) parts.fill->set_local_scale({1, v, 1});
    const bool low = v < BAR_BAND_LOW;
    const bool medium = !low && v < BAR_BAND_HIGH;
    // Each frame of the wait: a picture is set only when its band changes.
    auto show = [](engine::Sprite* sprite, const std::string& picture) {
        if (sprite && sprite->picture() != picture) sprite->set_picture(picture);
    };
    show(parts.face, low ? h.happy_smile : medium ? h.normal_smile : h.sad_smile);
    show(parts.band, low ? h.happy_bar : medium ? h.normal_bar : h.sad_bar);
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
