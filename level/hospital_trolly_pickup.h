// Hospital_trolly_pickup: a luggage piece on the first hospital's trolley carpet. A tap sends
// the nurse for it: the piece joins her task queue (as "lugg" + its nurse stop) with its order
// badge, once per level and room; the room's entry in the play-state record's
// `trolly_carpet_select` remembers that it was asked for until the scene ends. In the first
// level's tutorial the tap also moves the tutorial on to tapping the room.
//
// The play-state record ("Hospital_player" on "Player") and the nurse's route builder (on
// "WaypointsHolder") are reached through their declared fields and operations.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital_trolly_pickup : public engine::Component {
    WS_COMPONENT(Hospital_trolly_pickup)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* LUGGAGE_PREFIX = "lugg";
    static constexpr const char* ASKED_LIST = "trolly_carpet_select";

    int counter_number = 0;  // the nurse stop of the luggage
    int room_no = 0;         // the room whose luggage this is
    engine::ObjectRef ps_obj;  // "Player", with the play-state record
    engine::ObjectRef wphold;  // "WaypointsHolder", with the nurse's route builder

    static void declare(engine::TypeBuilder<Hospital_trolly_pickup>& t);

    void start() override;
    void on_tap() override;

private:
    void advance_tutorial();
};

}  // namespace game
