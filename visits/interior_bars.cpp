/*
 * Puts a patience bar on a second-hospital patient inside its room and counts down the
 * intensive-care one. Both entry points raise the waiting voice, enter the patient in the
 * manager's alert list, show the bar's sprites only if the interior is open, and then start a
 * routine on the visit holder. The request bar is a fresh copy of a template kept in `fillbar`,
 * while the intensive-care bar belongs to the room and is only borrowed through `fillbar_ICU`. The
 * countdown shares `bar_value` and two stop flags with the holder, and an expired stay leads on to
 * the holder's pay routine.
 */
#include "visits/interior_bars.h"

#include <cmath>
#include <optional>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/tutorial_flags.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/holder_parts.h"
#include "visits/patient_routes.h"

namespace game {

namespace {

using namespace holder_parts;

// These are offsets in the patient's own space, picked by `destination_pos` in
// add_2Dbar_to_customer. Their y is replaced when the patient is shown seated or lying.
constexpr engine::Vec3 LEFT_CHAIR_BAR{-0.42f, 5.32f, 0};
constexpr engine::Vec3 BED_BAR{-0.35f, 5.32f, 0};
constexpr engine::Vec3 RIGHT_CHAIR_BAR{2.46f, 4.97f, 0};
constexpr engine::Vec3 OTHER_BAR{0.35f, 2.32f, 0};
constexpr engine::Vec3 SOFA2_BAR{-1.02f, 2.8f, 0};
constexpr const char* ICU_TUTORIAL_STEP = "tut_16";
// A patient seated on a chair or lying in bed has its bar just above that picture: the bar's
// own half height and a little room, in the patient's units.
constexpr float BAR_ABOVE_SEATED = 0.6f;

// The picture a patient at interior place `at` is shown seated or lying in, while shown.
engine::Object* seated_picture(Hospital2_wayHolder& h, int at) {
    // Other places have no such picture and give null, so the bar keeps its height from the table.
    const char* path = at == 30 ? "2D/Bedchar2D" : at == 10 || at == 20 ? "2D/Sitting2D" : nullptr;
    engine::Object* picture = path ? h.object().find_child(path) : nullptr;
    return picture && picture->active_self() ? picture : nullptr;
}

// The bar's height in the patient's units, just over the top of its seated picture.
std::optional<float> height_over(const Hospital2_wayHolder& h, const engine::Object& picture) {
    // Without a sprite, or with a scale of 0 that would be divided by below, there is no height
    // and the caller keeps the table's.
    const auto* s = picture.get_component<engine::Sprite>();
    const float scale = std::abs(h.object().world_scale().y);
    if (!s || scale == 0) return std::nullopt;
    // The top is a world height, so it is turned into the patient's units: a picture at y 3, 2
    // high at scale 1, tops at 4; for a patient at y 1 with scale 0.5 the bar goes to (4 - 1) /
    // 0.5 + 0.6 = 6.6.
    const float top = picture.position().y + s->size().y * std::abs(picture.world_scale().y) / 2;
    return (top - h.object().position().y) / scale + BAR_ABOVE_SEATED;
}

std::string room_suffix(const Hospital2_wayHolder& h) {
    const Hospital2_customer* r = record_of(h);
    return PatientRoutes::room_suffix(r ? r->alloted_room_name : std::string{});
}

// Room N's interior is the one the player now looks at.
bool interior_open(const Hospital2_wayHolder& h) {
    // A missing interior counts as closed.
    engine::Object* interiors = h.room_interior.get();
    engine::Object* inside = interiors ? interiors->find_child("room_interior_" + room_suffix(h) + "/room_inside") : nullptr;
    return inside && inside->active_self();
}

// Only the sprite is switched, so a hidden bar stays an active object and its routine can go on
// scaling it.
void show_renderer(engine::Object* o, bool on) {
    if (auto* s = o ? o->get_component<engine::Sprite>() : nullptr) s->set_enabled(on);
}

bool frozen(engine::World& w) {
    return TutorialFlags::holds_bars(w.prefs());
}

// May be called twice: the first call clears `fillbar_ICU`, so the second returns at once. The bar
// is the room's own, so its parent is switched off and nothing is destroyed.
void end_icu_bar(Hospital2_wayHolder& h) {
    engine::Object* bar = h.fillbar_ICU.get();
    if (!bar) return;
    h.check_bar();
    if (engine::Object* icu = bar->parent()) icu->set_active(false);
    h.fillbar_ICU = {};
}

}  // namespace

void InteriorBars::add_2Dbar_to_customer(Hospital2_wayHolder& h) {
    h.raise_waiting_voice();
    engine::Object* bar_template = h.CustomerBar2D.get();
    if (!bar_template) {
        engine::log("visit holder: " + h.object().name() + " has no interior bar template");
        return;
    }
    // The bar becomes a child of the patient and moves with it, which is why its place is a local
    // position.
    engine::Object* bar = h.world().instantiate(*bar_template, &h.object());
    bar->set_name(Hospital2_wayHolder::INTERIOR_BAR_NAME);
    bar->set_local_scale({1, 1, 1});
    bar->set_active(true);
    h.fillbar = bar->ref();
    if (Hospital2_customer_manager* cm = h.cust_manage_obj.get()) {
        cm->alert_inner_cust.push_back(h.object().ref());
        cm->Alert_Hander(1);
    }
    const Hospital2_customer* r = record_of(h);
    const int at = r ? r->destination_pos : 0;
    engine::Vec3 place = at == 3 || at == 20 ? LEFT_CHAIR_BAR : at == 10 ? BED_BAR : at == 30 ? RIGHT_CHAIR_BAR : OTHER_BAR;
    // On the way to a sofa the patient's name decides the place; if it matches neither sofa
    // request, the place from the table stays.
    if (const Hospital2_player* ps = h.ps_obj.get(); ps && h.move_tosofa) {
        if (ps->sofa1_request_customer == h.object().name()) place = OTHER_BAR;
        else if (ps->sofa2_request_customer == h.object().name()) place = SOFA2_BAR;
    }
    // The table's heights are those of a standing figure; a seated one is lower.
    if (engine::Object* picture = seated_picture(h, at); picture && !h.move_tosofa)
        if (std::optional<float> y = height_over(h, *picture)) place.y = *y;
    bar->set_local_position(place);
    const bool seen = interior_open(h);
    show_renderer(bar, seen);
    show_renderer(bar->find_child("FrontBar"), seen);
    if (seen) h.check_pop_up();
    h.start_routine(h.BarProgress(h.wait_time));
}

void InteriorBars::add_2Dbar_to_ICU(Hospital2_wayHolder& h) {
    h.raise_waiting_voice();
    engine::Object* interiors = h.room_interior.get();
    engine::Object* bar = interiors ? interiors->find_child("room_interior_" + room_suffix(h) + "/ICU_Enter/bar_base") : nullptr;
    if (!bar) return;
    h.fillbar_ICU = bar->ref();
    if (Hospital2_customer_manager* cm = h.cust_manage_obj.get()) {
        cm->alert_inner_cust.push_back(h.object().ref());
        cm->Alert_Hander(1);
    }
    const bool seen = interior_open(h);
    show_renderer(bar, seen);
    show_renderer(bar->child(0), seen);
    // The routine gets the bar through `fillbar_ICU`, so that must be set before this line.
    h.start_routine(BarProgress_ICU(h, h.wait_time));
    engine::World& w = h.world();
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        w.time().time_scale = 0;
        // The step is hidden until now, so it is looked up under its shown parent.
        if (engine::Object* tutorial = w.find("tutorial"))
            if (engine::Object* step = tutorial->find_child(ICU_TUTORIAL_STEP)) step->set_active(true);
    }
}

engine::Routine InteriorBars::BarProgress_ICU(Hospital2_wayHolder& h, float time) {
    float v = 1;
    while (true) {
        // With a time of 20 and a frame of 0.02 the bar loses 0.001 a frame. A time of 0 or less
        // empties it at once instead of dividing by it, and a tutorial hold leaves the value as it
        // is.
        if (!frozen(h.world())) v = time > 0 ? v - static_cast<float>(h.world().time().smooth_delta) / time : 0.0f;
        h.bar_value = v;
        if (engine::Object* bar = h.fillbar_ICU.get())
            if (engine::Object* fill = bar->child(0)) fill->set_local_scale({v, 1, 1});
        // Each flag is lowered as it is read, or it would also end the next bar. Leaving this way
        // skips the pay stage.
        if (h.stop_bar_bool) {
            h.stop_bar_bool = false;
            break;
        }
        if (h.reception_bar_bool) {
            h.reception_bar_bool = false;
            break;
        }
        co_await engine::next_frame();
        if (v > 0) continue;
        // The stay is over: with coins the patient stops asking and goes to pay.
        if (h.fillbar_ICU) {
            // This clears `fillbar_ICU`, so the call after the loop then finds nothing to do.
            end_icu_bar(h);
            if (h.total_money_given > 0 && !h.customer_pay_wait) {
                h.bar_value = 0;
                if (Hospital2_customer* r = record_of(h)) drop_front_request(*r);
                show(h.object(), "resuest_bar", false);
                stop_walking(h);
            }
            // Started with or without coins; only the dropping of the request above depends on
            // them.
            h.start_routine("pay_add_bar_wait");
        }
        break;
    }
    end_icu_bar(h);
}

}  // namespace game
