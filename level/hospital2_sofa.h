// Hospital2_sofa: one of the two request sofas "sofa30" and "sofa31" of the second hospital's
// floor. A companion of a couple sits there with its patient's food or drink request (the
// sofa's occupant is the play-state record's `sofa1_request_customer` / `sofa2_request_customer`),
// and a tap on the sofa queues the nurse to it. Its look follows the sofa level.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "level/hospital2_player.h"

namespace game {

class Hospital2_sofa : public engine::Component {
    WS_COMPONENT(Hospital2_sofa)
public:
    // The sofa level (1 to 3), raised on the upgrade screen; written as 1 when missing.
    static constexpr const char* SOFA_UPGRADE_KEY = "Hospital2sofa_upgrade";
    static constexpr int LOOK_COUNT = 3;
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital2_wayPointHolder";

    int counter_number = 0;   // the nurse-stop number from the object name: 30 or 31
    std::string counter_name; // the object name, the station name in the task queue
    engine::CompRef<Hospital2_player> player_obj;
    engine::ObjectRef wphold;  // "WaypointsHolder", the nurse's route builder

    static void declare(engine::TypeBuilder<Hospital2_sofa>& t);

    void start() override;
    // Queues the nurse to this sofa, once. The badge shows unless the sofa is already the
    // nurse's current or last destination.
    void on_tap() override;
};

}  // namespace game
