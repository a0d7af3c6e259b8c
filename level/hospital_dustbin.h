// Hospital_dustbin: the first hospital's dustbin, where the nurse empties her cart of garbage.
// A tap (bound by the scene to `DustbinRemove`) queues one visit: a dustbin already in the
// nurse's task queue refuses until she has been there. Its name is four letters followed by its
// nurse stop, like every station's. In the first level's tutorial, while its pointer
// "tut_tapDustbin" shows (the first garbage holds the game there), this tap takes the pointer
// down, lets time run again, opens the hall's stations and brings "room12" into play.
//
// The play-state record ("Hospital_player" on "Player") and the nurse's route builder (on
// "WaypointsHolder") are reached through their declared fields and operations.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital_dustbin : public engine::Component {
    WS_COMPONENT(Hospital_dustbin)
public:
    static constexpr const char* PLAY_STATE_TYPE = "Hospital_player";
    // The room the end of the first tutorial lets patients into.
    static constexpr const char* TUTORIAL_ROOM = "room12";

    int counter_number = 0;   // its nurse stop
    std::string counter_name;  // its own name, taken at start
    engine::ObjectRef player_obj;  // "Player", with the play-state record
    engine::ObjectRef wphold;      // "WaypointsHolder", with the nurse's route builder

    static void declare(engine::TypeBuilder<Hospital_dustbin>& t);

    void start() override;
    // Queues the nurse's visit; silent while one is queued.
    void DustbinRemove();

private:
    bool hint_shown() const;
    void end_first_tutorial();
};

}  // namespace game
