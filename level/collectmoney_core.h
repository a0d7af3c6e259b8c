// CollectmoneyCore: what both hospitals' cash desks "floor_Counters/Exit_reception" share. A tap
// takes the payment of the patient at the head of the pay queue once it stands at the pay point
// (its visit holder's `customer_pay_wait`); the desk's waiting bubble goes and its receptionist
// returns to idle. In the first level's tutorial, paying the tutorial patient opens the cart
// step half a second later and paying any other patient asks for the next one.
// Hospital2_Collectmoney and Hospital_Collectmoney are the two concrete desks: they differ in
// the receptionist's idle state, in what the cart step does, and the second hospital's desk
// takes no payment while a room interior is open.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"
#include "engine/types.h"

namespace game {

class Hospital2_customer_manager;
class Hospital2_customer;
class Hospital_customer_manager;
class Hospital_customer;

struct Hospital2CashDeskTraits {
    using Manager = Hospital2_customer_manager;
    using Record = Hospital2_customer;
    static constexpr std::string_view HOLDER_TYPE = "Hospital2_wayHolder";
    static constexpr const char* RECEPTIONIST_IDLE = "receptionist_idle";
};

struct HospitalCashDeskTraits {
    using Manager = Hospital_customer_manager;
    using Record = Hospital_customer;
    static constexpr std::string_view HOLDER_TYPE = "Hospital_wayHolder";
    static constexpr const char* RECEPTIONIST_IDLE = "rec_ideal";
};

template <class Traits>
class CollectmoneyCore : public engine::Component {
public:
    using Manager = typename Traits::Manager;

    static constexpr const char* RECEPTIONIST_IDLE = Traits::RECEPTIONIST_IDLE;
    // After the tutorial patient has paid, the cart step opens this much later.
    static constexpr engine::Seconds CART_TUTORIAL_DELAY = 0.5;
    static constexpr engine::Seconds RECEPTIONIST_WORK_TIME = 6;

    engine::CompRef<Manager> cust_manage_obj;
    engine::ObjectRef receptionistExit;  // the child "Exitreceptionist"; may be absent

    template <class Self>
    static void declare_table(engine::TypeBuilder<Self>& t) {
        t.field("cust_manage_obj", &Self::cust_manage_obj)
            .field("receptionistExit", &Self::receptionistExit)
            .method("Tutorial_for_Cart", &Self::Tutorial_for_Cart)
            .routine("rec_workingTime", &Self::rec_workingTime);
    }

    void start() override;
    // Takes the head patient's payment when it may pay.
    void on_tap() override;

    // The first level's tutorial step on the nurse's cart.
    virtual void Tutorial_for_Cart() = 0;
    // Puts the receptionist back to idle after a while; nothing here starts it.
    engine::Routine rec_workingTime();

protected:
    CollectmoneyCore() = default;
    // A desk that takes no payment just now, whoever waits.
    virtual bool closed(const Manager& /*manager*/) const { return false; }
    // Shows or hides a child of the object "tutorial".
    void show_tutorial_step(const char* step, bool shown);

private:
    void receptionist_idle();
};

extern template class CollectmoneyCore<Hospital2CashDeskTraits>;
extern template class CollectmoneyCore<HospitalCashDeskTraits>;

}  // namespace game
