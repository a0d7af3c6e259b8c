// RequestCycle: the second-hospital patient's requests inside its room interior, run on its
// visit holder. It shows the request now open (a treatment spot, a medicine or test, or a
// companion's sofa item), hands a served request over (tip by the bar, the doctor's pause) and
// picks the next step: the next spot, the companion's sofa trip or the way to pay.
#pragma once

#include <string>

#include "engine/routine.h"

namespace game {

class Hospital2_wayHolder;

class RequestCycle {
public:
    // Seconds of the doctor's pause after a hand-over, then before the next request.
    static constexpr double DOCTOR_PAUSE = 2.0;
    static constexpr double NEXT_REQUEST_PAUSE = 1.5;
    static constexpr double FLOOR_NEXT_REQUEST_PAUSE = 1.0;

    // The coins a served patient still pays for the bar's fill `v` at hand-over.
    static int tip_after(int money, float v);

    static void cust_next_request1(Hospital2_wayHolder& h);
    static void move_next_counter(Hospital2_wayHolder& h);
    // The picture of the patient's next treatment spot in room `room_no`; empty when unknown.
    static std::string set_counter_image(const Hospital2_wayHolder& h, int room_no);
    static void reset_requestPos(Hospital2_wayHolder& h);
    static void reset_requestPos2D(Hospital2_wayHolder& h);
    static void remove_food_item_gen_next(Hospital2_wayHolder& h);
    static void MiniGame_Finish(Hospital2_wayHolder& h);

    static engine::Routine wait_for_doctor_activity(Hospital2_wayHolder& h);
    static engine::Routine wait_to_gen_next_request(Hospital2_wayHolder& h);
};

}  // namespace game
