// HospitalRequestCycle: a first-hospital patient's requests in its room, run on its visit
// holder. Each time the patient is ready for its next request a state machine on the request's
// ordinal decides: show it in the room, walk to a sofa to be served there, send the companion
// to a sofa in its place, wait for a sofa to free, or walk back from the sofa to the room. The
// after-service step (tip by the bar, the pause before the next request, going to pay) and the
// companion's way back from its sofa are here too.
#pragma once

#include <string>

#include "engine/routine.h"

namespace game {

class Hospital_wayHolder;

class HospitalRequestCycle {
public:
    // Seconds between a served request and the next one, and how long the room's call-out
    // shows before it (not in the wheelchair and X-ray rooms).
    static constexpr double NEXT_REQUEST_PAUSE = 1.0;
    static constexpr double CALL_OUT_TIME = 5.25;
    // Seconds after a request shows before a sofa asks the nurse again.
    static constexpr double SOFA_RECHECK_PAUSE = 0.3;
    static constexpr const char* SOFA1 = "sofa30";
    static constexpr const char* SOFA2 = "sofa31";
    static constexpr const char* SOFA1_POINT = "way 30";
    static constexpr const char* SOFA2_POINT = "way 31";

    static void cust_next_request(Hospital_wayHolder& h);
    // Every frame: a patient waiting for a sofa takes the request's ordinal again once a sofa
    // is free.
    static void sofa_wait(Hospital_wayHolder& h);
    static void remove_food_item_gen_next(Hospital_wayHolder& h);
    static void send_childback_room(Hospital_wayHolder& h);
    static void move_custSofaToRoom(Hospital_wayHolder& h);
    static void Wait_Outside_room(Hospital_wayHolder& h);
    static void LeaveRoom(Hospital_wayHolder& h);
    static engine::Routine wait_to_gen_next_request(Hospital_wayHolder& h);
    static engine::Routine chkForPlayer(Hospital_wayHolder& h);

    // The companion follows its patient: shown, on the patient's route, walker on, standing,
    // neither for the room nor for a sofa.
    static void follow_patient(Hospital_wayHolder& patient, Hospital_wayHolder& companion);
    // Shows the front request of `h` in its bubble (picture by counter number).
    static void show_front_request(Hospital_wayHolder& h);
    // Either sofa is free; the sofa `h` sits on (1 or 2; 2 when it sits on neither).
    static bool sofa_free(const Hospital_wayHolder& h);
    static int sofa_of(const Hospital_wayHolder& h);
};

}  // namespace game
