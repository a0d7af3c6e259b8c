// Hospital2_treatment: a treatment spot inside a second-hospital room interior ("room_inside/10"
// left chair, "/20" right chair, "/30" bed, "/40" intensive-care bed). A tap is the patient's when
// the room's patient asks for this spot as its next treatment: the patient walks there (and the
// desk nurse looks up if it left her desk). Any other tap queues the doctor to the spot, once,
// with an order badge; the intensive-care bed is never his to go to.
#pragma once

#include "engine/animator.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_rooms.h"

namespace game {

class Hospital2_customer;

class Hospital2_treatment : public engine::Component {
    WS_COMPONENT(Hospital2_treatment)
public:
    // The intensive-care bed: patients go there, the doctor never does.
    static constexpr int INTENSIVE_CARE_SPOT = 40;
    static constexpr engine::Seconds NURSE_LOOK_UP_TIME = 0.22;
    static constexpr const char* REQUEST_PICTURE = "2D/resuest2D_bar/request_bg/request_item";

    int Treatment_counter_ID = 0;  // the spot's interior position code
    engine::CompRef<Hospital2_rooms> room;  // the room whose interior holds the spot
    engine::ObjectRef player_obj;           // the room's doctor
    engine::ObjectRef wphold;               // the doctor's route builder
    engine::CompRef<Hospital2_customer_manager> cust_mng_obj;
    engine::CompRef<engine::Animator> nurse_animator;  // the desk nurse, sibling "nurse"

    static void declare(engine::TypeBuilder<Hospital2_treatment>& t);

    void start() override;
    void on_tap() override;

    // Queues the doctor to this spot, unless he is queued there already (never to spot 40).
    void treatment_counter_clicked();
    // The desk nurse looks up from her typing and is idle again.
    engine::Routine Nurse_Animation();

    // The room's patient, when it shows a request for this very spot.
    Hospital2_customer* patient_asking_here() const;

private:
    void send_patient_here(Hospital2_customer& patient);
};

}  // namespace game
