/*
 * Takes a first-hospital patient from its bill or its lost patience to the way out, working on the
 * visit holder passed in. Collection runs through player_collect_money, which adds the bonuses,
 * books the coins and ends in Exit_Customer. A bar that runs out comes to bar_ran_out, which
 * chooses by the holder's flags between the desk, sofa, pay and unpaid cases. exit_customer_here
 * lays the unpaid routes and leaves the bookkeeping to Exit_Customer, except for a desk loss and
 * the X-ray patient. Exit_Customer reads paid_money to tell a cure from a loss, so that flag must
 * be set first.
 */
#include "visits/hospital_patient_payment.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "visits/holder_parts.h"
#include "visits/hospital_request_cycle.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"
#include "visits/patient_payment.h"
#include "visits/patient_routes.h"
#include "visits/visit_holder_shared.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;
using holder_parts::pop_front;

constexpr std::array<std::string_view, 2> DESK_LOSS_ROUTE = {"way 0", "way 0_3"};
constexpr std::array<std::string_view, 2> EXIT_ROUTE = {"way Exit 0", "way Exit 1"};
// Ends at "way Exit", the pay point, and not at "way Exit 0" and "way Exit 1" like the ways out.
constexpr std::array<std::string_view, 3> XRAY_PAY_ROUTE = {"way 19", "way 1_1", "way Exit"};
constexpr std::array<std::string_view, 4> WHEELCHAIR_ROOM_EXIT_ROUTE = {"way 0_2", "way 1_1", "way Exit 0", "way Exit 1"};
// Only the tail of the route: the room's point and its wing walked backwards are appended before
// it.
constexpr std::array<std::string_view, 3> ROOM_EXIT_ROUTE_END = {"way 1_1", "way Exit 0", "way Exit 1"};
constexpr std::array<std::string_view, 3> FLOOR_BONUS_KEYS = {"Hospitalcarpet_upgrade", "Hospitalentry_floor_upgrade",
                                                              "Hospitalsofa_upgrade"};
constexpr const char* CART_PANEL_TYPE = "Hospital_cart_slider";
constexpr const char* DEFAULT_LAYER = "Default";

using Manager = Hospital_customer_manager;

using visit_holder_shared::drop;

bool is_xray(const Hospital_wayHolder& h) { return h.room_name() == Hospital_wayHolder::XRAY_ROOM; }

// Raises the level's count and the saved one together, so it must run once for each lost patient.
void count_loss(Hospital_wayHolder& h) {
    Manager::customer_lost += 1;
    engine::SettingsStore& prefs = h.world().prefs();
    prefs.set_int(HospitalPatientPayment::LOST_KEY, prefs.get_int(HospitalPatientPayment::LOST_KEY) + 1);
}

void ask_for_next_patient(Hospital_wayHolder& h) {
    if (Manager* cm = h.cust_manage_obj.get()) cm->isGenerateCustomer.push_back(true);
}

// Every leaving patient runs this once: the screen lowers the level's count and ends the level
// when this was the last one.
void patient_gone(Hospital_wayHolder& h) {
    if (!Links::call(h.uiob.get(), Links::UI_MANAGER_TYPE, "patient_left"))
        engine::log("visit holder: no in-level screen to count " + h.object().name() + " out");
}

// A patient leaving with its room's luggage still asked for gives it back from the cart.
void return_luggage(Hospital_wayHolder& h) {
    // Only the front request is looked at. bring_luggage puts the piece at the end of the list, so
    // it comes to the front once the requests before it are gone.
    const Hospital_customer* r = h.record();
    if (!r || r->food_req_list.empty() || !r->food_req_list.front().starts_with(HospitalPatientPayment::LUGGAGE_PREFIX))
        return;
    Links::call(h.world().find(HospitalPatientPayment::CART_PANEL), CART_PANEL_TYPE, "reset_lagguage_ingame",
                PatientRoutes::room_number(r->alloted_room_name));
}

void hide_eye(engine::Object& o) { visit_holder_shared::hide_eye(o, Hospital_wayHolder::EYE); }

void new_route_from(Hospital_wayHolder& h, auto names) {
    h.new_route();
    PatientRoutes::append(h.world(), *h.waypoints, names);
}

// The head of the pay queue (and its companion) leaves it; the others move up.
void leave_pay_queue(Hospital_wayHolder& h) {
    // The front entry is taken without comparing it with h, so the patient that has just paid must
    // be the one at the front.
    Manager* cm = h.cust_manage_obj.get();
    if (!cm || cm->customer_onExitreception.empty()) return;
    const engine::ObjectRef head = cm->customer_onExitreception.front();
    drop(cm->customer_onExitreception_Queue, head);
    if (const Hospital_wayHolder* hh = Hospital_wayHolder::of(head.get()); hh && hh->companion())
        drop(cm->customer_onExitreception_Queue, hh->customer_child);
    cm->customer_onExitreception.erase(cm->customer_onExitreception.begin());
    // An update still under way is stopped first, so that only the new one works on the shortened
    // queue.
    cm->stop_routine("queue_update");
    cm->start_routine("queue_update");
}

// Goes down through all descendants; an object without a sprite is passed over, but its children
// are still visited.
void set_layer_below(engine::Object* o, const std::string& layer) {
    if (!o) return;
    if (auto* s = o->get_component<engine::Sprite>()) s->set_sorting_layer(layer);
    for (const auto& c : o->children()) set_layer_below(c.get(), layer);
}

}  // namespace

void HospitalPatientPayment::stand_up(Hospital_wayHolder& h) {
    engine::Object& o = h.object();
    if (engine::Object* img = h.img_go.get()) {
        img->set_active(true);
        if (auto* s = img->get_component<engine::Sprite>()) {
            s->set_enabled(true);
            s->set_sorting_layer(DEFAULT_LAYER);
        }
    }
    if (engine::Object* sitting = o.find_child(Hospital_wayHolder::SITTING)) sitting->set_active(false);
    set_layer_below(o.find_child(Hospital_wayHolder::SITTING_PARTS), DEFAULT_LAYER);
}

void HospitalPatientPayment::PayBill(Hospital_wayHolder& h) {
    // Asked by name, as a bar is never started by name this stops nothing.
    h.stop_routine("BarProgress");
    // From here on bar_ran_out no longer sends the patient off to pay: a bar that ends now takes
    // it out unpaid.
    h.customer_pay_wait = true;
    h.hide_bubble();
    h.reset_requestPos();
}

// Started by name, from bar_ran_out and from the request cycle, once the patient owes money and is
// to go and pay.
engine::Routine HospitalPatientPayment::pay_add_bar_wait(Hospital_wayHolder& h) {
    co_await engine::wait(PAY_PAUSE);
    h.exit_counter();
}

// Room and vip bonuses go into total_money_given before the coins are booked, so the player
// receives them. A vip owing 20 in room16 pays 29 plus whatever room_bonus gives for the room's
// upgrade_value.
void HospitalPatientPayment::player_collect_money(Hospital_wayHolder& h) {
    engine::World& w = h.world();
    h.stop_routine("BarProgress");
    const std::string room_name = h.room_name();
    if (engine::Object* room = room_name.empty() ? nullptr : w.find(room_name))
        h.total_money_given += PatientPayment::room_bonus(Links::room_int(*room, "upgrade_value"));
    h.put_bar_away();
    if (!room_name.empty()) {
        if (h.customer_category == Hospital_wayHolder::VIP && room_name == VIP_ROOM) {
            Manager::bonus_amount += VIP_ROOM_BONUS;
            h.total_money_given += VIP_ROOM_BONUS;
        }
        if (!h.move_to_reception) chk_for_extra_bonus(h);
    }
    // Must follow the additions above, as it books the total as it stands now.
    Links::add_level_coins(h.player(), h.total_money_given);
    Manager::customer_served += 1;
    w.prefs().set_int(CURED_KEY, w.prefs().get_int(CURED_KEY) + 1);
    // Set before Exit_Customer, which would otherwise count this patient as lost and lay no exit
    // route.
    h.paid_money = true;
    if (!room_name.empty()) Links::call(h.uiob.get(), Links::UI_MANAGER_TYPE, "counter_amount_anim", h.total_money_given);
    leave_pay_queue(h);
    Exit_Customer(h);
}

void HospitalPatientPayment::chk_for_extra_bonus(Hospital_wayHolder& h) {
    for (std::string_view key : FLOOR_BONUS_KEYS) chkBonus(h, std::string(key));
}

// Adds to the level's bonus_amount only. total_money_given stays as it is, so floor bonuses are
// not in the coins booked for this patient.
void HospitalPatientPayment::chkBonus(Hospital_wayHolder& h, const std::string& required_key) {
    Manager::bonus_amount += PatientPayment::floor_bonus(h.world().prefs().get_int(required_key));
}

// The order of the tests matters: the X-ray and desk cases come before the check for a bar, so
// they run even without one. Of the rest, a companion goes back to the room, a patient on its sofa
// moves on to its next request, one that owes money goes to pay, and one that owes nothing leaves.
void HospitalPatientPayment::bar_ran_out(Hospital_wayHolder& h) {
    engine::World& w = h.world();
    if (is_xray(h)) {
        h.put_bar_away();
        exit_customer_here(h);
        return;
    }
    // The bar goes at the end of this frame.
    const bool had_bar = h.fillbar.get() != nullptr;
    h.put_bar_away();
    if (h.move_to_reception) {
        const std::string me = h.object().name();
        if (Manager* cm = h.cust_manage_obj.get()) {
            // The patient gives up its place before the next one is called, so the call finds the
            // reception lists without it.
            visit_holder_shared::leave_reception(*cm, me);
            call_next_to_desk(h);
        }
        // Must be set before exit_customer_here, which reads it for both the tag and the route.
        // That path skips Exit_Customer, so the loss and the patient's leaving are counted here
        // instead.
        h.without_entry_exit = true;
        if (!h.paid_money) {
            count_loss(h);
            visit_holder_shared::report_lost_patient(w);
        }
        patient_gone(h);
        exit_customer_here(h);
        return;
    }
    // Without a bar there was no wait to lose, and the patient stays as it is.
    if (!had_bar) return;
    // Tested before move_tosofa, because a companion sent to the sofa has that flag set too.
    if (h.customer_parent) {
        h.send_childback_room();
        return;
    }
    if (h.move_tosofa) {
        h.remove_food_item_gen_next();
        return;
    }
    // A patient owing 12 that is not yet waiting at the pay point goes there; one owing 0, or
    // already waiting there, leaves unpaid below.
    if (h.total_money_given > 0 && !h.customer_pay_wait) {
        // It gives up the request it waited for and goes to pay what it owes.
        h.bar_value = 0;
        if (Hospital_customer* r = h.record()) holder_parts::drop_front_request(*r);
        h.hide_bubble();
        Links::stop_walking(h.object());
        h.start_routine("pay_add_bar_wait");
        return;
    }
    exit_customer_here(h);
}

void HospitalPatientPayment::call_next_to_desk(Hospital_wayHolder& h) {
    if (Manager* cm = h.cust_manage_obj.get())
        visit_holder_shared::call_next_to_desk<Hospital_customer>(h.world(), *cm, Links::ROOM_TYPE, Links::WALKER_TYPE);
}

void HospitalPatientPayment::exit_customer_here(Hospital_wayHolder& h) {
    engine::World& w = h.world();
    engine::Object& o = h.object();
    const std::string room = h.room_name();
    // The X-ray patient walks to the pay point, still to pay: it counts among the patients
    // inside (a level that runs out of time waits for it) until it pays and leaves.
    if (room != Hospital_wayHolder::XRAY_ROOM || h.without_entry_exit) o.set_tag(LEFT_TAG);
    return_luggage(h);
    if (!room.empty()) h.free_room(false);
    h.hide_bubble();
    if (h.without_entry_exit) {
        new_route_from(h, DESK_LOSS_ROUTE);
    } else if (room == Hospital_wayHolder::XRAY_ROOM) {
        // Exit_Customer is not called here: with paid_money still false it would count a loss,
        // though the patient is only on its way to pay.
        new_route_from(h, XRAY_PAY_ROUTE);
        stand_up(h);
        if (Hospital_wayHolder* c = h.companion()) stand_up(*c);
        h.LeaveRoom();
    } else if (room == Hospital_wayHolder::WHEELCHAIR_ROOM) {
        // The route is laid before Exit_Customer, which adds none for an unpaid patient but starts
        // it walking.
        new_route_from(h, WHEELCHAIR_ROOM_EXIT_ROUTE);
        Exit_Customer(h);
        stand_up(h);
    } else {
        const std::string suffix = h.room_suffix();
        const int door = h.find_wing(suffix);
        new_route_from(h, PatientRoutes::room_point(suffix));
        h.append_wing_backwards(door);
        PatientRoutes::append(w, *h.waypoints, ROOM_EXIT_ROUTE_END);
        Exit_Customer(h);
    }
    if (h.customer_child) h.start_routine("enable_child2");
    h.exit_customer = true;
    // A patient lost at the desk never reaches Exit_Customer, so its replacement is asked for
    // here.
    if (h.move_to_reception) ask_for_next_patient(h);
    hide_eye(o);
    h.moving();
}

// For a patient that has not paid, the caller must have laid the route already; one that has paid
// gets EXIT_ROUTE here.
void HospitalPatientPayment::Exit_Customer(Hospital_wayHolder& h) {
    engine::World& w = h.world();
    engine::Object& o = h.object();
    o.set_tag(LEFT_TAG);
    return_luggage(h);
    h.hide_bubble();
    if (h.paid_money) {
        new_route_from(h, EXIT_ROUTE);
    } else {
        count_loss(h);
        if (w.prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1) == 1) ask_for_next_patient(h);
    }
    // Comes after the loss is counted, since this call can end the level and the totals must then
    // include this patient.
    patient_gone(h);
    if (h.customer_child) h.start_routine("enable_child");
    hide_eye(o);
    h.moving();
}

}  // namespace game
