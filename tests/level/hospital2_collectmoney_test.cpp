// The second hospital's cash desk in the level scene: who may pay and when, what a payment does
// to the desk, the receptionist and the spawn requests, and the first level's tutorial branch.
#include "level/hospital2_collectmoney.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animator.h"
#include "hospital2_stations_fixture.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"

namespace game::testing {
namespace {

// Stands for a patient's visit holder: whether it stands at the pay point, and its payments.
class FakePayingHolder : public engine::Component {
public:
    bool customer_pay_wait = false;
    int payments = 0;

    const engine::ComponentType& type() const override {
        static const engine::ComponentType t = engine::build_component_type<FakePayingHolder>("Hospital2_wayHolder");
        return t;
    }
    static void declare(engine::TypeBuilder<FakePayingHolder>& t) {
        t.field("customer_pay_wait", &FakePayingHolder::customer_pay_wait)
            .method("player_collect_money", &FakePayingHolder::player_collect_money);
    }
    void player_collect_money() { ++payments; }
};

class CashDeskScene : public Hospital2StationsScene {
protected:
    static constexpr const char* DESK = "floor_Counters/Exit_reception";

    Hospital2_customer_manager& manager() {
        return *world->find("customer_manager")->get_component<Hospital2_customer_manager>();
    }
    engine::Object& bubble() { return *station(DESK).find_child("request_bg"); }
    engine::Animator& receptionist() {
        return *station(DESK).find_child("Exitreceptionist")->get_component<engine::Animator>();
    }
    // A patient at the head of the pay queue, shown waiting at the desk.
    FakePayingHolder& head(bool at_pay_point, bool tutorial_patient = false) {
        engine::Object* patient = world->create_object("payer");
        auto* record = patient->add_component<Hospital2_customer>();
        record->is_tuto_cust = tutorial_patient;
        auto* holder = static_cast<FakePayingHolder*>(patient->add_component(std::make_unique<FakePayingHolder>()));
        holder->customer_pay_wait = at_pay_point;
        manager().customer_onExitreception.push_back(patient->ref());
        bubble().set_active(true);
        if (station(DESK).find_child("Exitreceptionist")) receptionist().play("receptionist_anim");
        return *holder;
    }
    std::size_t spawn_requests() { return manager().isGenerateCustomer.size(); }
};

TEST_F(CashDeskScene, TheDeskStartsWithItsBubbleHiddenAndItsReceptionistFound) {
    load_with_levels();
    const auto& desk = *station(DESK).get_component<Hospital2_Collectmoney>();
    EXPECT_FALSE(bubble().active_self());
    EXPECT_EQ(desk.receptionistExit.get(), station(DESK).find_child("Exitreceptionist"));
    EXPECT_EQ(desk.cust_manage_obj.get(), &manager());
}

TEST_F(CashDeskScene, AHeadStillWalkingToThePayPointDoesNotPayUntilItStandsThere) {
    load_with_levels();
    tap(DESK);  // nobody queues: nothing
    FakePayingHolder& payer = head(false);
    tap(DESK);
    EXPECT_EQ(payer.payments, 0);
    EXPECT_TRUE(bubble().active_self());
    EXPECT_EQ(receptionist().current_state(), "receptionist_anim");

    payer.customer_pay_wait = true;
    const std::size_t requests = spawn_requests();
    tap(DESK);
    EXPECT_EQ(payer.payments, 1);
    EXPECT_FALSE(bubble().active_self());
    EXPECT_EQ(receptionist().current_state(), Hospital2_Collectmoney::RECEPTIONIST_IDLE);
    // Outside the tutorial the patient asked for the next one when it left its room.
    EXPECT_EQ(spawn_requests(), requests);
}

TEST_F(CashDeskScene, NoPaymentWhileARoomInteriorIsOpen) {
    load_with_levels();
    FakePayingHolder& payer = head(true);
    manager().is_interior = true;
    tap(DESK);
    EXPECT_EQ(payer.payments, 0);
    EXPECT_TRUE(bubble().active_self());
    manager().is_interior = false;
    tap(DESK);
    EXPECT_EQ(payer.payments, 1);
}

TEST_F(CashDeskScene, InTheTutorialAPaymentAsksForTheNextPatientOrOpensTheCartStepHalfASecondLater) {
    // Another patient than the tutorial patient: one spawn request, no cart step.
    set_first_level_tutorial();
    load_with_levels();
    engine::Object* cart_step = world->find("tutorial")->find_child("tut_12");
    engine::Object* pay_step = world->find("tutorial")->find_child("tut_collectMoney");
    FakePayingHolder& other = head(true);
    tap(DESK);
    EXPECT_EQ(other.payments, 1);
    EXPECT_EQ(manager().isGenerateCustomer, std::vector<bool>{true});
    run(1.0);
    EXPECT_FALSE(cart_step->active_self());

    // The tutorial patient: time runs again, its step closes, and the cart step opens 0.5 s on.
    fresh_world();
    set_first_level_tutorial();
    load_with_levels();
    cart_step = world->find("tutorial")->find_child("tut_12");
    pay_step = world->find("tutorial")->find_child("tut_collectMoney");
    pay_step->set_active(true);
    world->time().time_scale = 0.0f;
    FakePayingHolder& tutorial_patient = head(true, true);
    tap(DESK);
    EXPECT_EQ(tutorial_patient.payments, 1);
    EXPECT_TRUE(manager().isGenerateCustomer.empty());
    EXPECT_FLOAT_EQ(world->time().time_scale, 1.0f);
    EXPECT_FALSE(pay_step->active_self());
    run(0.45);
    EXPECT_FALSE(cart_step->active_self());
    run(0.1);
    EXPECT_TRUE(cart_step->active_self());
    EXPECT_FLOAT_EQ(world->time().time_scale, 0.0f);
}

TEST_F(CashDeskScene, ADeskWithoutItsReceptionistStillTakesPayments) {
    load_with_levels();
    world->destroy(station(DESK).find_child("Exitreceptionist"));
    run(0.1);
    FakePayingHolder& payer = head(true);
    tap(DESK);
    EXPECT_EQ(payer.payments, 1);
    EXPECT_FALSE(bubble().active_self());
}

TEST_F(CashDeskScene, TheReceptionistsWorkingTimeEndsInIdleAfterSixSeconds) {
    load_with_levels();
    auto& desk = *station(DESK).get_component<Hospital2_Collectmoney>();
    receptionist().play("receptionist_anim");
    ASSERT_TRUE(desk.start_routine("rec_workingTime"));
    run(5.9);
    EXPECT_EQ(receptionist().current_state(), "receptionist_anim");
    run(0.2);
    EXPECT_EQ(receptionist().current_state(), Hospital2_Collectmoney::RECEPTIONIST_IDLE);
    EXPECT_FALSE(desk.is_routine_running("rec_workingTime"));
}

}  // namespace
}  // namespace game::testing
