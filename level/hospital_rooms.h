// Hospital_rooms: a treatment room of the first hospital (see RoomsCore for what both
// hospitals' rooms share). Instead of an interior, a tap on a room outside a room selection asks
// for a nurse visit: the room joins the nurse's task queue with an order badge. "room7" is the
// wheelchair room (it takes taps only while a wheelchair patient waits, and the wheelchair trips
// queue rooms through it), "room19" the X-ray room (never queued by a tap), and the rooms put
// luggage down on the trolley carpet.
//
// The first hospital's play-state record ("Hospital_player" on "Player") and the nurse's route
// builder ("Hospital_wayPointHolder" on "WaypointsHolder") are reached through their declared
// fields and operations.
#pragma once

#include <array>
#include <string>

#include "engine/types.h"
#include "level/rooms_core.h"

namespace game {

class Hospital_rooms : public RoomsCore<HospitalRoomTraits> {
    WS_COMPONENT(Hospital_rooms)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital_wayPointHolder";
    static constexpr int WHEELCHAIR_ROOM_NUMBER = 7;
    // Where luggage pieces go on the trolley carpet, by how many pieces are already there; from
    // the seventh on a piece is shown where it stands.
    static constexpr std::array<engine::Vec3, 6> CARPET_SLOTS = {{
        {5.1f, -3.76f, 0}, {4.6f, -4.0f, 0}, {4.09f, -4.23f, 0}, {5.62f, -4.19f, 0}, {5.12f, -4.43f, 0}, {4.61f, -4.66f, 0},
    }};

    engine::ObjectRef ps_obj;  // "Player", with the play-state record
    engine::ObjectRef wheel_chair;
    engine::ObjectRef cart;
    engine::ObjectRef Xray_Bar;
    engine::ObjectRef wphold;  // "WaypointsHolder", with the nurse's route builder
    engine::ObjectRef trolly_on_carpet;
    engine::ObjectRef Room_callouts;

    static void declare(engine::TypeBuilder<Hospital_rooms>& t);

    void start() override;
    void on_tap() override;

    // Puts the luggage of the room last allocated on the trolley carpet. In the first level's
    // tutorial the level's first piece holds the game at the carpet's pointer "tut_tapLug" until
    // the piece is tapped.
    void gen_luggage_on_carpet();
    // The wheelchair trips: each queues this room for the nurse.
    void Player_Move_to_WheelChair();
    void Towords_WheelChair();
    void WheelChair_moveto_room();

protected:
    int selected_patient_disease() const override;
    std::string requested_patient() const override;
    void finish_room_selection(bool allocate_room) override;
    void on_assignment(engine::Object& patient) override;

private:
    // Asks for a nurse visit (a tap outside a room selection).
    void nurse_visit();
    // Appends the room number to the task queue and shows its place there on the badge,
    // unless the nurse is heading for this room already.
    void queue_room();
    // Appends the room name to the task queue's names and, when asked, wakes the nurse.
    void finish_queueing(bool start_nurse);
    bool level_one_tutorial() const;
    void luggage_tutorial(engine::Object& piece);
};

}  // namespace game
