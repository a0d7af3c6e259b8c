// HospitalRoomStay: three pieces of a first-hospital visit, run on the patient's visit holder:
//   - the stay in a room: when a route ends in the room the patient (and its companion) sit
//     down, in room 16 on the bed with the room doctor at the bedside, and after a pause with
//     the room's call-out (none in the wheelchair and X-ray rooms) the request cycle begins;
//   - the wheelchair trips of kind-4 patients through the wheelchair room "room7": seated there
//     on the wheelchair, pushed to their room by the nurse, and at the end fetched at the door;
//   - the X-ray room "room19": its patient owes the X-ray at once and is served by the room's
//     5-second countdown bar instead of the nurse.
// The nurse, the rooms and the room doctors are reached by name (HospitalVisitLinks).
#pragma once

#include <string>

#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"

namespace game {

class Hospital_wayHolder;

class HospitalRoomStay {
public:
    static constexpr double SETTLE_PAUSE = 0.05;
    static constexpr float XRAY_TIME = 5.0f;
    static constexpr const char* BED_ROOM = "room16";
    static constexpr const char* BRAIN_ROOM = "room18";
    static constexpr float BED_FIGURE_SCALE = 1.43f;
    static constexpr int BED_FIGURE_ORDER = -7651;
    static constexpr const char* XRAY_DOOR_CLOSE = "Xray_Door_Close";
    static constexpr const char* XRAY_LEVEL_KEY = "Hospitalroom6_upgrade";

    // Started by the walker with the room object when a route ends in the patient's room.
    static engine::Routine customer_hold(Hospital_wayHolder& h, engine::ObjectRef selected_room);
    // The nurse has pushed the rider to its room: it gets off and walks in.
    static void Wheelchair_to_room(Hospital_wayHolder& h);
    // The nurse has pushed the rider to the exit point: it gets off and walks to pay.
    static void Wheelchair_to_Exit(Hospital_wayHolder& h);

    // The X-ray in place of a patience bar: the price owed, the patient out of sight behind the
    // closed door, and the room's bar counting down.
    static void start_xray(Hospital_wayHolder& h);
    static void play_xray_door(Hospital_wayHolder& h, const char* clip);
    // Before a request the patient pauses with its room's call-out shown, except in the
    // wheelchair and X-ray rooms (and without a room).
    static bool has_call_out_pause(const Hospital_wayHolder& h);
    // Names the patient on its room's call-out and shows it; empty when there is no pause or
    // the room has no call-out.
    static engine::ObjectRef open_call_out(Hospital_wayHolder& h);
};

}  // namespace game
