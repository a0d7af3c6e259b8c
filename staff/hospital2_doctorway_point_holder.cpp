/*
 * Starts the doctor's walks and keeps the front of his task queue. A request compares his place
 * with the front task's place, then either fills the waypoints from the route table and sets the
 * walker going, or completes the arrival on the spot. The walker reads the waypoints from here and
 * calls remove_food_item when he has arrived. A task leaves the queue in two steps: its place code
 * goes on arrival, its two texts only in remove_food_item, because the arrival still reads them.
 */
#include "staff/hospital2_doctorway_point_holder.h"

#include "engine/object.h"
#include "engine/world.h"
#include "level/interior_badge.h"
#include "staff/doctor_places.h"
#include "staff/hospital2_doctor.h"
#include "staff/hospital2_doctorway_point_mover.h"

namespace game {

// The fold declares route_operation once for each table entry, under that entry's operation name.
// Room_Interior_Doctor starts a route by that name through call, so an entry not declared here
// could be chosen but not started.
template <std::size_t... I>
void Hospital2_DoctorwayPointHolder::declare_routes(engine::TypeBuilder<Hospital2_DoctorwayPointHolder>& t,
                                                     std::index_sequence<I...>) {
    (t.method(DoctorRoutes::table()[I].operation, &Hospital2_DoctorwayPointHolder::route_operation<I>), ...);
}

void Hospital2_DoctorwayPointHolder::declare(engine::TypeBuilder<Hospital2_DoctorwayPointHolder>& t) {
    t.field("waypoints", &Hospital2_DoctorwayPointHolder::waypoints)
        .field("doctor", &Hospital2_DoctorwayPointHolder::doctor)
        .field("room_inside", &Hospital2_DoctorwayPointHolder::room_inside)
        .field("cust_mng_obj", &Hospital2_DoctorwayPointHolder::cust_mng_obj)
        .field("way_mover", &Hospital2_DoctorwayPointHolder::way_mover);
    t.method("click_on_item", &Hospital2_DoctorwayPointHolder::click_on_item)
        .method("Room_Interior_Doctor", &Hospital2_DoctorwayPointHolder::Room_Interior_Doctor)
        .method(DoctorRoutes::SAME_PLACE_OPERATION, &Hospital2_DoctorwayPointHolder::Add_Waypoint_Medi_self_to_Medi_self)
        .method("moving", &Hospital2_DoctorwayPointHolder::moving)
        .method("Doctor_pos_reset", &Hospital2_DoctorwayPointHolder::Doctor_pos_reset)
        .method("remove_food_item", &Hospital2_DoctorwayPointHolder::remove_food_item)
        .method("update_other_food_counter_index", &Hospital2_DoctorwayPointHolder::update_other_food_counter_index);
    // The sequence runs from 0 to COUNT - 1 and is used as indexes into the route table.
    declare_routes(t, std::make_index_sequence<DoctorRoutes::COUNT>{});
}

void Hospital2_DoctorwayPointHolder::start() { manager(); }

void Hospital2_DoctorwayPointHolder::click_on_item() {
    const Hospital2_DoctorwayPointMover* w = walker();
    const Hospital2_doctor* d = doctor_of();
    // A missing walker counts as not walking and does not stop the request.
    if (!d || (w && w->isStartMoving) || d->is_doctor_activity || d->Food_counter_filling_list.empty()) return;
    Room_Interior_Doctor();
}

void Hospital2_DoctorwayPointHolder::Room_Interior_Doctor() {
    Hospital2_doctor* d = doctor_of();
    if (!d) return;
    // Done before the route is known. When he is already in place, the pose chosen in
    // Doctor_reached replaces it straight away.
    d->show_walking_figure();
    // With no code queued, destination_pos keeps its last value and the route is worked out from
    // that.
    if (!d->destination_pos_list.empty()) d->destination_pos = d->destination_pos_list.front();
    const int from = d->current_pos;
    const int to = d->destination_pos;
    if (from == to) {
        Add_Waypoint_Medi_self_to_Medi_self();
        return;
    }
    // A pair outside the table starts nothing; its task stays at the front.
    if (const std::optional<DoctorRoute> route = DoctorRoutes::between(from, to)) call(route->operation);
}

// Does for a walk of no length what the walker's on_route_end does after a real one. The place
// code moves to current_pos and leaves the list first, because Doctor_reached picks the pose by
// current_pos and then checks the list for further tasks.
void Hospital2_DoctorwayPointHolder::Add_Waypoint_Medi_self_to_Medi_self() {
    Hospital2_doctor* d = doctor_of();
    if (!d) return;
    if (!d->destination_pos_list.empty()) {
        d->current_pos = d->destination_pos_list.front();
        d->destination_pos_list.erase(d->destination_pos_list.begin());
    }
    if (Hospital2_DoctorwayPointMover* w = walker()) w->Doctor_reached();
}

void Hospital2_DoctorwayPointHolder::build_route(const DoctorRoute& route) {
    Route points;
    for (int n : route.point_numbers()) points.push_back(wayPoint::named(world(), DoctorRoutes::point_name(n)));
    // The new route has to be in place before the next two calls: Doctor_pos_reset reads its first
    // point and moving restarts the walker on it.
    waypoints = std::move(points);
    // Seated at the table he is beside its point, so a walk from there begins on it.
    if (route.from == DoctorPlace::TABLE) Doctor_pos_reset();
    moving();
}

void Hospital2_DoctorwayPointHolder::moving() {
    Hospital2_DoctorwayPointMover* w = walker();
    if (!w) return;
    // The route is rewound before the flag is raised; the walker's update takes no step until the
    // flag is set.
    w->restart_route();
    w->isStartMoving = true;
}

void Hospital2_DoctorwayPointHolder::Doctor_pos_reset() {
    Hospital2_DoctorwayPointMover* w = walker();
    const wayPoint* first = point_at(waypoints, 0);
    if (!w || !first) return;
    const engine::Vec3 at = first->object().position();
    // Target and body get the same position, so no distance is left to the first point. Moving
    // only the body would leave the walker aiming at its earlier target.
    w->targetPosition = at;
    if (engine::Object* body = w->Doctor.get()) body->set_position(at);
}

void Hospital2_DoctorwayPointHolder::remove_food_item() {
    // Both text lists must have an entry, so that they are popped together and stay in step. The
    // place code is not touched here: the arrival has already removed it.
    if (Hospital2_doctor* d = doctor_of(); d && !d->Food_counter_filling_list.empty() && !d->Food_counter_name_list.empty()) {
        d->Food_counter_filling_list.erase(d->Food_counter_filling_list.begin());
        // The waiting spot's task has no station, so nothing to hide.
        if (engine::Object* station = station_of(d->Food_counter_name_list.front()))
            if (engine::Object* badge = station->find_child(DoctorPlaces::ORDER_BADGE)) badge->set_active(false);
        // The name goes last, since the badge above is found through it.
        d->Food_counter_name_list.erase(d->Food_counter_name_list.begin());
    }
    // Cleared even when nothing was popped. click_on_item refuses while it is set, so the next
    // queued walk depends on this.
    if (Hospital2_DoctorwayPointMover* w = walker()) w->isStartMoving = false;
    // Runs on the shortened queue: of three stations the first is gone, the second now shows 1 and
    // the third 2.
    update_other_food_counter_index();
}

void Hospital2_DoctorwayPointHolder::update_other_food_counter_index() {
    const Hospital2_doctor* d = doctor_of();
    const Hospital2_customer_manager* cm = manager();
    if (!d || !cm) return;
    // Stops at the shorter list, so a name without a number, or the reverse, is not read past its
    // end.
    for (std::size_t i = 0; i < d->Food_counter_filling_list.size() && i < d->Food_counter_name_list.size(); ++i) {
        const std::string& name = d->Food_counter_name_list[i];
        // Stations of a closed interior are not found: their badges keep their numbers.
        if (!world().find(name)) continue;
        engine::Object* station = station_of(name);
        InteriorBadge::set_digit(station ? station->find_child(DoctorPlaces::ORDER_DIGIT) : nullptr, cm,
                                 static_cast<int>(i) + 1);
    }
}

Hospital2_doctor* Hospital2_DoctorwayPointHolder::doctor_of() const { return doctor.get(); }

Hospital2_DoctorwayPointMover* Hospital2_DoctorwayPointHolder::walker() const { return way_mover.get(); }

Hospital2_customer_manager* Hospital2_DoctorwayPointHolder::manager() { return DoctorPlaces::customer_manager(world(), cust_mng_obj); }

// Takes the number from the name of the walker's object, or from this object's parent when no
// walker is linked.
int Hospital2_DoctorwayPointHolder::room_number() const {
    const Hospital2_DoctorwayPointMover* w = walker();
    const engine::Object* interior = w ? &w->object() : object().parent();
    return interior ? DoctorPlaces::room_number(interior->name()).value_or(0) : 0;
}

engine::Object* Hospital2_DoctorwayPointHolder::station_of(const std::string& name) const {
    engine::Object* inside = room_inside.get();
    return inside ? DoctorPlaces::station(*inside, world(), room_number(), name) : nullptr;
}

WS_REGISTER_COMPONENT(Hospital2_DoctorwayPointHolder)

}  // namespace game
