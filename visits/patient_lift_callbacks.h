// PatientLiftCallbacks: the lift points' call-backs of a patient walker, the same in both
// hospitals (see patient_lift_ride.h): a walker W derives from it beside its walking core and
// names these operations in its table with declare_lift(). W gives the visit holder's
// `customer_move_up_down` through holder(), is_companion(), walk_route(), `currentWaypoint`,
// `suspended` and show_child(), and befriends this class.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "visits/patient_lift_ride.h"

namespace game {

template <class W>
class PatientLiftCallbacks {
public:
    // Out of sight this long on the floor a lift brought the patient to.
    static constexpr engine::Seconds LIFT_EXIT_PAUSE = 0.2;
    using Lift = PatientLiftRide::Lift;

    // Lift points and cabin points.
    void way_1_1_fn() { ride(&PatientLiftRide::at_lower_floor, Lift::Left); }
    void way_2_1_fn() { ride(&PatientLiftRide::at_upper_floor, Lift::Left); }
    void way_1_2_fn() { ride(&PatientLiftRide::at_lower_floor, Lift::Right); }
    void way_2_2_fn() { ride(&PatientLiftRide::at_upper_floor, Lift::Right); }
    void way_1_aaa_fn() { ride(&PatientLiftRide::at_lower_cabin, Lift::Left); }
    void way_1_bbb_fn() { ride(&PatientLiftRide::at_upper_cabin, Lift::Left); }
    void way_1_ccc_fn() { ride(&PatientLiftRide::at_lower_cabin, Lift::Right); }
    void way_1_ddd_fn() { ride(&PatientLiftRide::at_upper_cabin, Lift::Right); }
    void set_player_t_f() { hide_before_cabin(Lift::Left); }
    void set_player_t_f_2() { hide_before_cabin(Lift::Right); }
    // The exit pause after a lift ride: held, then shown again.
    engine::Routine delay_for_true() {
        co_await engine::wait(LIFT_EXIT_PAUSE);
        walker().suspended = false;
        walker().show_child(PatientLiftRide::PICTURE, true);
    }

    static void declare_lift(engine::TypeBuilder<W>& t) {
        using L = PatientLiftCallbacks;
        t.method("way_1_1_fn", &L::way_1_1_fn)
            .method("way_2_1_fn", &L::way_2_1_fn)
            .method("way_1_2_fn", &L::way_1_2_fn)
            .method("way_2_2_fn", &L::way_2_2_fn)
            .method("way_1_aaa_fn", &L::way_1_aaa_fn)
            .method("way_1_bbb_fn", &L::way_1_bbb_fn)
            .method("way_1_ccc_fn", &L::way_1_ccc_fn)
            .method("way_1_ddd_fn", &L::way_1_ddd_fn)
            .method("set_player_t_f", &L::set_player_t_f)
            .method("set_player_t_f_2", &L::set_player_t_f_2);
        t.routine("delay_for_true", &L::delay_for_true);
    }

private:
    W& walker() { return static_cast<W&>(*this); }
    // The walker as a lift rider at the point just reached.
    LiftRider rider() {
        W& w = walker();
        const auto* h = w.holder();
        return LiftRider{w.world(), w.object(), w.walk_route(), w.currentWaypoint, h && h->customer_move_up_down,
                         w.is_companion()};
    }
    // A ride that leaves the patient on the other floor holds it there for the exit pause.
    void ride(bool (*call_back)(Lift, LiftRider&), Lift lift) {
        LiftRider r = rider();
        if (!call_back(lift, r)) return;
        walker().suspended = true;
        walker().start_routine("delay_for_true");
    }
    void hide_before_cabin(Lift lift) {
        LiftRider r = rider();
        PatientLiftRide::hide_before_lower_cabin(lift, r);
    }
};

}  // namespace game
