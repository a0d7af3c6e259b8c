// Hospital2_interior_visit: the part of a second-hospital patient's visit that is played inside
// its room's interior, on every patient and companion object that has been given a room (the
// room adds it when it takes the patient). A patient that reaches its room on the floor enters
// the interior: its floor picture goes, its interior figure ("2D") walks the interior points
// ("way_room1 N") from the entrance to the interior desk, then to the treatment spots and the
// intensive-care bed, and back out to the cash desk (or out unpaid, having earned nothing). A
// couple's companion sits at the interior's table meanwhile.
//
// The walk, the requests and the bars go on whether or not the interior is open; only the
// figure is drawn just while it is. The routes are the visit holder's (`waypoints`, `moving()`),
// walked by the patient walker, which hands the two arrival stages back here
// (`customer_hold` in the room on the floor, `customer_hold_inside_room` at the end of an
// interior route). The stages after an arrival (the request, its bar, paying) are the holder's,
// reached by name.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"

namespace engine {
class Object;
}

namespace game {

class Hospital2_customer;
class Hospital2_customer_manager;
class Hospital2_wayHolder;
class Hospital2_waymover;

class Hospital2_interior_visit : public engine::Component {
    WS_COMPONENT(Hospital2_interior_visit)
public:
    // Interior position codes (`current_pos`, `destination_pos` of the patient record).
    static constexpr int OUTSIDE = 0;
    static constexpr int DESK = 3;
    static constexpr int LEFT_CHAIR = 10;
    static constexpr int RIGHT_CHAIR = 20;
    static constexpr int BED = 30;
    static constexpr int INTENSIVE_CARE = 40;
    // Interior route points are this followed by their number.
    static constexpr const char* POINT_PREFIX = "way_room1 ";
    static constexpr int ENTRANCE_POINT = 100;
    static constexpr int TABLE_POINT = 2;

    // Stage timings, in game time.
    static constexpr engine::Seconds ARRIVAL_PAUSE = 0.05;      // before each arrival stage
    static constexpr engine::Seconds DOOR_CLOSING_TIME = 0.5;   // the floor door closes behind it
    static constexpr engine::Seconds ENTERED_PAUSE = 1.0;       // after the walk inside starts
    static constexpr engine::Seconds INTENSIVE_CARE_DELAY = 0.5;
    static constexpr engine::Seconds NURSE_TYPING_TIME = 0.22;
    static constexpr engine::Seconds TABLE_TO_NEXT_SPOT = 1.0;  // a companion back at its table
    static constexpr float CHARACTER_SCALE = 0.7f;

    // The interior route from one place to another, as interior point numbers in walking
    // order; empty for a pair without a route.
    static std::span<const int> interior_route(int from, int to);

    // The visit on a patient or companion object; null when it has none.
    static Hospital2_interior_visit* of(const engine::Object& character);

    // The picture of the patient's next treatment spot in room `room_no` (the interior's own
    // spot pictures for rooms 12, 16 and 17); empty when the manager has none.
    static std::string set_counter_image(const Hospital2_customer& patient, const Hospital2_customer_manager& manager,
                                         int room_no);

    static void declare(engine::TypeBuilder<Hospital2_interior_visit>& t);

    // Builds, on this character's route, the interior route from the `current_pos` of the
    // character `h_c` to its `destination_pos`, and starts the walk. Nothing for a character
    // outside the interior, or for a pair without a route.
    void Room_Interior(engine::ObjectRef h_c);
    // The way in to the interior desk; a companion's to its table.
    void Add_Way_Enter_to_reception();

    // The route builders of the interior; each makes a new route and starts the walk.
    void Add_Way_recp_to_Leftchair();
    void Add_Way_recp_to_Bed();
    // Out from the desk, with the companion; a companion sent out for a sofa trip (`h_c` with
    // `is_child_food`) goes alone and takes its patient's requests.
    void Add_Way_Recp_to_Exit(engine::ObjectRef h_c);
    void Add_Way_Leftchair_to_Exit();
    void Add_Way_Leftchair_to_Bed();
    void Add_Way_Leftchair_to_ICU();
    void Add_Way_Rightchair_to_Exit();
    void Add_Way_Rightchair_to_ICU();
    void Add_Way_Bed_to_Exit();
    void Add_Way_Bed_to_Rightchair();
    void Add_Way_Bed_to_ICU();
    void Add_Way_ICU_to_Exit();

    // The room stay on the floor: the door closes and the character enters the interior.
    engine::Routine customer_hold(engine::ObjectRef selected_room);
    // The end of an interior route: seated, asking, or out of the interior.
    engine::Routine customer_hold_inside_room();
    // The desk nurse types, then turns to her activity.
    engine::Routine Nurse_Animation();

    // Route-point call-backs of the interior points.
    void interior_door_open();
    void patient_inside_room();
    void patient_treatment_done();
    void layer_for_chair_bed();
    void layer_for_icu();
    void ICU_door_open();
    void cust_waiting() {}

private:
    Hospital2_wayHolder* holder() const;
    Hospital2_waymover* walker() const;
    Hospital2_customer* record() const;
    Hospital2_customer_manager* manager() const;
    engine::Object* companion() const;
    Hospital2_interior_visit* companion_visit() const;
    bool is_companion() const;

    // Room number and interior of the character's room.
    int room_number() const;
    engine::Object* interior() const;
    engine::Object* inside() const;
    bool interior_open() const;

    // A new route of these interior points on this character, walked from its first point.
    void walk_points(std::span<const int> points);
    void build_exit_route(std::span<const int> points);
    // The route's point just reached and the next one (-1 when there is none).
    int reached_point() const;
    int next_point() const;
    bool reached_last_point() const;

    void arrive_at_desk(Hospital2_customer& patient);
    void sit(const char* figure, const char* seat);
    // A companion at the interior's table: seated there, its pictures in front of the table.
    void sit_at_table();
    // Seats this companion once its walk to the table has ended.
    engine::Routine sit_at_table_on_arrival();
    void leave_interior(Hospital2_customer& patient);
    void arrive_as_companion(Hospital2_customer& companion);
    void exit_tutorial_step(bool sofa_trip);

    void set_walk_order(int order);
    void set_shadow_order(int order);
    void show_child(const std::string& path, bool shown);
    void play_door(const char* clip);
    void show_spot_40(bool shown);
};

}  // namespace game
