/*
 * Ends a second-hospital patient's visit: it books the payment and bonuses, settles a wait that is
 * over, and sends the patient out. Control runs on flags of the visit holder: outterblock_method
 * picks a branch by where the patient is waiting, and Exit_Customer reads `paid_money` to tell a
 * cured patient from a lost one, so that flag must be set before it is called. Each way out builds
 * a new route, counts the patient out on the level screen and starts the walk. Totals are kept
 * both in the manager's static counters and in the stored settings.
 */
#include "visits/patient_payment.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/declared_field_access.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "level/tutorial_flags.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/holder_parts.h"
#include "visits/patient_routes.h"
#include "visits/request_cycle.h"
#include "visits/visit_holder_shared.h"
#include "visits/visit_lookups.h"

namespace game {

namespace {

using namespace visit_lookups;
using namespace holder_parts;

constexpr const char* FLOOR_BUBBLE = "resuest_bar";
constexpr const char* EYE = "img/eye";
constexpr const char* LEFT_TAG = "empty";
constexpr std::array<std::string_view, 2> DESK_LOSS_ROUTE = {"way 0", "way 0_3"};
constexpr std::array<std::string_view, 2> EXIT_ROUTE = {"way Exit 0", "way Exit 1"};
constexpr std::array<std::string_view, 3> ROOM_EXIT_ROUTE_END = {"way 1_1", "way Exit 0", "way Exit 1"};
constexpr std::array<std::string_view, 3> FLOOR_BONUS_KEYS = {"Hospital2carpet_upgrade", "Hospital2entry_floor_upgrade",
                                                              "Hospital2sofa_upgrade"};

engine::Component* screen_of(const Hospital2_wayHolder& h) {
    engine::Object* ui = h.uiob.get();
    return ui ? ui->get_component(UI_MANAGER_TYPE) : nullptr;
}

using visit_holder_shared::drop;

// The reference is cleared as well, because other methods test `fillbar` to learn whether a bar is
// running.
void remove_bar(Hospital2_wayHolder& h) {
    if (engine::Object* bar = h.fillbar.get()) h.world().destroy(bar);
    h.fillbar = {};
}

// The patient stops asking: its open requests go, and so does the floor bubble.
void drop_requests(Hospital2_wayHolder& h) {
    h.bar_value = 0;
    if (Hospital2_customer* r = record_of(h)) {
        drop_front_request(*r);
        pop_front(r->treatment_counter_list);
    }
}

// The head of the pay queue (and its companion) leaves it; the others move up.
void leave_pay_queue(Hospital2_wayHolder& h) {
    // Whoever stands at the front is taken out, and `h` only gives access to the manager, so call
    // this when the patient of `h` is that head.
    Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (!cm || cm->customer_onExitreception.empty()) return;
    const engine::ObjectRef head = cm->customer_onExitreception.front();
    drop(cm->customer_onExitreception_Queue, head);
    if (const Hospital2_wayHolder* hh = Hospital2_wayHolder::of(head.get()); hh && hh->customer_child)
        drop(cm->customer_onExitreception_Queue, hh->customer_child);
    cm->customer_onExitreception.erase(cm->customer_onExitreception.begin());
    // Stopped first, so that an update still running does not go on beside the new one.
    cm->stop_routine("queue_update");
    cm->start_routine("queue_update");
}

void count_loss(Hospital2_wayHolder& h) {
    Hospital2_customer_manager::customer_lost += 1;
    engine::SettingsStore& prefs = h.world().prefs();
    prefs.set_int(PatientPayment::LOST_KEY, prefs.get_int(PatientPayment::LOST_KEY) + 1);
}

// Every leaving patient runs this once: the screen lowers the level's count and ends it when
// this was the last one.
void patient_gone(Hospital2_wayHolder& h) {
    if (engine::Component* screen = screen_of(h)) screen->call("patient_left");
    else engine::log("visit holder: no in-level screen to count " + h.object().name() + " out");
}

void hide_eye(Hospital2_wayHolder& h) { visit_holder_shared::hide_eye(h.object(), EYE); }

void new_route_from(Hospital2_wayHolder& h, auto names) {
    // A new list is made instead of emptying the old one, which a companion may still share.
    h.waypoints = std::make_shared<Route>();
    PatientRoutes::append(h.world(), *h.waypoints, names);
}

}  // namespace

int PatientPayment::room_bonus(int upgrade_value) {
    switch (upgrade_value) {
    case 1: return 20;
    case 2: return 40;
    case 3: return 60;
    default: return 0;
    }
}

// Level 1 earns nothing yet.
int PatientPayment::floor_bonus(int level) { return level == 3 ? 10 : level == 2 ? 5 : 0; }

// Once `customer_pay_wait` is set, a bar that runs out no longer stops the patient's walk to send
// it to pay.
void PatientPayment::PayBill(Hospital2_wayHolder& h) {
    // A cash-desk bar started in this very frame by the pay queue stays.
    h.customer_pay_wait = true;
    show(h.object(), FLOOR_BUBBLE, false);
    RequestCycle::reset_requestPos(h);
}

engine::Routine PatientPayment::pay_add_bar_wait(Hospital2_wayHolder& h) {
    co_await engine::wait(PAY_PAUSE);
    // Looked up after the pause, so a record that went away in the meantime just ends the routine.
    Hospital2_customer* r = record_of(h);
    if (!r) co_return;
    r->destination_pos = 0;
    if (engine::Component* visit = h.object().get_component("Hospital2_interior_visit"))
        visit->call("Room_Interior", h.object().ref());
}

// The bill must be complete before it is added to the player's money: 50 coins in a room of
// upgrade 2 become 50 + 40 = 90. A room that is not found, or a level that is not a whole number,
// adds nothing.
void PatientPayment::player_collect_money(Hospital2_wayHolder& h) {
    engine::World& w = h.world();
    const Hospital2_customer* r = record_of(h);
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    if (engine::Object* room = room_name.empty() ? nullptr : w.find(room_name)) {
        const auto level = DeclaredFieldAccess::get(*room, ROOM_TYPE, "upgrade_value");
        if (level && level->is_number_integer()) h.total_money_given += room_bonus(level->get<int>());
    }
    // Raised only while a bar is there to take it, since a flag left standing would stop a later
    // bar at its start.
    if (h.fillbar) h.stop_bar_bool = true;
    if (!room_name.empty() && h.customer_category == "vip" && room_name == VIP_ROOM) {
        Hospital2_customer_manager::bonus_amount += VIP_ROOM_BONUS;
        h.total_money_given += VIP_ROOM_BONUS;
    }
    if (Hospital2_player* ps = h.ps_obj.get()) ps->player_collect_money += h.total_money_given;
    if (!room_name.empty()) {
        // These bonuses go to `bonus_amount` alone, whereas the VIP bonus above is also part of
        // the bill.
        if (!h.move_to_reception) chk_for_extra_bonus(h);
        if (engine::Component* screen = screen_of(h)) screen->call("counter_amount_anim", h.total_money_given);
    }
    Hospital2_customer_manager::customer_served += 1;
    w.prefs().set_int(CURED_KEY, w.prefs().get_int(CURED_KEY) + 1);
    // Must come before Exit_Customer, which would otherwise count the patient as lost.
    h.paid_money = true;
    leave_pay_queue(h);
    Exit_Customer(h);
}

void PatientPayment::chk_for_extra_bonus(Hospital2_wayHolder& h) {
    for (std::string_view key : FLOOR_BONUS_KEYS) chkBonus(h, std::string(key));
}

// Levels 3, 2 and 1 for the three keys add 10 + 5 + 0 = 15.
void PatientPayment::chkBonus(Hospital2_wayHolder& h, const std::string& required_key) {
    Hospital2_customer_manager::bonus_amount += floor_bonus(h.world().prefs().get_int(required_key));
}

// The first flag that matches decides, so the order of the tests matters: reception, cash desk,
// companion, sofa, a patient already leaving, and last a patient in its room.
void PatientPayment::outterblock_method(Hospital2_wayHolder& h) {
    engine::World& w = h.world();
    Hospital2_customer_manager* cm = h.cust_manage_obj.get();
    if (h.move_to_reception) {
        h.check_bar();
        remove_bar(h);
        h.move_to_reception = false;
        const std::string me = h.object().name();
        if (cm) {
            // The patient leaves the queue first, so that the next one is called from a queue
            // without it.
            visit_holder_shared::leave_reception(*cm, me);
            call_next_to_desk(h);
        }
        // Makes exit_customer_here take the desk route and skip Exit_Customer, which is why the
        // loss and the departure are counted here.
        h.without_entry_exit = true;
        if (!h.paid_money) {
            count_loss(h);
            visit_holder_shared::report_lost_patient(w);
        }
        patient_gone(h);
        exit_customer_here(h);
        return;
    }
    // The stages below all need a running bar; without one there is no wait to end.
    if (!h.fillbar) return;
    if (h.cash_request) {
        h.check_bar();
        remove_bar(h);
        // `cash_request` is still set here; Exit_Customer needs it to choose the exit route and
        // clears it.
        leave_pay_queue(h);
        Exit_Customer(h);
        return;
    }
    // A companion only goes back to its room; no loss or departure is counted for it.
    if (h.customer_parent) {
        h.check_bar();
        remove_bar(h);
        h.send_childback_room();
        return;
    }
    if (h.move_tosofa) {
        RequestCycle::remove_food_item_gen_next(h);
        return;
    }
    if (h.total_money_given > 0 && h.customer_pay_wait && h.exit_customer) {
        engine::log("cash counter wait finish...");
        h.bar_value = 0;
        show(h.object(), FLOOR_BUBBLE, false);
        return;
    }
    drop_requests(h);
    // With coins and not yet on its way to pay, the patient stops where it is and the bar is not
    // removed here. Otherwise the bar goes at once. Both cases go on to the pay routine.
    if (h.total_money_given > 0 && !h.customer_pay_wait) {
        show(h.object(), FLOOR_BUBBLE, false);
        stop_walking(h);
    } else {
        h.check_bar();
        remove_bar(h);
    }
    h.start_routine("pay_add_bar_wait");
}

void PatientPayment::call_next_to_desk(Hospital2_wayHolder& h) {
    if (Hospital2_customer_manager* cm = h.cust_manage_obj.get())
        visit_holder_shared::call_next_to_desk<Hospital2_customer>(h.world(), *cm, ROOM_TYPE, "Hospital2_waymover");
}

// Has two ways out. From the desk the caller has already counted the patient out; from a room
// Exit_Customer does it below, so that each departure is counted once.
void PatientPayment::exit_customer_here(Hospital2_wayHolder& h) {
    engine::World& w = h.world();
    engine::Object& o = h.object();
    o.set_tag(LEFT_TAG);
    const Hospital2_customer* r = record_of(h);
    const std::string room_name = r ? r->alloted_room_name : std::string{};
    if (engine::Object* room = room_name.empty() ? nullptr : w.find(room_name)) h.free_room(*room);
    show(o, FLOOR_BUBBLE, false);
    if (h.without_entry_exit) {
        new_route_from(h, DESK_LOSS_ROUTE);
    } else {
        const std::string suffix = PatientRoutes::room_suffix(room_name);
        const Route wing = PatientRoutes::wing_of(w, PatientRoutes::door_point(suffix));
        int door = PatientRoutes::index_of(wing, PatientRoutes::door_point(suffix));
        // An unknown door falls back to the wing's last point; for an empty wing that is -1 and
        // the loop below adds nothing.
        if (door < 0) door = static_cast<int>(wing.size()) - 1;
        new_route_from(h, PatientRoutes::room_point(suffix));
        // The wing is walked backwards from the door: with the door at index 2 the route is the
        // room point, wing points 2, 1 and 0, then the way to the exit.
        for (int i = door; i >= 0; --i) h.waypoints->push_back(wing[static_cast<std::size_t>(i)]);
        PatientRoutes::append(w, *h.waypoints, ROOM_EXIT_ROUTE_END);
        h.patient_pos_reset(o.ref());
        // Keeps the route just built unless `paid_money` or `cash_request` is set, in which case
        // it puts the short exit route in its place.
        Exit_Customer(h);
    }
    if (h.customer_child) start_stage_routine(o, "enable_child2");
    h.exit_customer = true;
    if (h.without_entry_exit || h.total_money_given == 0)
        if (Hospital2_customer_manager* cm = h.cust_manage_obj.get()) cm->isGenerateCustomer.push_back(true);
    hide_eye(h);
    h.moving();
}

// An unpaid patient without a cash request keeps the route its caller gave it, so that route must
// be set beforehand.
void PatientPayment::Exit_Customer(Hospital2_wayHolder& h) {
    engine::World& w = h.world();
    engine::Object& o = h.object();
    o.set_tag(LEFT_TAG);
    show(o, FLOOR_BUBBLE, false);
    if (h.paid_money) {
        new_route_from(h, EXIT_ROUTE);
    } else {
        count_loss(h);
        if (w.prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_1) == 1)
            if (Hospital2_customer_manager* cm = h.cust_manage_obj.get()) cm->isGenerateCustomer.push_back(true);
        if (h.cash_request) {
            h.cash_request = false;
            new_route_from(h, EXIT_ROUTE);
        }
    }
    patient_gone(h);
    if (h.customer_child) start_stage_routine(o, "enable_child_Exit");
    hide_eye(h);
    // Comes last, when the new route is in place.
    h.moving();
}

void PatientPayment::Cash_counter_waiting(Hospital2_wayHolder& h, engine::ObjectRef head) {
    // A head without a visit holder is replaced by the patient of `h` itself.
    Hospital2_wayHolder* first = Hospital2_wayHolder::of(head.get());
    if (!first) first = &h;
    // A companion gets no cash-desk bar, and a patient with a bar does not get a second one.
    if (first->customer_parent || first->fillbar) return;
    // This flag later leads outterblock_method to its cash-desk branch.
    first->cash_request = true;
    first->add_bar_to_customer();
}

}  // namespace game
