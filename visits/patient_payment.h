// PatientPayment: how a second-hospital patient leaves, run on its visit holder: waiting at the
// pay point, the player's collection with its room and floor bonuses, a patience bar running
// out (at the desk, at the cash desk, on a sofa or in the room), the unpaid way out, and the
// loss and level bookkeeping every leaving patient does exactly once.
#pragma once

#include <string>

#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class Hospital2_wayHolder;

class PatientPayment {
public:
    static constexpr double PAY_PAUSE = 1.0;
    static constexpr int VIP_ROOM_BONUS = 9;
    static constexpr const char* VIP_ROOM = "room16";
    static constexpr const char* CURED_KEY = "Hospital2_Cure_Patients";
    static constexpr const char* LOST_KEY = "Hospital2_Lost_Patients";

    // Coins the room's upgrade level adds to a paying patient's bill.
    static int room_bonus(int upgrade_value);
    // Bonus coins of one floor or sofa upgrade at `level`.
    static int floor_bonus(int level);

    static void PayBill(Hospital2_wayHolder& h);
    static engine::Routine pay_add_bar_wait(Hospital2_wayHolder& h);
    static void player_collect_money(Hospital2_wayHolder& h);
    static void chk_for_extra_bonus(Hospital2_wayHolder& h);
    static void chkBonus(Hospital2_wayHolder& h, const std::string& required_key);
    static void outterblock_method(Hospital2_wayHolder& h);
    static void exit_customer_here(Hospital2_wayHolder& h);
    static void Exit_Customer(Hospital2_wayHolder& h);
    // After a loss at the desk: the first seated patient whose room is free comes forward.
    static void call_next_to_desk(Hospital2_wayHolder& h);
    // The first patient of the pay queue, in its place, gets its cash-desk bar.
    static void Cash_counter_waiting(Hospital2_wayHolder& h, engine::ObjectRef head);
};

}  // namespace game
