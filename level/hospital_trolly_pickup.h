// Hospital_trolly_pickup: a luggage piece on the first hospital's trolley carpet. A tap sends
// the nurse for it: the piece joins her task queue (as "lugg" + its nurse stop) with its order
// badge, once per level and room; the room's entry in the play-state record's
// `trolly_carpet_select` remembers that it was asked for until the scene ends. In the first
// level's tutorial the tap also moves the tutorial on to tapping the room.
//
// The pieces are named "lugg" + room, while the task queue names them "lugg" + stop: the nurse's
// route builder and her stop at the carpet find a queued piece by its stop (`piece_at_stop`).
//
// The play-state record ("Hospital_player" on "Player") and the nurse's route builder (on
// "WaypointsHolder") are reached through their declared fields and operations.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace engine {
class World;
}

namespace game {

class Hospital_trolly_pickup : public engine::Component {
    WS_COMPONENT(Hospital_trolly_pickup)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    static constexpr const char* LUGGAGE_PREFIX = "lugg";
    static constexpr const char* ASKED_LIST = "trolly_carpet_select";
    static constexpr const char* CARPET = "trolly_on_carpet";

    int counter_number = 0;  // the nurse stop of the luggage
    int room_no = 0;         // the room whose luggage this is
    engine::ObjectRef ps_obj;  // "Player", with the play-state record
    engine::ObjectRef wphold;  // "WaypointsHolder", with the nurse's route builder
    // Its room's luggage has come this level (a room brings its luggage once a level).
    bool luggage_came = false;

    static void declare(engine::TypeBuilder<Hospital_trolly_pickup>& t);

    void start() override;
    void on_tap() override;

    // The piece on the trolley carpet ("trolly_on_carpet") whose nurse stop is `stop`, or whose
    // room is `room`; none when the carpet has none.
    static Hospital_trolly_pickup* piece_at_stop(engine::World& world, int stop);
    static Hospital_trolly_pickup* piece_of_room(engine::World& world, int room);
    // The queue's name for a piece ("lugg" + its stop) and its room's ("lugg" + room), which the
    // cart and the patient's request carry.
    std::string queue_name() const { return LUGGAGE_PREFIX + std::to_string(counter_number); }
    std::string luggage_name() const { return LUGGAGE_PREFIX + std::to_string(room_no); }

private:
    void advance_tutorial();
};

}  // namespace game
