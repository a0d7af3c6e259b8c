// The first hospital's request sofas and cash desk in its level scene: the sofas' looks and
// task-queue taps with their refusals and badge rule, and the desk's payments, receptionist and
// first-level tutorial branch, which hands the cart step to the in-level screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "hospital2_scene_fixture.h"
#include "level/hospital_collectmoney.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_level_manager_lunvek.h"
#include "level/hospital_player.h"
#include "level/hospital_sofa.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "support/test_component.h"

namespace game::testing {
namespace {

// The nurse's route builder as the sofas see it: where she heads, and her starts.
class FakeRouteBuilder : public TestComponent<FakeRouteBuilder> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_wayPointHolder";
    std::string destination_point_name;
    int starts = 0;
    static void declare(engine::TypeBuilder<FakeRouteBuilder>& t) {
        t.field("destination_point_name", &FakeRouteBuilder::destination_point_name)
            .method("click_on_item", &FakeRouteBuilder::click_on_item);
    }
    void click_on_item() { ++starts; }
};

// A patient's visit holder at the desk: whether it stands at the pay point, and its payments.
class FakePayingHolder : public TestComponent<FakePayingHolder> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_wayHolder";
    // Set by the tests, not by the fake: the desk reads it at the moment of the tap to decide
    // whether this patient can pay.
    bool customer_pay_wait = false;
    int payments = 0;
    static void declare(engine::TypeBuilder<FakePayingHolder>& t) {
        t.field("customer_pay_wait", &FakePayingHolder::customer_pay_wait)
            .method("player_collect_money", &FakePayingHolder::player_collect_money);
    }
    void player_collect_money() { ++payments; }
};

// Stands in for the in-level screen and counts how often the cart step reaches it.
class FakeLevelScreen : public TestComponent<FakeLevelScreen> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_UIManager";
    int cart_steps = 0;
    static void declare(engine::TypeBuilder<FakeLevelScreen>& t) {
        t.method("Tutorial_for_Cart", &FakeLevelScreen::Tutorial_for_Cart);
    }
    void Tutorial_for_Cart() { ++cart_steps; }
};

// Preferences and the level number have to be set before load(), because load() also runs the
// first frame, in which the scene's components read them. Queue contents, flags on the player and
// patients at the desk are set after it.
class HospitalSofaDeskScene : public SceneFixture {
protected:
    static constexpr const char* DESK = "floor_Counters/Exit_reception";

    void prepare_world() override {
        SceneFixture::prepare_world();
        // These counters are static and outlive a world, so they are reset both before and after
        // each one.
        Hospital_customer_manager::reset_level_counters();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 0);
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        // A fixed seed makes the random choices repeat from run to run.
        world->random().seed(7);
        // The level number is a global too. Setting it here keeps a test that chose level 1 from
        // passing that level on to the next test of this fixture.
        home_script::mode1_level_no = 3;
    }
    void finish_world() override {
        SceneFixture::finish_world();
        Hospital_customer_manager::reset_level_counters();
    }
    // Call it before load(). It overrides the level 3 and the cleared tutorial flag that
    // prepare_world() sets up.
    void set_first_level_tutorial() {
        home_script::mode1_level_no = 1;
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    }

    // Loads the level scene with a customer manager, the route builder and the in-level screen
    // stood in for, and runs its first frame.
    void load() {
        auto r = world->load_scene_now("lunvek_gameplay");
        ASSERT_TRUE(r.ok()) << r.error();
        // The scene's own holder stays in the world under another name, so that a lookup of
        // "WaypointsHolder" finds the fake. This has to happen before step(), since the sofas hold
        // a reference to that object once the first frame has run.
        if (engine::Object* holder = world->find("WaypointsHolder")) holder->set_name("scene_route_builder");
        world->create_object("WaypointsHolder")->add_component<FakeRouteBuilder>();
        if (engine::Object* screen = world->find("UI Root")) {
            // Switched off before it starts: its tutorial start would switch the stations' taps off.
            screen->set_name("scene_level_screen");
            screen->set_active(false);
        }
        world->create_object("UI Root")->add_component<FakeLevelScreen>();
        // The manager pair is added only when the scene brings no "customer_manager" of its own,
        // which avoids two objects of that name.
        if (!world->find("customer_manager")) {
            engine::Object* manager = world->create_object("customer_manager");
            manager->add_component<Hospital_Level_manager_lunvek>();
            manager->add_component<Hospital_customer_manager>();
        }
        step();
    }

    // Also finds objects that are switched off, which the checks on hidden badges and pointers
    // rely on. The path must exist, as the result is dereferenced unchecked.
    engine::Object& at(const std::string& path) { return *world->find_any(path); }
    Hospital_player& player() { return *world->find("Player")->get_component<Hospital_player>(); }
    FakeRouteBuilder& route_builder() { return *world->find("WaypointsHolder")->get_component<FakeRouteBuilder>(); }
    Hospital_customer_manager& manager() {
        return *world->find("customer_manager")->get_component<Hospital_customer_manager>();
    }
    // Reads the text whether or not the badge is shown, so a test can check a number that was
    // written but stays hidden.
    std::string badge(const std::string& sofa) { return at("sofa/" + sofa + "/orderNumber").get_component<engine::TextMesh>()->text(); }
    // True only when number and picture are both on; a false result means that at least one of
    // them is off.
    bool badge_shown(const std::string& sofa) {
        return at("sofa/" + sofa + "/orderNumber").active_self() && at("sofa/" + sofa + "/order_img").active_self();
    }
    void tap_sofa(const std::string& sofa) { tap(at("sofa/" + sofa)); }

    engine::Object& bubble() { return *at(DESK).find_child("request_bg"); }
    engine::Animator& receptionist() { return *at(DESK).find_child("Exitreceptionist")->get_component<engine::Animator>(); }
    // A patient at the head of the pay queue, shown waiting at the desk.
    FakePayingHolder& head(bool at_pay_point, bool tutorial_patient = false) {
        engine::Object* patient = world->create_object("payer");
        patient->add_component<Hospital_customer>()->is_tuto_cust = tutorial_patient;
        auto* holder = patient->add_component<FakePayingHolder>();
        holder->customer_pay_wait = at_pay_point;
        // Appended at the back, so the patient is the head only if the queue was empty. A test
        // that adds a second payer clears the queue first.
        manager().customer_onExitreception.push_back(patient->ref());
        bubble().set_active(true);
        // This is the state a payment has to replace with "rec_ideal", which makes the change
        // visible to the tests.
        receptionist().play("receptionist_anim");
        return *holder;
    }
    int cart_steps() { return world->find("UI Root")->get_component<FakeLevelScreen>()->cart_steps; }
};

// Level 0 stands for a preference that was never written: the load is expected to store 1 and show
// the first look. Levels 2 and 3 are kept as they are, and the other hospital's value of 1 must
// not replace them.
TEST_F(HospitalSofaDeskScene, SofasTakeTheirNamesStopsAndTheLookOfTheFirstHospitalsSofaLevel) {
    for (const int level : {0, 2, 3}) {
        SCOPED_TRACE(level);
        fresh_world();
        if (level) world->prefs().set_int("Hospitalsofa_upgrade", level);
        world->prefs().set_int("Hospital2sofa_upgrade", 1);  // the other hospital's sofas
        load();
        const int shown = level ? level : 1;
        EXPECT_EQ(world->prefs().get_int("Hospitalsofa_upgrade"), shown);
        for (const auto& [name, stop] : {std::pair{"sofa30", 30}, std::pair{"sofa31", 31}}) {
            const auto* sofa = at(std::string("sofa/") + name).get_component<Hospital_sofa>();
            ASSERT_NE(sofa, nullptr) << name;
            EXPECT_EQ(sofa->counter_name, name);
            EXPECT_EQ(sofa->counter_number, stop);
            EXPECT_EQ(sofa->player_obj.get(), &player());
            EXPECT_EQ(sofa->wphold.get(), world->find("WaypointsHolder"));
            EXPECT_FALSE(badge_shown(name));
            // Exactly one look may be on. With level 2, upgrade1 and upgrade3 are off and upgrade2
            // is on.
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(at(std::string("sofa/") + name + "/upgrade" + std::to_string(k)).active_self(), k == shown) << k;
        }
    }
}

TEST_F(HospitalSofaDeskScene, ASofaTapQueuesTheNurseOnceWithItsPlaceOnTheBadge) {
    load();
    // Three tasks wait already: the sofa is the fourth.
    player().Food_counter_filling_list = {"3", "41", "11"};
    // The two lists run in parallel: the same index holds a task's stop number and its station's
    // name, so "41" belongs to "lugg11". Both must be filled alike.
    player().Food_counter_name_list = {"Food3", "lugg11", "room11"};
    tap_sofa("sofa30");
    EXPECT_EQ(player().Food_counter_filling_list, (std::vector<std::string>{"3", "41", "11", "30"}));
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"Food3", "lugg11", "room11", "sofa30"}));
    EXPECT_TRUE(badge_shown("sofa30"));
    // The number is the queue's length after the sofa has joined: three waiting tasks plus this
    // one give 4.
    EXPECT_EQ(badge("sofa30"), "4");
    EXPECT_EQ(route_builder().starts, 1);

    // Tapped again while queued: nothing more, the badge keeps its number.
    tap_sofa("sofa30");
    EXPECT_EQ(player().Food_counter_name_list.size(), 4u);
    EXPECT_EQ(badge("sofa30"), "4");
    EXPECT_EQ(route_builder().starts, 1);
}

TEST_F(HospitalSofaDeskScene, TheNursesCurrentOrLastSofaIsQueuedWithoutABadge) {
    load();
    // The destination is compared as text with the sofa's stop number, here 31.
    route_builder().destination_point_name = "31";
    tap_sofa("sofa31");
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"sofa31"}));
    EXPECT_FALSE(badge_shown("sofa31"));
    // The number is still written although the badge stays hidden, and the task counts: the next
    // sofa gets 2.
    EXPECT_EQ(badge("sofa31"), "1");
    EXPECT_EQ(route_builder().starts, 1);
    // The other sofa is not her destination: it shows its badge.
    tap_sofa("sofa30");
    EXPECT_TRUE(badge_shown("sofa30"));
    EXPECT_EQ(badge("sofa30"), "2");
}

// Each flag is set alone in its own world, which shows that either one is enough to refuse the
// tap.
TEST_F(HospitalSofaDeskScene, ASofaRefusesTapsDuringAWheelchairTrip) {
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "pushing the wheelchair" : "wheelchair asked for");
        fresh_world();
        load();
        (active ? player().is_wheel_chair_Active : player().is_wheel_chair_req) = true;
        tap_sofa("sofa30");
        EXPECT_TRUE(player().Food_counter_filling_list.empty());
        EXPECT_TRUE(player().Food_counter_name_list.empty());
        EXPECT_FALSE(badge_shown("sofa30"));
        EXPECT_EQ(route_builder().starts, 0);
    }
}

TEST_F(HospitalSofaDeskScene, InTheFirstLevelsTutorialASofaTapLeavesTimeAsItIs) {
    set_first_level_tutorial();
    load();
    // Time is stopped first so that a tap that restarted it would show. The desk's payment by the
    // tutorial patient, in contrast, sets the scale back to 1.
    world->time().time_scale = 0.0f;
    tap_sofa("sofa30");
    EXPECT_EQ(player().Food_counter_name_list, (std::vector<std::string>{"sofa30"}));
    EXPECT_EQ(world->time().time_scale, 0.0f);
}

TEST_F(HospitalSofaDeskScene, TheDeskPaysTheHeadPatientOnlyOnceItStandsAtThePayPoint) {
    load();
    const auto& desk = *at(DESK).get_component<Hospital_Collectmoney>();
    EXPECT_FALSE(bubble().active_self());
    EXPECT_EQ(desk.receptionistExit.get(), at(DESK).find_child("Exitreceptionist"));
    EXPECT_EQ(desk.cust_manage_obj.get(), &manager());

    tap(at(DESK));  // nobody queues: nothing
    // This patient heads the queue but has not reached the pay point, so the tap must leave
    // payment, bubble and animation untouched.
    FakePayingHolder& payer = head(false);
    tap(at(DESK));
    EXPECT_EQ(payer.payments, 0);
    EXPECT_TRUE(bubble().active_self());
    EXPECT_EQ(receptionist().current_state(), "receptionist_anim");

    payer.customer_pay_wait = true;
    // Counted right before the tap, so that spawn requests already in the list do not affect the
    // comparison.
    const std::size_t requests = manager().isGenerateCustomer.size();
    tap(at(DESK));
    EXPECT_EQ(payer.payments, 1);
    EXPECT_FALSE(bubble().active_self());
    EXPECT_EQ(receptionist().current_state(), "rec_ideal");
    // Outside the tutorial the patient asked for the next one when it left its room.
    EXPECT_EQ(manager().isGenerateCustomer.size(), requests);
    EXPECT_EQ(cart_steps(), 0);
}

TEST_F(HospitalSofaDeskScene, InTheTutorialAPaymentAsksForTheNextPatientOrHandsTheCartStepToTheScreen) {
    set_first_level_tutorial();
    load();
    // Another patient than the tutorial patient: one spawn request, no cart step.
    FakePayingHolder& other = head(true);
    const std::size_t requests = manager().isGenerateCustomer.size();
    tap(at(DESK));
    EXPECT_EQ(other.payments, 1);
    EXPECT_EQ(manager().isGenerateCustomer.size(), requests + 1);
    // One second is longer than the cart step's delay, which lies between 0.4 and 0.6 seconds as
    // checked below. A count of 0 therefore means the step was not started, rather than still
    // pending.
    run(1.0);
    EXPECT_EQ(cart_steps(), 0);

    // The fake only counts its payment and does not leave the queue, so the first payer is removed
    // here to let the tutorial patient become the head.
    manager().customer_onExitreception.clear();
    FakePayingHolder& tutorial_patient = head(true, true);
    at("tutorial").find_child("tut_collectMoney")->set_active(true);
    world->time().time_scale = 0.0f;
    const std::size_t before = manager().isGenerateCustomer.size();
    tap(at(DESK));
    EXPECT_EQ(tutorial_patient.payments, 1);
    EXPECT_EQ(world->time().time_scale, 1.0f);
    EXPECT_FALSE(at("tutorial/tut_collectMoney").active_self());
    EXPECT_EQ(manager().isGenerateCustomer.size(), before);
    // The two runs bracket the delay: nothing after 0.4 seconds, exactly one call by 0.6.
    run(0.4);
    EXPECT_EQ(cart_steps(), 0);
    run(0.2);
    EXPECT_EQ(cart_steps(), 1);
}

TEST_F(HospitalSofaDeskScene, WithoutItsReceptionistTheDeskStillTakesPayments) {
    load();
    FakePayingHolder& payer = head(true);
    auto& desk = *at(DESK).get_component<Hospital_Collectmoney>();
    // With the reference emptied, the payment and the bubble must work as before, while the
    // animation stays in its waiting state because the desk can no longer reach the receptionist.
    desk.receptionistExit = {};
    tap(at(DESK));
    EXPECT_EQ(payer.payments, 1);
    EXPECT_FALSE(bubble().active_self());
    EXPECT_EQ(receptionist().current_state(), "receptionist_anim");

    // The receptionist's own return to idle, when something starts it.
    desk.receptionistExit = at(DESK).find_child("Exitreceptionist")->ref();
    desk.start_routine("rec_workingTime");
    // The return to idle falls between 5.9 and 6.1 seconds after the routine starts, so the state
    // is checked on both sides of it.
    run(5.9);
    EXPECT_EQ(receptionist().current_state(), "receptionist_anim");
    run(0.2);
    EXPECT_EQ(receptionist().current_state(), "rec_ideal");
}

}  // namespace
}  // namespace game::testing
