// Hospital2_wayHolder: the visit holder of a second-hospital patient, one on every patient and
// every companion object beside its walker (Hospital2_waymover) and its patient record. It owns
// the patient's current route, the visit flags the walker reads whenever a route ends, the
// patience bar now shown, the money the patient will pay and the links between a patient and
// its companion.
//
// It builds the routes on the hall floor: from the entrance to the reception desk (when the
// object starts), from the desk along the room's wing into the room (`move_cust_to_room`, after
// the room tap) and from the room to the pay point (`exit_counter`). Every builder makes a new
// route list and ends with `moving()`, which restarts the walker on it. The stages after those
// routes (requests, paying, sofa trips, the room interior) are reached by name.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/hospital2_counter_details.h"
#include "visits/patient_routes.h"
#include "visits/visit_holder_shared.h"

namespace game {

class Hospital2_customer;
class Hospital2_customer_manager;
class Hospital2_player;
class Hospital2_waymover;

class Hospital2_wayHolder : public engine::Component,
                            public visit_holder_shared::VisitHolderFields<Hospital2_customer_manager, Hospital2_customer> {
    WS_COMPONENT(Hospital2_wayHolder)
public:
    // Seconds a patience bar takes to fill unless the template sets another value.
    static constexpr float DEFAULT_WAIT_TIME = 15.0f;
    // Seconds after the patient starts before its companion is cloned.
    static constexpr engine::Seconds COMPANION_DELAY = 0.17;
    // Patience-bar bands: below LOW the happy face, below HIGH the normal one, else the sad one.
    static constexpr float BAR_BAND_LOW = visit_holder_shared::BAR_BAND_LOW;
    static constexpr float BAR_BAND_HIGH = visit_holder_shared::BAR_BAND_HIGH;
    static constexpr const char* INTERIOR_BAR_NAME = "CustomerBar2D";

    engine::ObjectRef CustomerBar2D; // template of the interior bar
    engine::ObjectRef item_lost;     // template value, no use here
    engine::ObjectRef room_interior; // "room_interior", found at start
    engine::ObjectRef fillbar_ICU;   // the intensive-care bar now shown
    std::string customer_type;
    std::vector<int> get_counter_details;  // result of the last service-data query
    engine::CompRef<Hospital2_waymover> waymove_obj;
    engine::CompRef<Hospital2_player> ps_obj;
    bool gen_next_customer_seq = false;
    bool iscust_in_room = false;     // the patient reached its room on the floor
    bool cash_request = false;       // the bar shown is the cash-desk bar
    int mini_game_bonus = 0;
    std::vector<engine::ObjectRef> all_child_go;
    Hospital2_counter_details rc_details;
    // The running bar's fill (`bar_value`) goes from 0 to 1.

    Hospital2_wayHolder() : VisitHolderFields(DEFAULT_WAIT_TIME) {}
    static void declare(engine::TypeBuilder<Hospital2_wayHolder>& t);

    // Finds its partners, sends the patient (or the companion) along the entrance route to the
    // reception desk and, for a couple, clones the companion shortly after.
    void start() override;

    // Restarts the walker on the current route: not held, both indices 0, walking.
    void moving();
    // Places `patient` on the first point of this holder's route and targets that point.
    void patient_pos_reset(engine::ObjectRef patient);
    // The route from the desk along the wing into the room named in the record's
    // `alloted_room_name`; a companion walks the very same list.
    void move_cust_to_room();
    // Frees the room, asks for the next patient and sends the patient to the pay point.
    void exit_counter();
    // Called at the reception desk: the floor patience bar.
    void add_wait_on_reception();
    // Points the player at what to tap in the open room interior.
    void check_pop_up();
    // The bill in the request bubble, with its tap collider; only route points call it.
    void reset_customer_queue_onreception();

    // Shows the floor bar (the cash-desk bar when `cash_request` is set) and starts it.
    void add_bar_to_customer();
    // Takes the patient off its alert list and refreshes the alert marks.
    void check_bar();
    // Runs the floor or cash-desk bar: fills from 0 to 1 in `time` seconds unless a stop flag
    // ends it; a full bar hands over to `outterblock_method`. The bar object goes at the end.
    engine::Routine BarProgress(float time);

    // The request cycle inside the room interior (see RequestCycle).
    void cust_next_request1();
    void cust_next_request() {}  // nothing asks again on this hospital's floor
    void move_next_counter();
    std::string set_counter_image(int room_no) const;
    void reset_requestPos();
    void reset_requestPos2D();
    void remove_food_item_gen_next();
    void MiniGame_Finish();
    // The interior bars (see InteriorBars).
    void add_2Dbar_to_customer();
    void add_2Dbar_to_ICU();
    // The waiting voice, a woman's or a man's by the patient's name.
    void raise_waiting_voice() const;
    engine::Routine wait_for_doctor_activity();
    engine::Routine wait_to_gen_next_request();

    // Paying, the unpaid ways out and the loss bookkeeping (see PatientPayment).
    void PayBill();
    engine::Routine pay_add_bar_wait();
    void player_collect_money();
    void chk_for_extra_bonus();
    void chkBonus(std::string required_key);
    void outterblock_method();
    void exit_customer_here();
    void Exit_Customer();
    void Cash_counter_waiting(engine::ObjectRef holder);
    // Empties the room and switches off its tap.
    void free_room(engine::Object& room);

    // Clones the companion from its template, links the two and names it after its patient.
    engine::Routine gen_child_customer();

    // The companion's sofa trip and its following its patient out (see CompanionTrips).
    // Either sofa is free.
    bool sofa_free();
    // A companion at its room's entrance with its patient's request walks to a free sofa.
    void move_to_sofa();
    // A companion served on its sofa, or whose bar ran out there, walks back into the room.
    void send_childback_room();
    // The first companion waiting for a sofa goes, when one is free.
    void check_Sofa_Status();
    // On a patient's holder: its companion follows it to the cash desk, or out of the building.
    engine::Routine enable_child2();
    engine::Routine enable_child_Exit();

    // The walker of this object.
    Hospital2_waymover* walker() const;
    // The holder on another patient or companion object; null when it has none.
    static Hospital2_wayHolder* of(const engine::Object* character);

private:
    Hospital2_customer* record() const;
    Hospital2_customer_manager* manager() const;
    void new_route();
    // The wing of room `suffix` into `rooms_desti_parent`.
    void find_wing(const std::string& suffix);
    void show_child(const std::string& path, bool shown);
    // The bar's pictures for the fill `v`.
    void show_bar_band(float v);
};

}  // namespace game
