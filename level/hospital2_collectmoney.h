// Hospital2_Collectmoney: the second hospital's cash desk, "floor_Counters/Exit_reception". A tap
// takes the payment of the patient at the head of the pay queue once it stands at the pay point
// (its visit holder's `customer_pay_wait`), unless a room interior is open; the desk's waiting
// bubble goes and its receptionist returns to idle. Every payment asks for the next patient,
// except in the first level's tutorial, where paying the tutorial patient opens the cart step.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "level/hospital2_customer_manager.h"

namespace game {

class Hospital2_Collectmoney : public engine::Component {
    WS_COMPONENT(Hospital2_Collectmoney)
public:
    static constexpr const char* RECEPTIONIST_IDLE = "receptionist_idle";
    // After the tutorial patient has paid, the cart step opens this much later.
    static constexpr engine::Seconds CART_TUTORIAL_DELAY = 0.5;
    static constexpr engine::Seconds RECEPTIONIST_WORK_TIME = 6;

    engine::CompRef<Hospital2_customer_manager> cust_manage_obj;
    engine::ObjectRef receptionistExit;  // the child "Exitreceptionist"; may be absent

    static void declare(engine::TypeBuilder<Hospital2_Collectmoney>& t);

    void start() override;
    // Takes the head patient's payment when it may pay.
    void on_tap() override;

    // The first level's tutorial step on the nurse's cart: time stops and "tut_12" shows.
    void Tutorial_for_Cart();
    // Puts the receptionist back to idle after a while; nothing here starts it.
    engine::Routine rec_workingTime();

private:
    void receptionist_idle();
};

}  // namespace game
