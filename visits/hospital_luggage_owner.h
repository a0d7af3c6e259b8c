// HospitalLuggageOwner: a first-hospital walk-in that brings its luggage. It sits on the walk-in
// templates beside the visit holder, and the desk point "way 0" names its `bring_luggage` as
// its second call-back, so it runs as the patient starts from the desk for the room it has just
// been given (a route begins where the patient stands, and that point counts as reached at
// once). The first walk-in given each treatment room in a level brings its luggage: the room
// puts the piece on the trolley carpet (`gen_luggage_on_carpet`, reached by name on the room)
// and the patient's last request becomes the piece ("lugg" + room, under the piece's nurse stop
// as counter number, whose picture the bubble shows), which the nurse fetches from the carpet
// and hands over in the room.
//
// No luggage comes with the X-ray room or the wheelchair room, with a patient that is not a
// walk-in or walks with a companion, with the first level's tutorial patient, or when the room
// last assigned (`room_no_allocate`) is not the patient's own. In the first level's tutorial,
// which keeps the hall's taps off, the piece put down takes taps at once.
//
// The play-state record and the rooms are reached by their type names and declared fields.
#pragma once

#include "engine/component.h"

namespace game {

class HospitalLuggageOwner : public engine::Component {
    WS_COMPONENT(HospitalLuggageOwner)
public:
    static constexpr const char* ROOM_PREFIX = "room";

    static void declare(engine::TypeBuilder<HospitalLuggageOwner>& t);

    // Brings the luggage when this patient has just been given a treatment room whose luggage
    // has not come this level; otherwise nothing.
    void bring_luggage();
};

}  // namespace game
