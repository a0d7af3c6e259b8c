/*
 * Runs a patient's requests one after another on its visit holder, from the bubble and patience
 * bar to payment. A served request enters at remove_food_item_gen_next, directly or through
 * MiniGame_Finish; it settles the coins, drops the request and starts wait_for_doctor_activity.
 * That routine starts wait_to_gen_next_request while requests remain, or else the paying routine
 * unless a sofa trip is under way. The next request then opens through move_next_counter or sends
 * the companion to a sofa. The patient record carries the request lists between these steps.
 */
#include "visits/request_cycle.h"

#include <algorithm>
#include <cmath>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/patient_record.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/holder_parts.h"

namespace game {

namespace {

using namespace holder_parts;

constexpr const char* FLOOR_BUBBLE = "resuest_bar";
constexpr const char* FLOOR_ITEM = "resuest_bar/request_item";
constexpr const char* INTERIOR_BUBBLE = "2D/resuest2D_bar";
constexpr const char* INTERIOR_BG = "2D/resuest2D_bar/request_bg";
constexpr const char* INTERIOR_ITEM = "2D/resuest2D_bar/request_bg/request_item";
constexpr engine::Vec3 FLOOR_BUBBLE_POSITION{-0.2697187f, 2.3f, 0};
constexpr engine::Vec3 LEFT_BUBBLE_POSITION{-0.86f, 3.62f, 0};
constexpr engine::Vec3 RIGHT_BUBBLE_POSITION{2.26f, 3.38f, 0};
constexpr float BUBBLE_BG_SCALE = 0.7f;
// Items of a counter below this number are a companion's food or drink, served on a sofa.
constexpr int FIRST_TREATMENT_COUNTER = 6;
// The room-specific spot pictures start at this index of `total_food_items`.
constexpr int ROOM_SPOT_PICTURES_FROM = 24;
constexpr int TIP_MEDIUM = 2;
constexpr int TIP_HIGH = 1;
constexpr const char* PRICE_QUERY_SUFFIX = "_fn";
// Counted from 0, so get_counter_details must hold at least four numbers before the price can be
// read.
constexpr std::size_t PRICE_INDEX = 3;

// A missing child, or one without a Sprite, is passed over silently, so a wrong path shows only as
// an unchanged picture.
void set_picture(engine::Object& o, const std::string& path, const std::string& picture) {
    engine::Object* c = o.find_child(path);
    if (auto* s = c ? c->get_component<engine::Sprite>() : nullptr) s->set_picture(picture);
}

// Gives the first match when a number occurs twice and -1 when it is absent; entry turns that -1
// into an empty text, so the two can be chained.
int index_of(const std::vector<int>& items, int v) {
    auto at = std::find(items.begin(), items.end(), v);
    return at == items.end() ? -1 : static_cast<int>(at - items.begin());
}

std::string entry(const std::vector<std::string>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : std::string{};
}


// The first level's tutorial points at what to tap next; the steps live under "tutorial", the
// taps of the first room's interior under "room_interior/room_interior_11".
constexpr const char* TUTORIAL_ROOM = "room_interior/room_interior_11/room_inside/";

void switch_collider(engine::World& w, const std::string& path, bool on) {
    engine::Object* o = w.find_any(path);
    if (auto* c = o ? o->get_component<engine::Collider>() : nullptr) c->set_enabled(on);
}

void show_step(engine::World& w, const std::string& step) {
    if (engine::Object* tutorial = w.find("tutorial"))
        if (engine::Object* o = tutorial->find_child(step)) o->set_active(true);
}

// Does nothing outside the first level's tutorial. On the floor it acts only at tuto_count 2,
// opening Food5 for taps and stopping the clock. In an interior, is_tuto_cust picks the step: the
// tutorial patient's stops the clock, while the other, also used when there is no record, leaves
// it running.
void tutorial_on_request(Hospital2_wayHolder& h, bool interior) {
    engine::World& w = h.world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    const Hospital2_customer* r = record_of(h);
    const Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (!interior) {
        if (cm && cm->tuto_count == 2) {
            show_step(w, "tut_22");
            if (engine::Object* counters = w.find("floor_Counters"))
                if (engine::Object* food = counters->find_child("Food5"))
                    if (auto* c = food->get_component<engine::Collider>()) c->set_enabled(true);
            w.time().time_scale = 0;
        }
        return;
    }
    if (r && r->is_tuto_cust) {
        show_step(w, "tut_8");
        w.time().time_scale = 0;
        switch_collider(w, std::string(TUTORIAL_ROOM) + "1", false);
    } else {
        show_step(w, "tut_9_1");
        switch_collider(w, std::string(TUTORIAL_ROOM) + "upgrade_1/11", true);
    }
    for (const char* spot : {"10", "20", "30"}) switch_collider(w, TUTORIAL_ROOM + std::string(spot), false);
}

// At tuto_count 3 it acts only when item 111 heads the food counters, switching off four spots and
// stopping the clock. At tuto_count 2 it makes room11 tappable and time runs on.
void tutorial_on_next_spot(Hospital2_wayHolder& h) {
    engine::World& w = h.world();
    if (!TutorialFlags::first_level_tutorial(w.prefs())) return;
    const Hospital2_customer* r = record_of(h);
    const Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (!cm) return;
    if (cm->tuto_count == 3 && r && !r->food_counter_list.empty() && r->food_counter_list.front() == 111) {
        show_step(w, "tut_14");
        for (const char* spot : {"40", "10", "20", "30"}) switch_collider(w, TUTORIAL_ROOM + std::string(spot), false);
        w.time().time_scale = 0;
    } else if (cm->tuto_count == 2) {
        if (engine::Object* rooms = w.find("rooms"))
            if (engine::Object* room = rooms->find_child("room11"))
                if (auto* c = room->get_component<engine::Collider>()) c->set_enabled(true);
    }
}

}  // namespace

int RequestCycle::tip_after(int money, float v) {
    if (v >= Hospital2_wayHolder::BAR_BAND_LOW && v < Hospital2_wayHolder::BAR_BAND_HIGH) return money - TIP_MEDIUM;
    if (v > Hospital2_wayHolder::BAR_BAND_HIGH) return money - TIP_HIGH;
    return money;
}

void RequestCycle::cust_next_request1(Hospital2_wayHolder& h) {
    Hospital2_customer* r = record_of(h);
    Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (!r || r->food_req_list.empty()) return;
    // An empty counter list gives -1. An item that total_food_items lacks gives an empty picture,
    // yet the request still opens.
    const int counter = r->food_counter_list.empty() ? -1 : r->food_counter_list.front();
    const std::string picture = cm ? entry(cm->total_food_sprite, index_of(cm->total_food_items, counter)) : "";
    engine::Object& o = h.object();
    r->requesting_item = true;
    if (r->is_interior) {
        // Shortens the list that move_next_counter and set_counter_image read, although the
        // picture shown here comes from the front of food_counter_list.
        pop_front(r->treatment_counter_list);
        set_picture(o, INTERIOR_ITEM, picture);
        show(o, INTERIOR_BUBBLE, true);
        reset_requestPos2D(h);
        SoundHandler::is_order = true;
        h.add_2Dbar_to_customer();
        tutorial_on_request(h, true);
        return;
    }
    set_picture(o, FLOOR_ITEM, picture);
    show(o, FLOOR_BUBBLE, true);
    SoundHandler::is_order = true;
    h.add_bar_to_customer();
    tutorial_on_request(h, false);
}

// Shows the front treatment spot without taking it off the list, so a second call shows the same
// spot again. With no spot left it returns before requesting_item is raised.
void RequestCycle::move_next_counter(Hospital2_wayHolder& h) {
    Hospital2_customer* r = record_of(h);
    if (!r || r->treatment_counter_list.empty()) return;
    r->requesting_item = true;
    SoundHandler::is_order = true;
    engine::Object& o = h.object();
    set_picture(o, INTERIOR_ITEM, set_counter_image(h, r->disease_number()));
    show(o, INTERIOR_BUBBLE, true);
    reset_requestPos2D(h);
    h.add_2Dbar_to_customer();
    tutorial_on_next_spot(h);
}

std::string RequestCycle::set_counter_image(const Hospital2_wayHolder& h, int room_no) {
    const Hospital2_customer* r = record_of(h);
    const Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (!r || !cm || r->treatment_counter_list.empty()) return {};
    const int i = index_of(cm->total_food_items, r->treatment_counter_list.front());
    if (i < 0) return {};
    switch (room_no) {
    // The room lists start at entry 0 for index 24: in room 12, index 26 picks entry 2 of
    // total_food_sprite2. An index below 24 goes negative and yields an empty picture.
    case 12: return entry(cm->total_food_sprite2, i - ROOM_SPOT_PICTURES_FROM);
    case 17: return entry(cm->total_food_sprite3, i - ROOM_SPOT_PICTURES_FROM);
    case 16: return entry(cm->total_food_sprite4, i - ROOM_SPOT_PICTURES_FROM);
    default: return entry(cm->total_food_sprite, i);
    }
}

void RequestCycle::reset_requestPos(Hospital2_wayHolder& h) {
    if (engine::Object* bubble = h.object().find_child(FLOOR_BUBBLE)) bubble->set_local_position(FLOOR_BUBBLE_POSITION);
}

// Places and mirrors the bubble by the patient's destination_pos. At positions other than 3, 10,
// 20 and 30 it keeps the place and scale it had.
void RequestCycle::reset_requestPos2D(Hospital2_wayHolder& h) {
    const Hospital2_customer* r = record_of(h);
    engine::Object& o = h.object();
    engine::Object* bubble = o.find_child(INTERIOR_BUBBLE);
    if (!r || !bubble) return;
    const int at = r->destination_pos;
    float facing = 0;
    if (at == 3 || at == 10 || at == 20) {
        bubble->set_local_position(LEFT_BUBBLE_POSITION);
        facing = -1;
    } else if (at == 30) {
        bubble->set_local_position(RIGHT_BUBBLE_POSITION);
        facing = 1;
    } else {
        return;
    }
    if (engine::Object* item = o.find_child(INTERIOR_ITEM)) {
        engine::Vec3 s = item->local_scale();
        // Taking the absolute value first keeps repeated calls from flipping the item back: x of
        // 0.5 becomes -0.5 on the left however often this runs. A zero x counts as 1, or the item
        // would stay invisibly thin.
        s.x = facing * std::abs(s.x == 0 ? 1.0f : s.x);
        item->set_local_scale(s);
    }
    if (engine::Object* bg = o.find_child(INTERIOR_BG))
        bg->set_local_scale({facing * BUBBLE_BG_SCALE, BUBBLE_BG_SCALE, BUBBLE_BG_SCALE});
}

void RequestCycle::remove_food_item_gen_next(Hospital2_wayHolder& h) {
    engine::Object& o = h.object();
    if (engine::Object* img = h.img_go.get())
        if (auto* s = img->get_component<engine::Sprite>()) s->set_enabled(false);
    if (h.fillbar) h.stop_bar_bool = true;
    show(o, FLOOR_BUBBLE, false);
    show(o, INTERIOR_BUBBLE, false);
    // The fill must be read before the next line clears it, since the coins kept depend on it.
    h.total_money_given = tip_after(h.total_money_given, h.bar_value);
    h.bar_value = 0;
    if (Hospital2_customer* r = record_of(h)) {
        // Dropped before the routine starts, because wait_for_doctor_activity looks at what is
        // left in food_req_list to choose between another request and paying.
        drop_front_request(*r);
    }
    h.start_routine("wait_for_doctor_activity");
}

// Sets the doctor idle once the pause is over, then chooses the next routine. The record is read
// after the wait, so it reflects changes made during those two seconds.
engine::Routine RequestCycle::wait_for_doctor_activity(Hospital2_wayHolder& h) {
    co_await engine::wait(DOCTOR_PAUSE);
    const Hospital2_customer* r = record_of(h);
    if (engine::Object* interiors = h.room_interior.get(); interiors && r) {
        // The disease text selects the room: "11" gives "room_interior_11/room_inside/doctor".
        const std::string path = "room_interior_" + r->cust_disease + "/room_inside/doctor";
        if (engine::Object* doctor = interiors->find_child(path))
            if (engine::Component* d = doctor->get_component("Hospital2_doctor")) d->call("Doctor_Idle");
    }
    stop_walking(h);
    if (r && !r->food_req_list.empty()) h.start_routine("wait_to_gen_next_request");
    else if (!h.move_tosofa) h.start_routine("pay_add_bar_wait");
}

// Comes after the doctor's pause, so a patient in an interior waits 2 + 1.5 = 3.5 seconds between
// hand-over and next request.
engine::Routine RequestCycle::wait_to_gen_next_request(Hospital2_wayHolder& h) {
    const Hospital2_customer* r = record_of(h);
    if (!r || !r->is_interior) {
        co_await engine::wait(FLOOR_NEXT_REQUEST_PAUSE);
        // Brings back the standing picture that remove_food_item_gen_next switched off.
        if (engine::Object* img = h.img_go.get())
            if (auto* s = img->get_component<engine::Sprite>()) s->set_enabled(true);
        co_return;  // the floor's next request is nothing in this hospital
    }
    co_await engine::wait(NEXT_REQUEST_PAUSE);
    // Looked up again because the record may have gone or changed while the routine slept.
    Hospital2_customer* patient = record_of(h);
    if (!patient) co_return;
    engine::Object* companion = h.customer_child.get();
    Hospital2_customer* companion_record = companion ? companion->get_component<Hospital2_customer>() : nullptr;
    // Food and drink are a companion's, served on a sofa. A patient without one could never be
    // served them and would wait in its room for good, so it passes them by unpaid.
    if (!companion_record) {
        // Stops at the first treatment item: counters 2, 4, 11, 3 lose 2 and 4, and the 3 stays
        // behind the 11. The loop relies on drop_front_request shortening food_counter_list.
        while (!patient->food_counter_list.empty() && patient->food_counter_list.front() < FIRST_TREATMENT_COUNTER) {
            engine::log("visit holder: " + h.object().name() + " has no companion to take item " +
                        std::to_string(patient->food_counter_list.front()));
            drop_front_request(*patient);
        }
        // Passing items by may have used up the last request, so the choice to pay is made again
        // here.
        if (patient->food_req_list.empty()) {
            if (!h.move_tosofa) h.start_routine("pay_add_bar_wait");
            co_return;
        }
    }
    if (patient->food_counter_list.empty()) co_return;
    if (patient->food_counter_list.front() >= FIRST_TREATMENT_COUNTER) {
        move_next_counter(h);
        co_return;
    }
    // companion_record is set by now: without a companion the loop above removed the leading items
    // below 6, and the returns before this point took the rest. The companion goes to the sofa at
    // once, or joins customer_waiting_for_sofa when none is free.
    if (h.sofa_free()) {
        companion_record->destination_pos = 0;
        companion_record->is_child_food = true;
        if (engine::Component* visit = h.object().get_component("Hospital2_interior_visit"))
            visit->call("Room_Interior", companion->ref());
    } else if (Hospital2_customer_manager* cm = h.cust_manage_obj.get()) {
        cm->customer_waiting_for_sofa.push_back(companion->ref());
    }
}

// Adds the price of the open request to the bill, then hands it over like any other. The price
// must come first, since the hand-over drops the request whose name the query needs, and tip_after
// then works on the sum.
void RequestCycle::MiniGame_Finish(Hospital2_wayHolder& h) {
    Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (cm) cm->is_minigame = false;
    // The in-level screen adds the bonus to the level's coins; the bill gets the price only.
    if (h.mini_game_bonus > 0)
        if (engine::Object* ui = h.uiob.get())
            if (engine::Component* screen = ui->get_component("Hospital2_UIManager"))
                screen->call("ICU_Bonus_amount_anim", h.mini_game_bonus);
    // Emptied first so that numbers from an earlier query cannot be taken for this request's
    // price.
    h.get_counter_details.clear();
    const Hospital2_customer* r = record_of(h);
    // When the query fails or returns too few numbers, nothing is added, but the hand-over below
    // still runs and the visit goes on.
    if (r && !r->food_req_list.empty() &&
        h.rc_details.call_fn(r->food_req_list.front() + PRICE_QUERY_SUFFIX, h.world().prefs(), h.get_counter_details) &&
        h.get_counter_details.size() > PRICE_INDEX)
        h.total_money_given += h.get_counter_details[PRICE_INDEX];
    remove_food_item_gen_next(h);
}

}  // namespace game
