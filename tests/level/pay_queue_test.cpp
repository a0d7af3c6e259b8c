// The pay-queue slide of both hospitals: after a patient leaves the queue the others move to
// their slots at the hospital's speed, take their waiting pose, and the cash desk shows its
// request (in the second hospital the new head's cash-desk bar starts); the routine's restart
// and self-stop rules.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "customer_manager_scene.h"
#include "engine/animator.h"
#include "engine/sprite.h"
#include "level/hospital2_customer.h"
#include "level/hospital_customer.h"

namespace game {
namespace {

// Holds what differs between the hospitals, so that the tests can be written once. The general
// template has no body, so a manager without its own specialization does not compile.
template <class Manager>
struct QueueHospital;
template <>
struct QueueHospital<Hospital2_customer_manager> {
    using Record = Hospital2_customer;
    static constexpr float SPEED = 2.0f;
    static constexpr bool HEAD_BAR = true;
    static constexpr int SLOT_ORDER = -999;
};
template <>
struct QueueHospital<Hospital_customer_manager> {
    using Record = Hospital_customer;
    static constexpr float SPEED = 5.0f;
    static constexpr bool HEAD_BAR = false;
    static constexpr int SLOT_ORDER = 5;  // left as it was
};

template <class Manager>
class PayQueue : public ::testing::Test, public testing::CustomerManagerScene<Manager> {
protected:
    using Scene = testing::CustomerManagerScene<Manager>;
    using H = QueueHospital<Manager>;

    // Three payers stand exactly on slots 0 to 2. Once the head is gone, each of the others is one
    // slot behind its new place, and that is the distance the slide has to cover.
    void SetUp() override {
        this->load(5);
        for (int i = 0; i < 3; ++i) queue().push_back(payer("payer" + std::to_string(i), Manager::pay_slot(i))->ref());
    }

    engine::Object* payer(const std::string& name, engine::Vec3 at) {
        engine::Object* o = this->world.create_object(name);
        o->set_position(at);
        engine::Object* img = this->world.create_object("img", o);
        img->add_component<engine::Animator>();
        img->add_component<engine::Sprite>()->set_sorting_order(5);
        auto* record = o->template add_component<typename H::Record>();
        record->img_go = img->ref();
        testing::FakeVisitPart::add_to(*o, std::string(Scene::Traits::HOLDER_TYPE));
        return o;
    }

    std::vector<engine::ObjectRef>& queue() { return this->cm().customer_onExitreception_Queue; }
    // Indexes the queue as it is now. Taking the head out shifts the others forward, so tests
    // fetch their patients before the queue changes.
    engine::Object* entry(std::size_t i) { return queue()[i].get(); }
    // What the paying step does: take the head out and restart the slide by name.
    void head_leaves() {
        queue().erase(queue().begin());
        restart();
    }
    void restart() {
        // The running slide is stopped before a new one starts, so two runs never move the same
        // patients.
        this->cm().stop_routine("queue_update");
        this->cm().start_routine("queue_update");
    }
    std::size_t cash_calls(engine::Object* o) { return this->holder(*o)->cash_counter_calls.size(); }
    bool request_shown() { return this->world.find_any("floor_Counters/Exit_reception/request_bg")->active_self(); }
    std::string state_of(engine::Object* o) {
        return o->find_child("img")->template get_component<engine::Animator>()->current_state();
    }
};

using Managers = ::testing::Types<Hospital2_customer_manager, Hospital_customer_manager>;
TYPED_TEST_SUITE(PayQueue, Managers);

TYPED_TEST(PayQueue, SlotsLieAlongTheCashDesk) {
    // The first step along the desk is (1.0, -0.6) and the later ones are (0.5, -0.3), so slot 0
    // lies twice as far from its neighbour as the others do.
    const engine::Vec3 slots[] = {{-4.21f, -4.46f, 0}, {-3.21f, -5.06f, 0}, {-2.71f, -5.36f, 0}, {-2.21f, -5.66f, 0}};
    for (int i = 0; i < 4; ++i) {
        const engine::Vec3 s = TypeParam::pay_slot(i);
        EXPECT_NEAR(s.x, slots[i].x, 1e-5) << i;
        EXPECT_NEAR(s.y, slots[i].y, 1e-5) << i;
        EXPECT_EQ(s.z, 0.0f);
    }
}

TYPED_TEST(PayQueue, AfterTheHeadPaysTheOthersSlideToTheirSlotsAtTheHospitalsSpeed) {
    engine::Object* b = this->entry(1);
    engine::Object* c = this->entry(2);
    const float speed = TestFixture::H::SPEED;
    const double dt = this->FRAME;
    // Patient b has about 1.17 units to go and c about 0.58. At speed 2 that takes roughly 0.58 s
    // and 0.29 s, at speed 5 roughly 0.23 s and 0.12 s.
    const double b_time = engine::distance(b->position(), TypeParam::pay_slot(0)) / speed;
    const double c_time = engine::distance(c->position(), TypeParam::pay_slot(1)) / speed;

    this->head_leaves();
    // No frame has passed yet, so the walking pose must be struck within the start of the routine.
    EXPECT_EQ(this->state_of(b), "back_walk");
    double b_arrived = -1;
    double c_arrived = -1;
    const double begun = this->world.time().time;
    // The limit of 120 frames makes a slide that never ends fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 120 && this->cm().is_routine_running("queue_update"); ++frame) {
        const engine::Vec3 before_b = b->position();
        const engine::Vec3 before_c = c->position();
        this->step();
        // Nobody may move further in one frame than the speed allows, which rules out a jump to
        // the slot. The small addition covers rounding.
        EXPECT_LE(engine::distance(before_b, b->position()), speed * dt + 1e-4);
        EXPECT_LE(engine::distance(before_c, c->position()), speed * dt + 1e-4);
        if (b_arrived < 0 && engine::distance(b->position(), TypeParam::pay_slot(0)) <= 0.05f)
            b_arrived = this->world.time().time - begun;
        if (c_arrived < 0 && engine::distance(c->position(), TypeParam::pay_slot(1)) <= 0.05f)
            c_arrived = this->world.time().time - begun;
    }
    EXPECT_FALSE(this->cm().is_routine_running("queue_update")) << "the slide stops itself" << c->position().x << "," << c->position().y << " b " << b->position().x << "," << b->position().y;
    EXPECT_NEAR(b_arrived, b_time, 3 * dt);
    EXPECT_GT(c_arrived, b_arrived) << "one at a time, front first";
    // Patient c sets off only when b has arrived, so its own travel time is measured from b's
    // arrival and not from the start.
    EXPECT_NEAR(c_arrived - b_arrived, c_time, 3 * dt);
    EXPECT_EQ(this->state_of(b), "Exitcounter_wait");
    EXPECT_EQ(this->state_of(c), "Exitcounter_wait");
    EXPECT_EQ(b->find_child("img")->template get_component<engine::Sprite>()->sorting_order(), TestFixture::H::SLOT_ORDER);
    EXPECT_TRUE(this->request_shown());
    // Only the new head gets a cash-desk call, and only once, in the hospital that has the bar.
    EXPECT_EQ(this->cash_calls(b), TestFixture::H::HEAD_BAR ? 1u : 0u);
    EXPECT_EQ(this->cash_calls(c), 0u);
    // The condition also protects the index: without a head bar the list of calls is empty.
    if (TestFixture::H::HEAD_BAR) EXPECT_EQ(this->holder(*b)->cash_counter_calls[0].get(), b) << "with its own holder";
}

TYPED_TEST(PayQueue, ARestartMidSlideStartsOverFromTheFrontAndTheStoppedRunCallsNobody) {
    engine::Object* b = this->entry(1);
    engine::Object* c = this->entry(2);
    this->head_leaves();
    this->step(6);
    // b pays before it has reached its slot.
    this->head_leaves();
    int running = 0;
    for (int frame = 0; frame < 120 && this->cm().is_routine_running("queue_update"); ++frame) {
        this->step();
        ++running;
    }
    EXPECT_LT(running, 120);
    EXPECT_NEAR(engine::distance(c->position(), TypeParam::pay_slot(0)), 0.0f, 0.05f);
    EXPECT_EQ(this->cash_calls(b), 0u) << "the stopped slide never reached its end";
    EXPECT_EQ(this->cash_calls(c), TestFixture::H::HEAD_BAR ? 1u : 0u);
}

TYPED_TEST(PayQueue, AQueueAlreadyOnItsSlotsCostsNoFrame) {
    engine::Object* head = this->entry(0);
    this->restart();
    // The world has not been stepped since the restart. With nobody to move, the routine reaches
    // its end without waiting for a frame.
    EXPECT_FALSE(this->cm().is_routine_running("queue_update")) << "done within the start";
    EXPECT_TRUE(this->request_shown());
    EXPECT_EQ(this->cash_calls(head), TestFixture::H::HEAD_BAR ? 1u : 0u);
    EXPECT_EQ(this->state_of(head), "Exitcounter_wait");
}

TYPED_TEST(PayQueue, AnEmptyQueueHidesTheCashDesksRequest) {
    // The request is shown first, so that finding it hidden proves the slide did it.
    this->world.find_any("floor_Counters/Exit_reception/request_bg")->set_active(true);
    // The patient is fetched before the queue is cleared, because afterwards there is no entry to
    // read it from.
    engine::Object* last = this->entry(2);
    this->queue().clear();
    this->restart();
    EXPECT_FALSE(this->request_shown());
    EXPECT_EQ(this->cash_calls(last), 0u);
}

TYPED_TEST(PayQueue, AnEntryRemovedFromTheSceneIsSkipped) {
    engine::Object* c = this->entry(2);
    this->world.destroy(this->entry(1));
    this->head_leaves();
    this->step();  // the removal takes effect at the end of the frame
    // The first slide began while b still existed. This one starts after the removal and so meets
    // an entry whose object is gone.
    this->restart();
    for (int frame = 0; frame < 120 && this->cm().is_routine_running("queue_update"); ++frame) this->step();
    // The removed patient's entry stays in the queue and still counts as a place, so c goes to
    // slot 1 and not to slot 0.
    EXPECT_NEAR(engine::distance(c->position(), TypeParam::pay_slot(1)), 0.0f, 0.05f);
}

}  // namespace
}  // namespace game
