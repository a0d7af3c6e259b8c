// SofaCore: what both hospitals' request sofas "sofa30" and "sofa31" share. A patient or a
// companion sits there with a request (the sofa's occupant is the play-state record's
// `sofa1_request_customer` / `sofa2_request_customer`), and a tap on the sofa queues the nurse
// to it, once, and not while a wheelchair trip is active or asked for. The order badge shows
// unless the sofa is already the nurse's current or last destination. Its look follows the
// sofa level. Hospital2_sofa and Hospital_sofa are the two concrete sofas; the second
// hospital's also ends a tutorial step on a tap.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital2_player;
class Hospital_player;

struct Hospital2SofaTraits {
    using Player = Hospital2_player;
    static constexpr const char* SOFA_UPGRADE_KEY = "Hospital2sofa_upgrade";
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital2_wayPointHolder";
};

struct HospitalSofaTraits {
    using Player = Hospital_player;
    static constexpr const char* SOFA_UPGRADE_KEY = "Hospitalsofa_upgrade";
    static constexpr const char* ROUTE_BUILDER_TYPE = "Hospital_wayPointHolder";
};

template <class Traits>
class SofaCore : public engine::Component {
public:
    using Player = typename Traits::Player;

    // The sofa level (1 to 3), raised on the upgrade screen; written as 1 when missing.
    static constexpr const char* SOFA_UPGRADE_KEY = Traits::SOFA_UPGRADE_KEY;
    static constexpr int LOOK_COUNT = 3;
    static constexpr const char* ROUTE_BUILDER_TYPE = Traits::ROUTE_BUILDER_TYPE;

    int counter_number = 0;   // the nurse-stop number from the object name: 30 or 31
    std::string counter_name; // the object name, the station name in the task queue
    engine::CompRef<Player> player_obj;
    engine::ObjectRef wphold;  // "WaypointsHolder", the nurse's route builder

    template <class Self>
    static void declare_fields(engine::TypeBuilder<Self>& t) {
        t.field("counter_number", &Self::counter_number)
            .field("counter_name", &Self::counter_name)
            .field("player_obj", &Self::player_obj)
            .field("wphold", &Self::wphold);
    }

    void start() override;
    // Queues the nurse to this sofa, once.
    void on_tap() override;

protected:
    SofaCore() = default;
    // The hospital's own step of an accepted tap, before the badge is numbered.
    virtual void on_queued() {}
};

extern template class SofaCore<Hospital2SofaTraits>;
extern template class SofaCore<HospitalSofaTraits>;

}  // namespace game
