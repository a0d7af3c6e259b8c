/*
 * Drives the companion's sofa trips and its walks behind its patient by giving the holder a route
 * and then calling moving(). The player record keeps the sofa occupants by name, and an empty name
 * means a free sofa. A trip back clears its sofa and then calls check_Sofa_Status, which hands the
 * first live companion of the queue to release_waiting; that one goes straight to move_to_sofa or
 * first walks out of the interior. The follow routines share the patient's route object, so the
 * sofa walks build a new one: editing it in place would change the patient's route as well.
 */
#include "visits/companion_trips.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_player.h"
#include "visits/hospital2_way_holder.h"
#include "visits/hospital2_waymover.h"
#include "visits/patient_routes.h"

namespace game {

namespace {

constexpr const char* FLOOR_BUBBLE = "resuest_bar";
constexpr const char* FLOOR_BUBBLE_BACKGROUND = "resuest_bar/request_bg";
constexpr const char* FLOOR_PICTURE = "img";
constexpr const char* EYE = "img/eye";
constexpr const char* SITTING = "sitting_anim";
constexpr const char* INTERIOR_WALK = "2D/walk2D";
constexpr std::array<const char*, 4> INTERIOR_STILLS = {"2D/resuest2D_bar", "2D/Sitting2D", "2D/Bedchar2D", "2D/Side_idle"};

void show(engine::Object& character, const char* path, bool shown) {
    if (engine::Object* child = character.find_child(path)) child->set_active(shown);
}

void hide_and_clear_eye(engine::Object& character) {
    engine::Object* eye = character.find_child(EYE);
    if (!eye) return;
    eye->set_active(false);
    if (auto* picture = eye->get_component<engine::Sprite>()) picture->set_picture("");
}

// The companion of a patient's holder: only the clone links back to its patient (before the
// clone is made, `customer_child` is the companion's template).
Hospital2_wayHolder* companion_of(const Hospital2_wayHolder& patient) {
    Hospital2_wayHolder* companion = Hospital2_wayHolder::of(patient.customer_child.get());
    if (!companion || companion->customer_parent.get() != &patient.object()) return nullptr;
    return companion;
}

// The item list and the counter list run in parallel, with the current request at the front of
// both, so they are popped together. Each is tested on its own because erasing from an empty
// vector is undefined.
void pop_front(PatientRecord& r) {
    if (!r.food_req_list.empty()) r.food_req_list.erase(r.food_req_list.begin());
    if (!r.food_counter_list.empty()) r.food_counter_list.erase(r.food_counter_list.begin());
}

}  // namespace

// Prefers the holder's own reference and falls back to the component on the same object; null when
// neither exists, which the callers check.
Hospital2_customer* CompanionTrips::record(const Hospital2_wayHolder& holder) {
    if (Hospital2_customer* r = holder.this_customer.get()) return r;
    return holder.object().get_component<Hospital2_customer>();
}

bool CompanionTrips::sofa_free(const Hospital2_player& player) {
    return player.sofa1_request_customer.empty() || player.sofa2_request_customer.empty();
}

// Builds the route from the room point through the wing and the common road to the sofa. The sofa
// is claimed at departure, not on arrival, so a companion that leaves a moment later sees it
// taken.
void CompanionTrips::move_to_sofa(Hospital2_wayHolder& companion) {
    Hospital2_customer* r = record(companion);
    Hospital2_player* player = companion.ps_obj.get();
    if (!r || !player) return;
    engine::World& w = companion.world();
    const std::string suffix = PatientRoutes::room_suffix(r->alloted_room_name);
    const std::string door = PatientRoutes::door_point(suffix);
    companion.rooms_desti_parent = PatientRoutes::wing_of(w, door);

    if (!sofa_free(*player)) {
        // Both sofas were taken while it walked out: it waits at the entrance, first in line,
        // rather than for good (its patient waits for it, and the level with them).
        if (Hospital2_customer_manager* manager = companion.cust_manage_obj.get()) {
            std::vector<engine::ObjectRef>& waiting = manager->customer_waiting_for_sofa;
            // The search keeps a companion that is already queued from being entered twice; it
            // then stays at its present place.
            if (std::find(waiting.begin(), waiting.end(), companion.object_ref()) == waiting.end())
                waiting.insert(waiting.begin(), companion.object_ref());
        }
        return;
    }

    companion.move_to_room = false;
    show(companion.object(), FLOOR_BUBBLE, false);
    companion.waypoints = std::make_shared<Route>();
    Route& route = *companion.waypoints;
    PatientRoutes::append(w, route, PatientRoutes::room_point(suffix));
    // The wing is walked backwards from the door: a door at index 2 gives points 2, 1, 0. An
    // unknown door falls back to the last point, and an empty wing gives -1, so the loop adds
    // nothing.
    int door_index = PatientRoutes::index_of(companion.rooms_desti_parent, door);
    if (door_index < 0) door_index = static_cast<int>(companion.rooms_desti_parent.size()) - 1;
    for (int i = door_index; i >= 0; --i) route.push_back(companion.rooms_desti_parent[static_cast<std::size_t>(i)]);
    PatientRoutes::append(w, route, TO_SOFA_ROAD);
    if (player->sofa1_request_customer.empty()) {
        PatientRoutes::append(w, route, SOFA1_POINT);
        player->sofa1_request_customer = companion.object().name();
    } else {
        player->sofa2_request_customer = companion.object().name();
        PatientRoutes::append(w, route, SOFA2_PASSAGE);
        PatientRoutes::append(w, route, SOFA2_POINT);
    }
    companion.move_tosofa = true;
    companion.patient_pos_reset(companion.object_ref());
    companion.moving();
}

void CompanionTrips::send_childback_room(Hospital2_wayHolder& companion) {
    Hospital2_customer* r = record(companion);
    Hospital2_player* player = companion.ps_obj.get();
    if (!r || !player) return;
    engine::World& w = companion.world();
    engine::Object& self = companion.object();
    Hospital2_wayHolder* patient = Hospital2_wayHolder::of(companion.customer_parent.get());
    Hospital2_customer* patient_record = patient ? record(*patient) : nullptr;
    // The patient's room decides where the companion returns to; its own room name is used only
    // when the patient's record can't be reached.
    const std::string suffix = PatientRoutes::room_suffix(patient_record ? patient_record->alloted_room_name : r->alloted_room_name);
    const std::string door = PatientRoutes::door_point(suffix);
    companion.rooms_desti_parent = PatientRoutes::wing_of(w, door);

    show(self, SITTING, false);
    show(self, EYE, false);
    if (engine::Object* background = self.find_child(FLOOR_BUBBLE_BACKGROUND)) background->set_local_scale({-1, 1, 1});
    show(self, FLOOR_PICTURE, true);
    if (companion.fillbar) companion.stop_bar_bool = true;
    // With no request left the call ends here, before a route is built or the sofa is freed, so a
    // repeated call after the last request can't start a second walk.
    if (r->food_req_list.empty()) return;

    // The request was its patient's: it is done for both.
    if (patient_record && patient_record->food_req_list == r->food_req_list &&
        patient_record->food_counter_list == r->food_counter_list)
        pop_front(*patient_record);
    // Popped after the comparison above: with items {3, 5} in both records, both end as {5}.
    // Popping here first would compare {5} with {3, 5}, and the patient would keep the finished
    // request.
    pop_front(*r);
    show(self, FLOOR_BUBBLE, false);
    companion.move_tosofa = false;
    companion.move_to_room = true;

    // Read before the name is cleared below. A companion that isn't named on the first sofa is
    // taken to be on the second.
    const bool on_first_sofa = player->sofa1_request_customer == self.name();
    companion.waypoints = std::make_shared<Route>();
    Route& route = *companion.waypoints;
    if (on_first_sofa) {
        PatientRoutes::append(w, route, SOFA1_POINT);
    } else {
        PatientRoutes::append(w, route, SOFA2_POINT);
        PatientRoutes::append(w, route, SOFA2_PASSAGE);
    }
    PatientRoutes::append(w, route, FROM_SOFA_ROAD);
    // Goes forward through the wing and stops after the door, so a door at index 2 gives points 0,
    // 1, 2. If the door isn't found, the whole wing is walked.
    for (std::size_t i = 0; i < companion.rooms_desti_parent.size(); ++i) {
        route.push_back(companion.rooms_desti_parent[i]);
        if (PatientRoutes::name_at(companion.rooms_desti_parent, static_cast<int>(i)) == door) break;
    }
    PatientRoutes::append(w, route, PatientRoutes::room_point(suffix));

    // The sofa is freed as the companion leaves it. This must come before check_Sofa_Status, which
    // does nothing unless a sofa is free.
    if (on_first_sofa) player->sofa1_request_customer.clear();
    else player->sofa2_request_customer.clear();
    companion.moving();
    Hospital2_customer_manager* manager = companion.cust_manage_obj.get();
    if (manager && !manager->customer_waiting_for_sofa.empty()) check_Sofa_Status(companion);
}

void CompanionTrips::check_Sofa_Status(Hospital2_wayHolder& caller) {
    Hospital2_player* player = caller.ps_obj.get();
    Hospital2_customer_manager* manager = caller.cust_manage_obj.get();
    if (!player || !manager || !sofa_free(*player)) return;
    std::vector<engine::ObjectRef>& waiting = manager->customer_waiting_for_sofa;
    // A waiting companion that has gone since would take the free sofa's turn from the next one.
    while (!waiting.empty()) {
        Hospital2_wayHolder* next = Hospital2_wayHolder::of(waiting.front().get());
        // Taken off the queue before it is released: move_to_sofa may put the same companion back
        // at the front, and erasing afterwards would then drop it.
        waiting.erase(waiting.begin());
        if (!next) continue;
        release_waiting(*next);
        return;
    }
}

void CompanionTrips::release_waiting(Hospital2_wayHolder& waiting) {
    Hospital2_customer* r = record(waiting);
    if (!r) return;
    Hospital2_wayHolder* patient = Hospital2_wayHolder::of(waiting.customer_parent.get());
    const Hospital2_customer* patient_record = patient ? record(*patient) : nullptr;
    auto take_patients_requests = [&] {
        if (!patient_record) return;
        r->food_req_list = patient_record->food_req_list;
        r->food_counter_list = patient_record->food_counter_list;
    };
    if (!r->is_interior) {
        // It waits at its room's entrance already: straight to the sofa.
        take_patients_requests();
        move_to_sofa(waiting);
        return;
    }
    engine::Object& self = waiting.object();
    for (const char* still : INTERIOR_STILLS) show(self, still, false);
    show(self, INTERIOR_WALK, true);
    r->destination_pos = 0;
    waiting.waypoints = std::make_shared<Route>();
    PatientRoutes::append(waiting.world(), *waiting.waypoints, OUT_OF_INTERIOR);
    waiting.move_to_room = true;
    waiting.moving();
    // The requests must be in place by the end of this walk: the interior visit sends a companion
    // on to a sofa only when its food_req_list isn't empty.
    take_patients_requests();
}

void CompanionTrips::follow_patient(Hospital2_wayHolder& patient, Hospital2_wayHolder& companion) {
    engine::Object& self = companion.object();
    self.set_active(true);
    companion.waypoints = patient.waypoints;
    if (Hospital2_waymover* walker = companion.walker()) walker->set_enabled(true);
    show(self, FLOOR_PICTURE, true);
    hide_and_clear_eye(self);
    companion.move_to_room = false;
    companion.move_tosofa = false;
}

engine::Routine CompanionTrips::enable_child2(Hospital2_wayHolder& patient) {
    co_await engine::wait(FOLLOW_TO_CASH_DESK_DELAY);
    // Looked up after the wait, since the companion may have gone during it.
    Hospital2_wayHolder* companion = companion_of(patient);
    if (!companion) co_return;
    follow_patient(patient, *companion);
    companion->patient_pos_reset(companion->object_ref());
    companion->moving();
}

engine::Routine CompanionTrips::enable_child_Exit(Hospital2_wayHolder& patient) {
    co_await engine::wait(FOLLOW_OUT_DELAY);
    Hospital2_wayHolder* companion = companion_of(patient);
    if (!companion) co_return;
    follow_patient(patient, *companion);
    companion->end_customer = true;
    companion->moving();
}

}  // namespace game
