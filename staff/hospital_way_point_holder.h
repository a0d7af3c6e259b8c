// Hospital_wayPointHolder: the first hospital's nurse route builder, on "WaypointsHolder". It
// builds her routes as the second hospital's builder does (NurseRouteBuilder) with this
// hospital's two upper holder groups and their hub rules, and it runs the wheelchair trips:
// after each task it takes the wheelchair on to the next waiting room, seats a rider and pushes
// it to the exit point "waypoint 0", drops it at its room, or sends the wheelchair back to its
// room "rooms/room7".
//
// The play-state record ("Hospital_player" on "Player") is reached directly; the rooms and the
// patients' visit holders through their declared fields and operations.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "staff/nurse_route_builder.h"

namespace game {

class Hospital_player;

class Hospital_wayPointHolder : public NurseRouteBuilder {
    WS_COMPONENT(Hospital_wayPointHolder)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* ROOM_TYPE = "Hospital_rooms";
    static constexpr const char* ROOM_PREFIX = "rooms/room";
    static constexpr int WHEELCHAIR_ROOM = 7;
    // Where a wheelchair rider is pushed to before it walks to the cash desk.
    static constexpr const char* EXIT_STOP = "0";
    // A route ending here took the wheelchair back to its room: the rider stays seated.
    static constexpr const char* WHEELCHAIR_STOP = "waypoint 7";
    static constexpr int SEATED_BACK_ORDER = -1500;

    engine::ObjectRef ps_obj;  // "Player", with the play-state record

    static void declare(engine::TypeBuilder<Hospital_wayPointHolder>& t);

    void start() override;

    // Builds the route to the front task and starts the nurse; refused while she walks, with an
    // empty queue, or while a "19" is queued.
    void click_on_item();
    void moving();
    void move_left() { moving(); }
    void move_right() { moving(); }
    // Pops the front task, hides its badge, lowers the walking flag, renumbers the badges and
    // moves the wheelchair trip on.
    void remove_food_item();
    void update_other_food_counter_index();
    // The route to the front task without hub points (the wheelchair going back).
    void Wheel_chair_return();
    // The route to "waypoint 0" with the seated rider, who is then on its way out.
    void Player_move_to_Exit_Point();

private:
    engine::Object* player();
    // The play-state record on `ps_obj`; null without one.
    Hospital_player* play_state();
    engine::Object* room(int number);
    void wheelchair_step(const std::string& last_point);
    void seat_rider(engine::Object& rider, std::vector<int>& needed);
    void drop_rider(engine::Object* rider, const std::vector<int>& needed);

    engine::CompRef<Hospital_player> m_record;
};

}  // namespace game
