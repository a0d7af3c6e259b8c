/*
 * Leads a first-hospital patient through its list of requests, in its room or on one of two sofas,
 * until it pays or leaves. cust_next_request raises onsecond_request and chooses from that count
 * and the free sofas whether to ask on the spot, walk to a sofa, send the companion, walk back or
 * wait. When a request ends, remove_food_item_gen_next drops it and either starts the pause that
 * leads to the next one or moves the patient on to paying. Sofa seats are kept on the player as
 * the sitter's name, so a seat must be given up by the holder it was taken for.
 */
#include "visits/hospital_request_cycle.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "visits/holder_parts.h"
#include "visits/hospital_room_stay.h"
#include "visits/hospital_visit_links.h"
#include "visits/hospital_way_holder.h"
#include "visits/patient_routes.h"
#include "visits/request_cycle.h"
#include "visits/visit_holder_shared.h"

namespace game {

namespace {

using Links = HospitalVisitLinks;
using H = Hospital_wayHolder;

constexpr std::array<std::string_view, 3> TO_SOFAS = {"way 1_1", "way 00", "way 3_1"};
// TO_SOFAS in reverse, with "way 2_1" added to lead on to the wing's own points.
constexpr std::array<std::string_view, 4> SOFAS_TO_WING = {"way 3_1", "way 00", "way 1_1", "way 2_1"};
constexpr std::array<std::string_view, 2> SOFA_TO_PAY = {"way 3_1", "way Exit"};
// The negative x scale flips the bubble left to right.
constexpr engine::Vec3 MIRRORED_BUBBLE_SCALE{-0.8f, 1, 1};
constexpr const char* WHEELCHAIR_REQUEST = "room7";
constexpr int WHEELCHAIR_COUNTER = 7;
constexpr const char* DEFAULT_LAYER = "Default";
constexpr const char* TUTORIAL_OBJECT = "tutorial";
constexpr int SOUP_TUTORIAL_LEVEL = 21;

bool wheelchair_patient(const Hospital_customer& r) { return r.cust_type == PatientRecord::KIND_4; }

void show_step(engine::World& w, const char* step, bool shown) {
    if (engine::Object* tutorial = w.find(TUTORIAL_OBJECT))
        if (engine::Object* s = tutorial->find_child(step)) s->set_active(shown);
}

// The sofa point of the sofa `h` sits on, and its seat given up.
std::string leave_sofa(H& h) {
    // The sofa is looked up before the seat is cleared: sofa_of goes by the name on the seat and
    // would answer 2 for everyone once sofa 1 is empty.
    const int sofa = HospitalRequestCycle::sofa_of(h);
    Links::set_sofa_customer(h.player(), sofa, "");
    return sofa == 1 ? HospitalRequestCycle::SOFA1_POINT : HospitalRequestCycle::SOFA2_POINT;
}

// Takes a free sofa for `sitter` (the first when both are free); its point.
std::string take_sofa(H& h, const std::string& sitter) {
    // Sofa 2 is taken without looking whether it is free, so callers must have checked sofa_free
    // first; otherwise its sitter's name would be overwritten.
    const int sofa = Links::sofa_customer(h.player(), 1).empty() ? 1 : 2;
    Links::set_sofa_customer(h.player(), sofa, sitter);
    return sofa == 1 ? HospitalRequestCycle::SOFA1_POINT : HospitalRequestCycle::SOFA2_POINT;
}

// Off the sofa and standing, the bubble turned back.
void stand_from_sofa(H& h) {
    h.show_child(H::SITTING, false);
    h.show_child(H::EYE, false);
    if (engine::Object* bubble = h.object().find_child(H::BUBBLE)) bubble->set_local_scale(MIRRORED_BUBBLE_SCALE);
    h.show_child(H::STANDING, true);
}

// A time scale of 0 holds the game's scaled time while the tutorial step is on screen. The first
// case is the tutorial patient's own request, the second a request shown by that patient's
// companion.
void tutorial_on_request(H& h) {
    engine::World& w = h.world();
    const engine::SettingsStore& prefs = w.prefs();
    const Hospital_customer* r = h.record();
    if (TutorialFlags::first_level_tutorial(prefs) && r && r->is_tuto_cust) {
        w.time().time_scale = 0;
        show_step(w, "tut_itemRequest", true);
    }
    const H* parent = H::of(h.customer_parent.get());
    const Hospital_customer* parent_record = parent ? parent->record() : nullptr;
    if (TutorialFlags::soup_tutorial(prefs) && home_script::mode1_level_no == SOUP_TUTORIAL_LEVEL && parent_record &&
        parent_record->is_tuto_cust) {
        w.time().time_scale = 0;
        show_step(w, "tut_itemRequest_soup2", false);
        show_step(w, "tut_itemRequest_soup3", false);
        show_step(w, "tut_itemRequest_soup", true);
        Links::call(h.uiob.get(), Links::UI_MANAGER_TYPE, "set_counter_collider_false");
    }
}

// A patient whose companion has come back from its sofa: held in the room, not walking.
void hold_in_room(H& h) {
    // The new route drops the old points, so switching the walker on does not set the patient off
    // along them.
    h.new_route();
    Links::set_walker_enabled(h.object(), true);
    Links::set_walking(h.object(), false);
}

// The companion is back from its sofa: its patient asks again, or finishes its visit.
void hand_back_to_patient(H& companion) {
    Links::set_walker_enabled(companion.object(), false);
    H* patient = H::of(companion.customer_parent.get());
    if (patient) hold_in_room(*patient);
    if (H* own = companion.companion()) hold_in_room(*own);
    if (!patient) return;
    Hospital_customer* pr = patient->record();
    if (pr && !pr->food_req_list.empty()) {
        // The request is shown directly and not through cust_next_request, so the patient's count
        // does not rise. The one the companion took was removed from the patient's list when the
        // trip began, so the front is now the request after it.
        pr->requesting_item = true;
        HospitalRequestCycle::show_front_request(*patient);
        SoundHandler::is_order = true;
        // The companion's bubble is the one placed, as the patient's was placed before.
        companion.reset_requestPos();
        patient->add_bar_to_customer();
    } else {
        // The companion's request was the last one, so the patient goes on to the end of its
        // visit.
        patient->remove_food_item_gen_next();
    }
}

// The patient walks from its room to a free sofa to be served there.
void own_sofa_trip(H& h, const std::string& suffix, int door) {
    h.move_to_room = false;
    h.hide_bubble();
    h.new_route();
    PatientRoutes::append(h.world(), *h.waypoints, PatientRoutes::room_point(suffix));
    h.append_wing_backwards(door);
    PatientRoutes::append(h.world(), *h.waypoints, TO_SOFAS);
    // The seat is taken as the walk begins, not on arrival, so nobody else can choose this sofa
    // meanwhile.
    PatientRoutes::append(h.world(), *h.waypoints, take_sofa(h, h.object().name()));
    h.move_tosofa = true;
    h.moving();
}

// Off the sofa, along the wing of room `suffix` into the room.
void route_sofa_to_room(H& h, const std::string& suffix) {
    h.move_tosofa = false;
    h.move_to_room = true;
    h.new_route();
    // leave_sofa does two things here: it clears the seat and returns the point where the walk
    // starts.
    PatientRoutes::append(h.world(), *h.waypoints, leave_sofa(h));
    PatientRoutes::append(h.world(), *h.waypoints, SOFAS_TO_WING);
    h.append_wing_to_room(suffix);
}

// Back from the sofa into the room.
void back_from_sofa(H& h, const std::string& suffix) {
    route_sofa_to_room(h, suffix);
    stand_from_sofa(h);
    h.moving();
}

// The companion goes to a free sofa with the patient's request; the patient waits in the room.
void companion_sofa_trip(H& h, H& companion, const std::string& suffix) {
    // The route is built on the patient, from its room to the sofa, and then handed to the
    // companion. The patient is hidden, suspended and has its walker off, while the companion
    // carries its front request. hand_back_to_patient undoes the hold when the companion returns.
    Hospital_customer* r = h.record();
    Hospital_customer* cr = companion.record();
    h.show_child(H::STANDING, false);
    Links::set_walker_enabled(h.object(), false);
    h.move_to_room = false;
    h.hide_bubble();
    Links::set_suspended(h.object(), true);
    h.new_route();
    engine::World& w = h.world();
    PatientRoutes::append(w, *h.waypoints, PatientRoutes::room_point(suffix));
    // Keeps the saved index within the list: index 3 with three entries becomes 2. The cast to int
    // makes an empty list give -1 instead of wrapping round to a huge unsigned number.
    const int from = std::min(h.save_room_index, static_cast<int>(h.rooms_desti_parent.size()) - 1);
    h.append_wing_backwards(from);
    PatientRoutes::append(w, *h.waypoints, TO_SOFAS);
    // The seat goes under the companion's name, because sofa_of and leave_sofa later look for the
    // companion's own name.
    PatientRoutes::append(w, *h.waypoints, take_sofa(h, companion.object().name()));
    companion.waypoints = h.waypoints;
    companion.move_tosofa = true;
    companion.move_to_room = false;
    if (r && cr && !r->food_req_list.empty()) {
        // Copied before the patient's front entries are popped below, so the same request and
        // counter number move over to the companion.
        cr->food_req_list.push_back(r->food_req_list.front());
        if (!r->food_counter_list.empty()) cr->food_counter_list.push_back(r->food_counter_list.front());
    }
    companion.moving();
    if (r) {
        holder_parts::pop_front(r->food_req_list);
        holder_parts::pop_front(r->food_counter_list);
    }
    companion.object().set_active(true);
    h.moving();
}

void show_request(H& h, int k) {
    // The record is used without a check: cust_next_request has already returned if there was
    // none.
    Hospital_customer* r = h.record();
    r->requesting_item = true;
    // At count 3 a sofa patient or wheelchair patient is asking from the sofa, so its room is
    // given up for others.
    if (h.onsofa_request && k == 3 && (r->cust_type == PatientRecord::SOFA_PATIENT || wheelchair_patient(*r)))
        h.LeaveRoom();
    HospitalRequestCycle::show_front_request(h);
    SoundHandler::is_order = true;
    h.reset_requestPos();
    h.add_bar_to_customer();
    tutorial_on_request(h);
    h.start_routine("chkForPlayer");
}

}  // namespace

bool HospitalRequestCycle::sofa_free(const H& h) {
    return Links::sofa_customer(h.player(), 1).empty() || Links::sofa_customer(h.player(), 2).empty();
}

// Anyone not named on sofa 1 gets 2, so the answer means something only for a holder that has a
// seat.
int HospitalRequestCycle::sofa_of(const H& h) { return Links::sofa_customer(h.player(), 1) == h.object().name() ? 1 : 2; }

void HospitalRequestCycle::show_front_request(H& h) {
    const Hospital_customer* r = h.record();
    const Hospital_customer_manager* cm = h.cust_manage_obj.get();
    engine::Object* item = h.object().find_child(H::BUBBLE_ITEM);
    // Counter numbers start at 1 and pictures at 0, so counter 7 shows picture 6. Without a record
    // or a counter number the index is -1 and fails the range test below.
    const int index = r && !r->food_counter_list.empty() ? r->food_counter_list.front() - 1 : -1;
    // A counter number without picture leaves the picture as it is.
    if (item && cm && index >= 0 && index < static_cast<int>(cm->total_food_sprite.size()))
        if (auto* sprite = item->get_component<engine::Sprite>()) sprite->set_picture(cm->total_food_sprite[index]);
    h.show_child(H::BUBBLE, true);
    h.show_child(H::BUBBLE_ITEM, true);
}

// Needs a record. With no requests left, a patient alone in its room finishes its visit and a
// companion hands over to its patient; a patient with a companion does nothing here.
void HospitalRequestCycle::cust_next_request(H& h) {
    Hospital_customer* r = h.record();
    if (!r) return;
    const std::string suffix = h.room_suffix();
    const int door = h.find_wing(suffix);
    if (r->food_req_list.empty()) {
        if (!h.customer_parent && !h.companion() && h.move_to_room) h.remove_food_item_gen_next();
        else if (h.customer_parent) hand_back_to_patient(h);
        return;
    }
    // Counts calls, not requests. A sofa patient's second request makes it 2, which only starts
    // the walk and leaves the request at the front; the next call makes it 3 and shows that
    // request on the sofa. The request after it makes 4, which starts the walk back.
    const int k = ++h.onsecond_request;
    const bool free_sofa = sofa_free(h);
    if (k == 2 && h.onsofa_request && free_sofa) {
        own_sofa_trip(h, suffix, door);
    } else if (h.move_tosofa && !h.move_to_room && k >= 4) {
        back_from_sofa(h, suffix);
    } else if (H* companion = h.companion(); companion && k == 2 && free_sofa) {
        companion_sofa_trip(h, *companion, suffix);
    } else if (k == 2 && !free_sofa) {
        // No bubble and no bar meanwhile: the wait cannot run out.
        h.is_sofa_free = true;
    } else {
        show_request(h, k);
    }
}

// Repeats the call that had to wait. The count goes back by one first, because cust_next_request
// raises it again: 2 becomes 1 and then 2, so the sofa branches are chosen as before.
void HospitalRequestCycle::sofa_wait(H& h) {
    if (!h.is_sofa_free || !sofa_free(h)) return;
    h.is_sofa_free = false;
    h.onsecond_request -= 1;
    cust_next_request(h);
}

// Ends the front request and decides what follows by what is left. From a list of two, the first
// call leaves one and starts the pause before it; the second leaves none, and the patient goes on
// from the sofa, as a wheelchair patient, or to pay.
void HospitalRequestCycle::remove_food_item_gen_next(H& h) {
    h.show_standing(false);
    if (engine::Object* bar = h.fillbar.get()) {
        // The X-ray room's bar is only hidden and stays in existence; any other bar is destroyed.
        if (h.room_name() == H::XRAY_ROOM) bar->set_active(false);
        else h.world().destroy(bar);
    }
    h.stop_routine("BarProgress");
    h.stop_bar_bool = true;
    // The tip depends on how much of the bar is left, so it is worked out before bar_value is
    // cleared.
    h.total_money_given = RequestCycle::tip_after(h.total_money_given, h.bar_value);
    h.bar_value = 0;
    Hospital_customer* r = h.record();
    if (r) holder_parts::drop_front_request(*r);
    h.hide_bubble();
    Links::stop_walking(h.object());
    // Tested after the drop above, so it asks whether another request follows the one just ended.
    if (r && !r->food_req_list.empty()) {
        h.start_routine("wait_to_gen_next_request");
    } else if (h.move_tosofa) {
        move_custSofaToRoom(h);
    } else if (r && wheelchair_patient(*r)) {
        Wait_Outside_room(h);
    } else {
        h.show_standing(true);
        // A patient that owes nothing has no reason to visit the pay point and leaves at once.
        if (h.total_money_given <= 0) h.exit_customer_here();
        else h.start_routine("pay_add_bar_wait");
    }
}

engine::Routine HospitalRequestCycle::wait_to_gen_next_request(H& h) {
    co_await engine::wait(NEXT_REQUEST_PAUSE);
    h.show_standing(true);
    if (HospitalRoomStay::has_call_out_pause(h)) {
        // Held as a reference and asked again after the wait, since the object may be gone by
        // then.
        const engine::ObjectRef call_out = HospitalRoomStay::open_call_out(h);
        co_await engine::wait(CALL_OUT_TIME);
        if (engine::Object* c = call_out.get()) c->set_active(false);
    }
    h.cust_next_request();
}

// Started with each request shown, and ends without effect if the patient is not on a sofa after
// the pause.
engine::Routine HospitalRequestCycle::chkForPlayer(H& h) {
    co_await engine::wait(SOFA_RECHECK_PAUSE);
    if (!h.move_tosofa) co_return;
    engine::World& w = h.world();
    engine::Object* sofa = w.find(sofa_of(h) == 1 ? SOFA1 : SOFA2);
    if (!sofa) co_return;
    // The nurse is on her way to this sofa: the request just shown joins her round.
    const std::string heading_for =
        Links::text_field(w.find(Links::ROUTE_BUILDER_OBJECT), Links::ROUTE_BUILDER_TYPE, "destination_point_name");
    // The empty test matters: with no destination set, a sofa whose own counter_number is empty
    // would otherwise match and be tapped.
    if (!heading_for.empty() && heading_for == Links::text_field(sofa, Links::SOFA_TYPE, "counter_number"))
        Links::tap(sofa, Links::SOFA_TYPE);
}

// Despite its name, the route runs from the sofa to "way Exit", where the patient pays, and not
// back to its room.
void HospitalRequestCycle::move_custSofaToRoom(H& h) {
    h.move_tosofa = false;
    h.move_to_room = true;
    h.new_route();
    PatientRoutes::append(h.world(), *h.waypoints, leave_sofa(h));
    PatientRoutes::append(h.world(), *h.waypoints, SOFA_TO_PAY);
    stand_from_sofa(h);
    if (engine::Object* img = h.img_go.get()) img->set_active(true);
    h.show_standing(true);
    h.moving();
}

void HospitalRequestCycle::send_childback_room(H& h) {
    h.stop_routine("BarProgress");
    const H* parent = H::of(h.customer_parent.get());
    // The companion returns to its patient's room, so the suffix comes from the patient; its own
    // is used only when there is no patient.
    const std::string suffix = parent ? parent->room_suffix() : h.room_suffix();
    stand_from_sofa(h);
    h.put_bar_away();
    Hospital_customer* r = h.record();
    if (!r || r->food_req_list.empty()) return;
    // The request is given up unserved. Both lists lose their front together, as each counter
    // number belongs to the request at the same place.
    holder_parts::pop_front(r->food_req_list);
    holder_parts::pop_front(r->food_counter_list);
    h.hide_bubble();
    // Called on the companion, whose name is on the seat, so that the right sofa is freed.
    route_sofa_to_room(h, suffix);
    h.moving();
}

// Gives a wheelchair patient one more request, for the wheelchair room, after its own have run
// out.
void HospitalRequestCycle::Wait_Outside_room(H& h) {
    Hospital_customer* r = h.record();
    if (!r) return;
    const std::string suffix = h.room_suffix();
    // Once LeaveRoom has given the room up, no new route through the room's point and door is
    // laid.
    if (!suffix.empty() && !r->isready_to_exit) {
        h.new_route();
        PatientRoutes::append(h.world(), *h.waypoints, PatientRoutes::room_point(suffix));
        PatientRoutes::append(h.world(), *h.waypoints, PatientRoutes::door_point(suffix));
    }
    r->food_req_list.push_back(WHEELCHAIR_REQUEST);
    r->food_counter_list.push_back(WHEELCHAIR_COUNTER);
    h.show_standing(true);
    if (engine::Object* img = h.img_go.get())
        if (auto* sprite = img->get_component<engine::Sprite>()) sprite->set_sorting_layer(DEFAULT_LAYER);
    h.moving();
}

// Without a room there is nothing to free and the record stays unmarked. The mark is what
// Wait_Outside_room reads later.
void HospitalRequestCycle::LeaveRoom(H& h) {
    if (h.room_name().empty()) return;
    h.free_room(true);
    if (Hospital_customer* r = h.record()) r->isready_to_exit = true;
}

void HospitalRequestCycle::follow_patient(H& patient, H& companion) {
    engine::Object& self = companion.object();
    self.set_active(true);
    // The companion gets the route the patient has at this moment, so the patient's route must be
    // laid before this call.
    companion.waypoints = patient.waypoints;
    Links::set_walker_enabled(self, true);
    companion.show_child(H::STANDING, true);
    visit_holder_shared::hide_eye(self, H::EYE);
    // With both flags off, neither the walk back from a sofa nor the finish in the room can be
    // chosen for the companion.
    companion.move_to_room = false;
    companion.move_tosofa = false;
}

}  // namespace game
