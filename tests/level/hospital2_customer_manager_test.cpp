// The second hospital's customer manager in a small level scene, run headless at a fixed
// step: the opening run, request-driven spawning and its chair, backlog and time-out rules,
// the patients it creates, the release of seated patients, the alert marks and scene start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "customer_manager_scene.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_level_manager.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;
using Ints = std::vector<int>;
using Manager = Hospital2_customer_manager;

// Joins the shared level scene to a test fixture. After load(), a test spawns in one of two ways:
// start_opening_run() plays the timed run, or ready_for_requests() skips it and the test fills
// isGenerateCustomer itself. Either way nothing happens until frames are stepped. Manager::
// members are static, so they are shared by all scenes in the process, while those reached through
// cm() belong to the loaded one.
class Hospital2Spawning : public ::testing::Test, public testing::CustomerManagerScene<Manager> {
protected:
    // Steps until patient `n` appears (at most `limit` seconds); the game time it appeared at.
    double run_until_patient(int n, double limit = 10) {
        // Gives -1 if the patient does not come in time, so callers check the result before using
        // it as a time. A patient who is already there costs no step and gives the current time.
        for (int i = 0; i < static_cast<int>(limit / FRAME) && !patient(n); ++i) step();
        return patient(n) ? world.time().time : -1;
    }
    Hospital2_level_manager& lm() { return *cm().LMR; }
    // Makes the spawn control the only thing left to decide: no wait runs, no opening run.
    void ready_for_requests(const Strings& plans, int total = 10) {
        // The plans and custType run side by side, one entry per coming patient. The kind is the
        // digit at position 2 of the plan, so "1,3,3" gives 3; this works while the first field is
        // a single digit.
        lm().R_T_O.assign(plans.begin(), plans.end());
        lm().custType.clear();
        for (const std::string& plan : plans) lm().custType.push_back(plan[2] - '0');
        // Orders take their items from the front of these lists: a couple coming first gets Food11
        // and Food12 from the room items and Food1 from the food between them.
        lm().room1_custItemNO = {"Food11", "Food12", "Food13", "Food11", "Food12", "Food13"};
        lm().food_custItemNO = {"Food1", "Food2"};
        Manager::customer_total = total;
        // These two values are the state an opening run leaves behind, so requests are taken up at
        // once.
        cm().initial_customer = 1;
        cm().isready = true;
    }
};

// The whole number of seconds a gap lasted, stepped at 60 frames a second; 0 when the gap
// was not a whole number of seconds.
int whole_seconds(double gap) {
    // Patients appear on frame boundaries, so a gap may be a little off. Two and a half frames,
    // about 0.042 s, are allowed: 3.03 gives 3, while 3.5 rounds to 4, is half a second off and
    // gives 0.
    const double rounded = std::round(gap);
    return std::abs(gap - rounded) < 2.5 * testing::CustomerManagerScene<Manager>::FRAME ? static_cast<int>(rounded) : 0;
}

TEST_F(Hospital2Spawning, Level1WithoutTheTutorialBringsThreePatientsThreeOrFourSecondsApart) {
    std::set<int> gaps_seen;
    // Six seeds are tried because a single one need not show both waiting times; gaps_seen gathers
    // them for the check after the loop.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeded before load(), since scene start draws random numbers of its own.
        world.random().seed(seed);
        load(1);
        EXPECT_EQ(Manager::customer_total, 3);
        // The run asks for four although the level has three patients, so the level's total has to
        // end it.
        start_opening_run(4);
        // The first gap counts from the start of the run, so the wait before cust1 is checked like
        // the others.
        double previous = world.time().time;
        for (int n = 1; n <= 3; ++n) {
            const double at = run_until_patient(n);
            ASSERT_GT(at, 0) << "cust" << n << " never came";
            const int gap = whole_seconds(at - previous);
            EXPECT_TRUE(gap == 3 || gap == 4) << "gap " << at - previous;
            gaps_seen.insert(gap);
            previous = at;
        }
        EXPECT_EQ(cm().cust_on_enter, (Strings{"cust1", "cust2", "cust3"}));

        // The fourth run of the opening run waits and ends without a patient.
        run(5);
        EXPECT_EQ(patient(4), nullptr);
        EXPECT_EQ(cm().count_gen, 3);
        EXPECT_TRUE(cm().isready);
        EXPECT_FALSE(cm().is_routine_running("gen_customer"));

        // Requests after the last patient are dropped.
        cm().isGenerateCustomer = {true, true};
        // One frame clears both requests at once, unlike a backlog in mid-level, which shrinks by
        // one a frame.
        step();
        EXPECT_TRUE(cm().isGenerateCustomer.empty());
        run(10);
        EXPECT_EQ(patient(4), nullptr);
    }
    EXPECT_EQ(gaps_seen, (std::set<int>{3, 4})) << "both waits occur over these seeds";
}

TEST_F(Hospital2Spawning, Level1PatientsGetOrdersByTheirKind) {
    world.random().seed(7);
    load(1);
    start_opening_run(4);
    // Three waits of at most 4 s are over after 12 s, so all three patients are there by now.
    run(15);
    std::set<int> kinds;
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE("cust" + std::to_string(n));
        auto* p = record<Hospital2_customer>(n);
        ASSERT_NE(p, nullptr);
        kinds.insert(p->cust_type);
        EXPECT_EQ(p->cust_disease, "11");
        EXPECT_EQ(p->cust_disease_type, 1);
        EXPECT_FALSE(p->is_tuto_cust);
        EXPECT_TRUE(patient(n)->active_self());
        EXPECT_FALSE(patient(n)->find_child("2D")->active_self()) << "the interior figure starts hidden";
        // Reading the front of an empty list is undefined, so 0 stands in for it and fails the
        // next check instead.
        const int first_spot = p->treatment_counter_list.empty() ? 0 : p->treatment_counter_list.front();
        EXPECT_TRUE(first_spot == 10 || first_spot == 30);
        switch (p->cust_type) {
            case 1:
                EXPECT_EQ(p->food_req_list, (Strings{"Food11"}));
                EXPECT_EQ(p->treatment_counter_list.size(), 1u);
                break;
            case 3:
                EXPECT_EQ(p->cust_no_of_order, 3);
                EXPECT_EQ(p->food_req_list, (Strings{"Food11", "Food5", "Food11"}));
                EXPECT_EQ(p->food_counter_list, (Ints{11, 5, 11}));
                // A couple has two room orders and therefore two spots, and the second depends on
                // the first: 10 is followed by 30, and 30 by 20.
                EXPECT_EQ(p->treatment_counter_list, first_spot == 10 ? (Ints{10, 30}) : (Ints{30, 20}));
                EXPECT_NE(holder(*patient(n))->customer_child.get(), nullptr) << "a couple brings its companion";
                break;
            case 4:
                EXPECT_EQ(p->food_req_list, (Strings{"Food11", "Food111"}));
                EXPECT_EQ(p->food_counter_list, (Ints{11, 111}));
                // The second spot of kind 4 is 40 whether the first was 10 or 30.
                EXPECT_EQ(p->treatment_counter_list[1], 40);
                break;
            default:
                ADD_FAILURE() << "kind " << p->cust_type;
        }
    }
    // Three patients and three different kinds mean that each kind came exactly once, so every
    // branch of the switch was checked.
    EXPECT_EQ(kinds, (std::set<int>{1, 3, 4}));
    EXPECT_TRUE(cm().LMR->R_T_O.empty());
    // The count works out as one room item for the walk-in, two for the couple and one for kind 4;
    // Food5 and Food111 don't come from this list.
    EXPECT_TRUE(cm().LMR->room1_custItemNO.empty()) << "four room items for four room orders";
}

TEST_F(Hospital2Spawning, TheFirstLevelsTutorialBringsItsFixedOrderOneRequestAtATime) {
    set_first_level_tutorial(true);
    load(1);
    EXPECT_EQ(cm().custType1_count, 0);
    const double begun = world.time().time;
    start_opening_run(4);
    EXPECT_NEAR(run_until_patient(1) - begun, 1.0, 2 * FRAME) << "the tutorial waits one second";
    run(5);
    EXPECT_EQ(patient(2), nullptr) << "in the tutorial the run does not go on by itself";

    for (int n = 2; n <= 3; ++n) {
        cm().isGenerateCustomer.push_back(true);
        const double asked = world.time().time;
        // The extra frame is the one in which the request is taken up, before the one-second wait
        // begins.
        EXPECT_NEAR(run_until_patient(n) - asked, 1.0 + FRAME, 2 * FRAME);
    }
    // The order is fixed here, so no seed is set, unlike in the level 1 test without the tutorial.
    const int kinds[] = {1, 3, 4};
    for (int n = 1; n <= 3; ++n) {
        auto* p = record<Hospital2_customer>(n);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->cust_type, kinds[n - 1]) << "walk-in, couple, intensive care";
        EXPECT_EQ(p->cust_disease_type, 1);
        EXPECT_EQ(p->is_tuto_cust, n == 1);
        EXPECT_EQ(p->treatment_counter_list.front(), 30) << "every first room item on the bed";
    }
    EXPECT_EQ(record<Hospital2_customer>(2)->treatment_counter_list, (Ints{30, 20}));
    EXPECT_EQ(cm().tuto_count, 3) << "the patients spawned in the tutorial";
}

TEST_F(Hospital2Spawning, TheOpeningRunBringsFourPatientsThenEachNeedsARequest) {
    load(5);
    // Six in total leaves room for one more after the four of the run and the one requested, so
    // the missing sixth patient below is due to the missing request and not to the level's end.
    ASSERT_EQ(Manager::customer_total, 6);
    start_opening_run(4);
    cm().isGenerateCustomer = {true};  // asked for during the run: waits for its end
    run(11);
    EXPECT_EQ(patient(4), nullptr);
    EXPECT_EQ(cm().isGenerateCustomer.size(), 1u) << "never taken up while the run lasts";
    run_until_patient(4);
    ASSERT_NE(patient(4), nullptr);
    EXPECT_EQ(cm().initial_customer, 1);
    run_until_patient(5);
    EXPECT_NE(patient(5), nullptr) << "the waiting request is taken up after the run";
    EXPECT_TRUE(cm().isGenerateCustomer.empty());
    run(10);
    EXPECT_EQ(patient(6), nullptr) << "every further patient needs a request";
}

TEST_F(Hospital2Spawning, FromLevel26TheOpeningRunBringsThree) {
    load(26);
    start_opening_run(3);
    // Long enough for a fourth patient to have come if the run had gone on.
    run(20);
    EXPECT_NE(patient(3), nullptr);
    EXPECT_EQ(patient(4), nullptr);
    EXPECT_EQ(cm().initial_customer, 1);
}

TEST_F(Hospital2Spawning, ACoupleNeedsFourFreeChairsAndEveryoneElseThree) {
    struct Row {
        const char* front;
        int free_chairs;
        bool comes;
    };
    // The middle digit of the plan decides: 3 needs four chairs, while 1 and 4 make do with three.
    // The rows sit on both sides of each limit.
    const Row rows[] = {{"1,3,3", 3, false}, {"1,3,3", 4, true}, {"1,1,1", 3, true},
                        {"1,1,1", 2, false}, {"1,3,3", 2, false}, {"1,4,2", 3, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.front) + " with " + std::to_string(row.free_chairs) + " chairs");
        // Reloading for every row clears the routine and the request that the previous row may
        // have left.
        load(2);
        ready_for_requests({row.front});
        cm().Empty_Chair = row.free_chairs;
        cm().isGenerateCustomer = {true};
        // Three frames are enough for the request to be taken up but far too short for the wait
        // before a patient, so an accepted request still shows as a running routine.
        step(3);
        EXPECT_EQ(cm().isGenerateCustomer.empty(), row.comes);
        EXPECT_EQ(cm().is_routine_running("gen_customer"), row.comes);
    }
}

TEST_F(Hospital2Spawning, ACoupleAtTheFrontWaitsUntilAFourthChairFrees) {
    load(2);
    // Three chairs would do for the walk-in behind the couple, but the front of the list decides,
    // so the walk-in does not overtake.
    ready_for_requests({"1,3,3", "1,1,1"});
    cm().Empty_Chair = 3;
    cm().isGenerateCustomer = {true};
    run(10);
    EXPECT_EQ(patient(1), nullptr);
    EXPECT_EQ(cm().isGenerateCustomer.size(), 1u);
    cm().Empty_Chair = 4;
    const double at = run_until_patient(1);
    ASSERT_GT(at, 0);
    auto* couple = record<Hospital2_customer>(1);
    EXPECT_EQ(couple->cust_type, 3);
    // The couple's orders alternate between the two lists: a room item, a food item, then the next
    // room item.
    EXPECT_EQ(couple->food_req_list, (Strings{"Food11", "Food1", "Food12"}));
    const engine::Object* companion = holder(*patient(1))->customer_child.get();
    ASSERT_NE(companion, nullptr);
    EXPECT_EQ(companion->parent()->name(), "templates") << "the companion's template, for the visit to clone";
    // Searching backwards from position 0 can match at the start alone, so this tests for the
    // prefix "sofa": the companion comes from the normal_sofa templates.
    EXPECT_EQ(companion->name().rfind("sofa", 0), 0u);
}

TEST_F(Hospital2Spawning, ABacklogShrinksToThreeOneRequestAFrame) {
    load(2);
    ready_for_requests({"1,1,1"});
    // With no free chair no request can be accepted, so every change in size below is the
    // trimming: 5, 4, 3, and then no further.
    cm().Empty_Chair = 0;
    cm().isGenerateCustomer.assign(5, true);
    step();
    EXPECT_EQ(cm().isGenerateCustomer.size(), 4u);
    step();
    EXPECT_EQ(cm().isGenerateCustomer.size(), 3u);
    step(10);
    EXPECT_EQ(cm().isGenerateCustomer.size(), 3u);
}

TEST_F(Hospital2Spawning, TheTimeOutDropsWaitingRequestsAndStopsARunAlreadyWaiting) {
    load(2);
    ready_for_requests({"1,1,1", "1,1,1"});
    cm().Empty_Chair = 0;
    // Three is the size a backlog may keep, so trimming leaves these alone and the time-out is the
    // sole reason for them to go.
    cm().isGenerateCustomer = {true, true, true};
    step(2);
    ASSERT_EQ(cm().isGenerateCustomer.size(), 3u) << "waiting for chairs";
    Manager::isTimeOut = true;
    step();
    EXPECT_TRUE(cm().isGenerateCustomer.empty());

    // The second half covers a request that was accepted before the time-out: it has left the
    // queue, so emptying the queue cannot stop it and the run must look at isTimeOut after its
    // wait.
    Manager::isTimeOut = false;
    cm().Empty_Chair = 5;
    cm().isGenerateCustomer = {true};
    step();
    ASSERT_TRUE(cm().is_routine_running("gen_customer")) << "a run has begun its wait";
    Manager::isTimeOut = true;
    // Six seconds outlast the longest wait seen at level 1, 4 s, so the run has had time to reach
    // its end.
    run(6);
    EXPECT_EQ(patient(1), nullptr) << "no patient after the time-out, even from that run";
    EXPECT_EQ(cm().count_gen, 0);
}

TEST_F(Hospital2Spawning, SceneStartResetsTheLevelButKeepsTheLostCount) {
    // Stale values are planted before load(), so a value that reads 0 afterwards was reset by the
    // scene start and one that is unchanged was left alone.
    Manager::customer_lost = 4;
    Manager::customer_served = 9;
    Manager::bonus_amount = 30;
    Manager::isTimeOut = true;
    load(24, {3, 2, 3, 1});
    EXPECT_FALSE(Manager::isTimeOut);
    EXPECT_EQ(Manager::customer_served, 0);
    EXPECT_EQ(Manager::bonus_amount, 0);
    EXPECT_EQ(Manager::customer_lost, 4);
    EXPECT_EQ(Manager::customer_total, 12);
    EXPECT_EQ(Manager::level_com_check, 12);
    // A free chair is the text "Null", not an empty string, and Empty_Chair counts the free ones;
    // the two have to agree.
    EXPECT_EQ(cm().customer_onreception_chair, Strings(5, "Null"));
    EXPECT_EQ(cm().Empty_Chair, 5);
    EXPECT_FALSE(cm().isready);
    EXPECT_EQ(cm().RP.get(), world.find("Player"));
    EXPECT_EQ(cm().normal_customer.size(), 2u) << "up to level 24 the last walk-in template stays out";
    // Couples lose their last template as walk-ins do, 3 becoming 2, while the two sofa templates
    // both stay.
    EXPECT_EQ(cm().couple_cutsomers.size(), 2u);
    EXPECT_EQ(cm().normal_sofa.size(), 2u);
    EXPECT_EQ(cm().custType1_count, 0) << "two templates left: drawn from 0 to 0";
    EXPECT_EQ(cm().custType4_count, 0) << "a list of one template";
    // With nothing stored, scene start writes level 1; the next test shows that a stored 3 is
    // kept.
    EXPECT_EQ(world.prefs().get_int("Hospital2Food4_upgrade"), 1);
    // These are the manager's total_food_sprite texts from the scene, turned into numbers in the
    // same order.
    EXPECT_EQ(cm().total_food_items, (Ints{1, 2, 3, 111, 30}));
}

TEST_F(Hospital2Spawning, FromLevel25EveryTemplateTakesPartAndAStoredItemLevelStays) {
    // Stored once, outside the loop: the settings belong to the world, so the value has to survive
    // all eight loads.
    world.prefs().set_int("Hospital2Food4_upgrade", 3);
    std::set<int> starts;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        world.random().seed(seed);
        load(25, {3, 2, 3, 1});
        EXPECT_EQ(cm().normal_customer.size(), 3u);
        EXPECT_EQ(cm().couple_cutsomers.size(), 3u);
        // Three templates make the range 0 to 1, and eight seeds are enough here for both starts
        // to turn up.
        starts.insert(cm().custType1_count);
    }
    EXPECT_EQ(starts, (std::set<int>{0, 1})) << "drawn from 0 to the list's length minus 2";
    EXPECT_EQ(world.prefs().get_int("Hospital2Food4_upgrade"), 3);
}

TEST_F(Hospital2Spawning, TemplatesOfAKindAreTakenInTurn) {
    load(2, {3, 1, 1, 1});
    ready_for_requests({"1,1,1", "1,1,1", "1,1,1"});
    for (int n = 1; n <= 3; ++n) {
        cm().isGenerateCustomer = {true};
        // Each patient is awaited before the next request, so the order of the templates is not
        // mixed up with queue rules.
        ASSERT_GT(run_until_patient(n), 0);
    }
    // Level 2 leaves the third walk-in template out; the first was drawn from 0 to 0.
    const char* expected[] = {"walkin0", "walkin1", "walkin0"};
    // char_image1 holds the template's name, which a clone keeps. Two templates take part, so the
    // third patient wraps round to walkin0 and the counter then stands at 1 for the next.
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(record<Hospital2_customer>(n)->char_image1, expected[n - 1]);
    EXPECT_EQ(cm().custType1_count, 1);
    EXPECT_EQ(cm().gen.get(), patient(3));
}

// Seated patients and a companion on the reception chairs.
class Hospital2Release : public Hospital2Spawning {
protected:
    // Seats four of the five chairs in the order cust1, cust3_child, cust2, cust3. The companion
    // sits before two of the patients, so a queue built from the chairs has to pass over it.
    void SetUp() override {
        load(5);
        seat("cust1", "11");
        seat("cust3_child", "11");
        seat("cust2", "12");
        seat("cust3", "11");
        holder(*world.find("cust3_child"))->customer_parent = world.find("cust3")->ref();
        // One entry per patient and none for the companion: 11 for cust1, 12 for cust2, 11 for
        // cust3. It is therefore shorter than the list of taken chairs.
        cm().customer_chair_disease = {"11", "12", "11"};
    }
    void seat(const std::string& name, const std::string& disease) {
        engine::Object* o = world.create_object(name);
        o->add_component<Hospital2_customer>()->cust_disease = disease;
        testing::FakeVisitPart::add_to(*o, "Hospital2_wayHolder");
        testing::FakeVisitPart::add_to(*o, "Hospital2_waymover");
        // Takes the first chair that reads "Null". At least one must be free, because the search
        // result is used unchecked.
        auto& chairs = cm().customer_onreception_chair;
        *std::find(chairs.begin(), chairs.end(), "Null") = name;
        // Lowered by hand along with the chair list, so four seats bring it from 5 to 1.
        cm().Empty_Chair -= 1;
    }
    bool released(const std::string& name) { return walker(*world.find(name))->reset_check_wait_on_enter; }
};

TEST_F(Hospital2Release, AnEmptyRoomFirstQueuesTheSeatedPatientsThenReleasesTheFirstOfItsDisease) {
    // A room whose disease nobody has does not even fill the queue, so this call leaves the state
    // as SetUp made it.
    cm().Check_Customer_on_Waiting(16);
    EXPECT_TRUE(cm().customer_onreception.empty()) << "nobody seated has room 16's disease";

    cm().Check_Customer_on_Waiting(11);
    EXPECT_EQ(cm().customer_onreception, (Strings{"cust1", "cust2", "cust3"})) << "patients only, chair order";
    EXPECT_FALSE(cm().on_recption_standing) << "the release waits for the next call";

    // The queue is filled now, so the same call goes on to the release. cust1 and cust3 both have
    // disease 11, and the earlier in the queue wins.
    cm().Check_Customer_on_Waiting(11);
    EXPECT_TRUE(cm().on_recption_standing);
    EXPECT_EQ(cm().on_recption, (Strings{"cust1"}));
    EXPECT_TRUE(released("cust1"));
    EXPECT_FALSE(released("cust3"));

    cm().Check_Customer_on_Waiting(11);
    EXPECT_FALSE(released("cust3")) << "one at a time while somebody stands released";

    // cust1 has gone to the desk and on: the next of the disease follows.
    cm().on_recption_standing = false;
    // Does by hand what leaving the reception would do: cust1 goes from the desk list, the queue
    // and its chair. Without clearing on_recption_standing the next call would release nobody, as
    // the check above shows.
    cm().on_recption.clear();
    cm().customer_onreception.erase(cm().customer_onreception.begin());
    cm().customer_onreception_chair[0] = "Null";
    cm().Check_Customer_on_Waiting(11);
    EXPECT_TRUE(released("cust3"));
    // cust2 is now first in the queue but has disease 12, so it is passed over for cust3.
    EXPECT_FALSE(released("cust2"));
}

TEST_F(Hospital2Release, APatientAlreadyAtTheDeskIsNotListedTwice) {
    cm().customer_onreception = {"cust2"};
    cm().on_recption = {"cust2"};
    // One call is enough here because the queue already has an entry; the patient is released
    // without a second entry in on_recption.
    cm().Check_Customer_on_Waiting(12);
    EXPECT_EQ(cm().on_recption, (Strings{"cust2"}));
    EXPECT_TRUE(released("cust2"));
}

// The rooms of the hall and an open room interior, each with its alert mark.
class Hospital2Alerts : public Hospital2Spawning {
protected:
    // The scene is loaded first and the rooms are added to it afterwards, since a load would
    // replace them. The path room_interior_11/room_inside/Exit_Btn/Alert leads to the inner mark,
    // and the number 11 ties that interior to room11.
    void SetUp() override {
        load(5);
        engine::Object* rooms = world.create_object("rooms");
        for (const char* name : {"room11", "room12", "room16", "room17"}) {
            engine::Object* room = world.create_object(name, rooms);
            room->add_component<engine::BoxCollider2D>();
            world.create_object("Alert", room)->add_component<engine::Sprite>();
        }
        interior = world.create_object("room_interior_11");
        engine::Object* inside = world.create_object("room_inside", interior);
        engine::Object* exit = world.create_object("Exit_Btn", inside);
        inner_mark = world.create_object("Alert", exit);
        inner_mark->add_component<engine::Sprite>();
        engine::Object* tutorial = world.create_object("tutorial");
        world.create_object("tut_4", tutorial)->set_active(false);
        cm().alert_red = "alert_red";
        cm().alert_blue = "alert_blue";
    }
    // Makes just the record that the alert rules read: the room's name and the tutorial flag. An
    // empty room name stands for a patient on the floor.
    engine::ObjectRef patient_in(const std::string& room, bool tutorial = false) {
        engine::Object* o = world.create_object("p" + std::to_string(++m_patients));
        auto* r = o->add_component<Hospital2_customer>();
        r->alloted_room_name = room;
        r->is_tuto_cust = tutorial;
        return o->ref();
    }
    // Looks the mark up with find_any because it may be inactive at that moment.
    bool hall_mark(const char* room) { return world.find_any(std::string("rooms/") + room + "/Alert")->active_self(); }
    std::string inner_picture() { return inner_mark->get_component<engine::Sprite>()->picture(); }

    engine::Object* interior = nullptr;
    engine::Object* inner_mark = nullptr;

private:
    int m_patients = 0;
};

TEST_F(Hospital2Alerts, TheHallShowsTheMarkOfEveryRoomWhosePatientWaits) {
    cm().alert_inner_cust = {patient_in("room12"), patient_in("room16")};
    cm().Alert_Hander(1);
    EXPECT_FALSE(hall_mark("room11"));
    EXPECT_TRUE(hall_mark("room12"));
    EXPECT_TRUE(hall_mark("room16"));
    EXPECT_FALSE(hall_mark("room17"));
    EXPECT_TRUE(SoundHandler::is_alert);

    // Cleared first, so that it would be seen if the call without waiting patients set it again.
    SoundHandler::is_alert = false;
    cm().alert_inner_cust.clear();
    cm().Alert_Hander(0);
    for (const char* room : {"room11", "room12", "room16", "room17"}) EXPECT_FALSE(hall_mark(room)) << room;
    EXPECT_FALSE(SoundHandler::is_alert);
}

TEST_F(Hospital2Alerts, InTheFirstLevelsTutorialTheTutorialPatientsMarkStopsTheClock) {
    set_first_level_tutorial(true);
    auto* collider = world.find("rooms/room11")->get_component<engine::BoxCollider2D>();
    cm().alert_inner_cust = {patient_in("room11", true)};
    cm().check_outter_alert();
    EXPECT_FLOAT_EQ(world.time().time_scale, 0.0f);
    EXPECT_FALSE(collider->enabled());
    EXPECT_TRUE(world.find_any("tutorial/tut_4")->active_self());

    // The first call left the clock stopped. It is set running again to show that an ordinary
    // patient's mark leaves it alone, while the room's collider is switched back on.
    world.time().time_scale = 1.0f;
    cm().alert_inner_cust = {patient_in("room11", false)};
    cm().check_outter_alert();
    EXPECT_TRUE(collider->enabled());
    EXPECT_FLOAT_EQ(world.time().time_scale, 1.0f);
}

TEST_F(Hospital2Alerts, InsideARoomRedMeansAnotherRoomAndBlueTheFloor) {
    // With an interior set as the active one, the handler has the inner mark to decide on; here
    // the open room is room11.
    cm().Active_Room_interior = interior->ref();
    struct Row {
        const char* what;
        std::vector<std::string> inner;
        bool floor;
        bool shown;
        const char* picture;
    };
    // In the "two patients" row both belong to the open room itself, yet the mark is red: a second
    // waiting patient is enough, whatever its room. A floor patient gives blue with or without
    // others waiting.
    const Row rows[] = {
        {"only this room's patient", {"room11"}, false, false, ""},
        {"a patient of another room", {"room12"}, false, true, "alert_red"},
        {"two patients", {"room11", "room11"}, false, true, "alert_red"},
        {"a patient on the floor", {}, true, true, "alert_blue"},
        {"both: blue wins", {"room12"}, true, true, "alert_blue"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from a visible mark without a picture, so a hidden mark was hidden by
        // the handler and a picture was set by it, not left over from the row before.
        inner_mark->get_component<engine::Sprite>()->set_picture("");
        inner_mark->set_active(true);
        cm().alert_inner_cust.clear();
        for (const std::string& room : row.inner) cm().alert_inner_cust.push_back(patient_in(room));
        cm().alert_outter_cust.clear();
        if (row.floor) cm().alert_outter_cust.push_back(patient_in(""));
        cm().Alert_Hander(0);
        EXPECT_EQ(inner_mark->active_self(), row.shown);
        EXPECT_EQ(inner_picture(), row.picture);
    }
}

}  // namespace
}  // namespace game
