// HospitalPatientPayment: how a first-hospital patient leaves, run on its visit holder: waiting
// at the pay point, the player's collection with its room, vip and floor bonuses, a patience bar
// running out (at the desk, on a sofa, in the room, or the X-ray countdown ending), the unpaid
// ways out by room, and the loss and level bookkeeping each leaving patient does once. The
// bonus amounts are the second hospital's (PatientPayment).
#pragma once

#include <string>

#include "engine/routine.h"

namespace game {

class Hospital_wayHolder;

class HospitalPatientPayment {
public:
    static constexpr double PAY_PAUSE = 1.0;
    static constexpr int VIP_ROOM_BONUS = 9;
    static constexpr const char* VIP_ROOM = "room16";
    static constexpr const char* CURED_KEY = "Hospital_Cure_Patients";
    static constexpr const char* LOST_KEY = "Hospital_Lost_Patients";
    static constexpr const char* LEFT_TAG = "empty";
    static constexpr const char* CART_PANEL = "player_cart_panel";
    static constexpr const char* LUGGAGE_PREFIX = "lugg";

    static void PayBill(Hospital_wayHolder& h);
    static engine::Routine pay_add_bar_wait(Hospital_wayHolder& h);
    static void player_collect_money(Hospital_wayHolder& h);
    static void chk_for_extra_bonus(Hospital_wayHolder& h);
    static void chkBonus(Hospital_wayHolder& h, const std::string& required_key);
    static void exit_customer_here(Hospital_wayHolder& h);
    static void Exit_Customer(Hospital_wayHolder& h);

    // The patience bar has run out (room 19: the X-ray countdown has ended).
    static void bar_ran_out(Hospital_wayHolder& h);
    // After a loss at the desk: the first seated patient whose room is free comes forward.
    static void call_next_to_desk(Hospital_wayHolder& h);
    // The patient stands again: standing picture on, seated pose off, on the default layer.
    static void stand_up(Hospital_wayHolder& h);
};

}  // namespace game
