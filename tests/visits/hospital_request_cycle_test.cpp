// The first hospital's request cycle: the state machine that shows each request, sends a
// patient or its companion to a sofa or lets it wait for one, and the after-service step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital_visit_scene.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

class HospitalRequestCycleTest : public HospitalVisitScene {
protected:
    // A patient in room 18 whose next request is about to be shown.
    engine::Object* asking(const std::string& name, int requests, int kind = PatientRecord::WALK_IN, bool couple = false) {
        engine::Object* p = in_room(name, "room18", requests, kind, couple);
        walker(p)->customer_StartMoving = false;
        return p;
    }
    // A sofa is free when its request_customer field is empty. These names belong to no patient in
    // the scene, so both sofas stay taken until a test clears a field.
    void take_both_sofas() {
        play_state()->sofa1_request_customer = "someone";
        play_state()->sofa2_request_customer = "someone else";
    }
};

TEST_F(HospitalRequestCycleTest, TheTipTakesTwoCoinsForAMediumBarOneForAHighBarAndNothingElse) {
    struct Case {
        float bar;
        // What is left of a price of 20: 18 for the bars of 0.35 and 0.64, 19 for 0.66 and 1, and
        // the full 20 for 0, 0.34 and 0.65.
        int pays;
    };
    // 0.65 exactly is neither medium nor above it.
    const std::vector<Case> cases = {{0, 20}, {0.34f, 20}, {0.35f, 18}, {0.64f, 18}, {0.65f, 20}, {0.66f, 19}, {1, 19}};
    int n = 0;
    for (const Case& c : cases) {
        engine::Object* p = asking("cust" + std::to_string(++n), 1);
        holder(p)->bar_value = c.bar;
        serve(p, 20);
        EXPECT_EQ(holder(p)->total_money_given, c.pays) << "bar " << c.bar;
        EXPECT_EQ(holder(p)->bar_value, 0);
    }
}

TEST_F(HospitalRequestCycleTest, TheFirstRequestShowsInTheRoomWithItsPictureAndABar) {
    engine::Object* p = asking("cust1", 2);
    holder(p)->cust_next_request();
    // onsecond_request counts the passes, from 0 to 1 here. The sofas come into play on the pass
    // that makes it 2.
    EXPECT_EQ(holder(p)->onsecond_request, 1);
    EXPECT_TRUE(record(p)->requesting_item);
    EXPECT_EQ(bubble_picture(p), "food2");
    EXPECT_TRUE(shown(p, "request_bg"));
    EXPECT_TRUE(shown(p, "request_item"));
    EXPECT_TRUE(SoundHandler::is_order);
    EXPECT_NE(bar_of(p), nullptr);
}

TEST_F(HospitalRequestCycleTest, TheSecondRequestDecidesOnTheSofas) {
    // Show alone puts the request up at once. The two trips leave it until the sofa is reached,
    // and Wait until a sofa frees.
    enum class Then { OwnTrip, CompanionTrip, Wait, Show };
    struct Case {
        const char* title;
        bool sofa_patient;
        bool couple;
        bool sofas_taken;
        Then then;
    };
    const std::vector<Case> cases = {
        {"a sofa patient walks to a sofa", true, false, false, Then::OwnTrip},
        {"a couple sends its companion", false, true, false, Then::CompanionTrip},
        {"a couple waits for a sofa", false, true, true, Then::Wait},
        {"a walk-in waits for a sofa too", false, false, true, Then::Wait},
        {"a walk-in with a sofa free asks in its room", false, false, false, Then::Show},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The rows share one world, and a trip in an earlier row leaves sofa 1 booked, so both are
        // emptied first.
        play_state()->sofa1_request_customer.clear();
        play_state()->sofa2_request_customer.clear();
        const std::string name = "cust" + std::to_string(++n);
        engine::Object* p = asking(name, 3, c.couple ? PatientRecord::COUPLE : PatientRecord::WALK_IN, c.couple);
        // The sofa patient is told apart by this flag; its record still says WALK_IN in this row.
        holder(p)->onsofa_request = c.sofa_patient;
        holder(p)->onsecond_request = 1;
        if (c.sofas_taken) take_both_sofas();
        holder(p)->cust_next_request();
        EXPECT_EQ(holder(p)->onsecond_request, 2) << c.title;
        // Despite its wording, the flag is set while the patient waits for a sofa: true when both
        // are taken, false when one is free.
        EXPECT_EQ(holder(p)->is_sofa_free, c.then == Then::Wait) << c.title;
        EXPECT_EQ(record(p)->requesting_item, c.then == Then::Show) << c.title;
        EXPECT_EQ(bar_of(p) != nullptr, c.then == Then::Show) << c.title;
        if (c.then == Then::OwnTrip) {
            // With both sofas free the first is taken: way 30 is its stop and way 31 the second's,
            // so the route from room 18 ends at way 30.
            EXPECT_EQ(route_names(p), (Names{"way 118", "way 18", "way w1", "way 16", "way w0", "way 1_1", "way 00",
                                             "way 3_1", "way 30"}))
                << c.title;
            // The sofa is booked when the trip starts, not on arrival, which keeps another patient
            // from heading for it meanwhile.
            EXPECT_EQ(play_state()->sofa1_request_customer, name);
            EXPECT_TRUE(holder(p)->move_tosofa);
            EXPECT_FALSE(holder(p)->move_to_room);
        }
        if (c.then == Then::CompanionTrip) {
            engine::Object* child = companion_of(p);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(holder(child)->waypoints, holder(p)->waypoints);
            EXPECT_EQ(route_names(child).back(), "way 30");
            EXPECT_EQ(play_state()->sofa1_request_customer, name + "_child");
            EXPECT_TRUE(holder(child)->move_tosofa);
            EXPECT_EQ(record(child)->food_req_list, (Names{"Food2"}));
            EXPECT_EQ(record(p)->food_req_list.size(), 2u) << "the request went with the companion";
            // Only one of the pair walks at a time. The patient's walker stays off until the
            // companion is back in the room.
            EXPECT_FALSE(p->get_component<FakeHospitalWalker>()->enabled());
            EXPECT_TRUE(walker(child)->restarted());
            EXPECT_FALSE(shown(p, "img"));
        }
        if (c.then == Then::Wait) {
            EXPECT_FALSE(shown(p, "request_bg")) << c.title;
        }
    }
}

TEST_F(HospitalRequestCycleTest, OfTwoPatientsWaitingForASofaOnlyOneTakesTheSofaThatFrees) {
    take_both_sofas();
    engine::Object* a = asking("custA", 3, PatientRecord::COUPLE, true);
    engine::Object* b = asking("custB", 3, PatientRecord::COUPLE, true);
    for (engine::Object* p : {a, b}) {
        holder(p)->onsecond_request = 1;
        holder(p)->cust_next_request();
        ASSERT_TRUE(holder(p)->is_sofa_free);
    }
    step(3);
    EXPECT_TRUE(holder(a)->is_sofa_free);
    play_state()->sofa2_request_customer.clear();
    step();
    // Adding the two flags counts who still waits. Exactly one must, but the test leaves open
    // which of the two it is.
    EXPECT_EQ(holder(a)->is_sofa_free + holder(b)->is_sofa_free, 1);
    // custA and custB are both five letters long, so cutting five leaves _child whichever of them
    // got the sofa.
    EXPECT_EQ(play_state()->sofa2_request_customer.substr(5), "_child");
    // Waiting and then leaving for the sofa belong to the same pass, so the count stays at 2 for
    // both.
    EXPECT_EQ(holder(a)->onsecond_request, 2);
    EXPECT_EQ(holder(b)->onsecond_request, 2);
}

TEST_F(HospitalRequestCycleTest, TheNextRequestComesASecondAfterServiceAndTheCallOutShowsForFiveSecondsMore) {
    // Room 18 is the one of the three whose call-out opens after service; the other two go
    // straight on to the next request.
    for (const char* room : {"room18", "room7", "room19"}) {
        engine::Object* p = in_room(std::string("cust_") + room, room, 2);
        holder(p)->cust_next_request();
        serve(p, 10);
        EXPECT_FALSE(p->find_child("img")->get_component<engine::Sprite>()->enabled()) << room;
        // Runs of 0.95 and then 0.1 seconds bracket the one-second pause: nothing yet at 0.95, the
        // next step taken by 1.05.
        run(0.95);
        EXPECT_FALSE(record(p)->requesting_item) << room;
        run(0.1);
        EXPECT_TRUE(p->find_child("img")->get_component<engine::Sprite>()->enabled()) << room;
        if (std::string(room) == "room18") {
            ASSERT_TRUE(call_out(room)->active_self());
            EXPECT_EQ(call_out(room)->get_component<FakeCallOut>()->cust.get(), p);
            EXPECT_FALSE(record(p)->requesting_item);
            // The call-out holds the next request back. Counting the runs since service, it is up
            // at 1.05 seconds, the patient is still not asking at 6.15, and by 6.35 the call-out
            // is gone and the request shows.
            run(5.1);
            EXPECT_FALSE(record(p)->requesting_item);
            run(0.2);
            EXPECT_FALSE(call_out(room)->active_self());
        } else {
            EXPECT_FALSE(call_out(room)->active_self()) << room;
        }
        EXPECT_TRUE(record(p)->requesting_item) << room;
        EXPECT_EQ(holder(p)->onsecond_request, 2) << room;
    }
}

TEST_F(HospitalRequestCycleTest, AfterTheLastRequestThePatientGoesToPayOrLeavesUnpaidWithNoCoins) {
    for (int price : {0, 15}) {
        engine::Object* p = asking("cust" + std::to_string(price), 1);
        screen()->calls.clear();
        holder(p)->cust_next_request();
        serve(p, price);
        EXPECT_TRUE(p->find_child("img")->get_component<engine::Sprite>()->enabled());
        // With no coins the patient leaves at once for way Exit 1; with coins it first waits out
        // the second after service and then heads for way Exit.
        if (price == 0) {
            EXPECT_EQ(route_names(p).back(), "way Exit 1");
            EXPECT_TRUE(screen()->asked("patient_left"));
        } else {
            run(1.05);
            EXPECT_EQ(route_names(p).back(), "way Exit");
            EXPECT_TRUE(holder(p)->exit_customer);
            EXPECT_FALSE(screen()->asked("patient_left"));
        }
    }
}

TEST_F(HospitalRequestCycleTest, ACompanionWhoseSofaBarRunsOutWalksBackAndItsPatientGoesOn) {
    struct Case {
        int requests_left;  // the patient's, after the companion's
        int coins;
        const char* then;
    };
    const std::vector<Case> cases = {{1, 0, "next request"}, {0, 12, "to pay"}, {0, 0, "unpaid"}};
    int n = 0;
    for (const Case& c : cases) {
        play_state()->sofa1_request_customer.clear();
        play_state()->sofa2_request_customer.clear();
        // The list has to cover the first request and the companion's besides those left over: for
        // requests_left 1 the patient starts with 3, the companion takes one, one is erased below,
        // and 1 remains.
        engine::Object* p = asking("cust" + std::to_string(++n), 2 + c.requests_left, PatientRecord::COUPLE, true);
        holder(p)->total_money_given = c.coins;
        holder(p)->onsecond_request = 1;
        holder(p)->cust_next_request();
        engine::Object* child = companion_of(p);
        ASSERT_NE(child, nullptr);
        // The first request was only counted as past, never served, so its entry is taken out by
        // hand, and from both lists, which must stay the same length.
        record(p)->food_req_list.erase(record(p)->food_req_list.begin());
        record(p)->food_counter_list.erase(record(p)->food_counter_list.begin());
        // At the sofa the walker asks for the companion's request.
        holder(child)->cust_next_request();
        ASSERT_NE(bar_of(child), nullptr) << c.then;
        ASSERT_TRUE(run_until([&] { return !bar_of(child); }, 6)) << c.then;
        EXPECT_TRUE(record(child)->food_req_list.empty()) << c.then << ": it comes back without the item";
        EXPECT_TRUE(play_state()->sofa1_request_customer.empty()) << c.then;
        // Not the outward route reversed: on the way back it also passes way 2_1, between way 1_1
        // and way w0.
        EXPECT_EQ(route_names(child), (Names{"way 30", "way 3_1", "way 00", "way 1_1", "way 2_1", "way w0", "way 16",
                                             "way w1", "way 18", "way 118"}))
            << c.then;
        // Back in the room the stay hands the visit back.
        holder(child)->cust_next_request();
        EXPECT_FALSE(child->get_component<FakeHospitalWalker>()->enabled()) << c.then;
        EXPECT_TRUE(p->get_component<FakeHospitalWalker>()->enabled()) << c.then;
        // Requests left decide first, and only then the coins. The next request shows at once,
        // paying comes after the usual second, and leaving unpaid needs no wait.
        if (c.requests_left > 0) {
            EXPECT_TRUE(record(p)->requesting_item) << c.then;
            EXPECT_TRUE(shown(p, "request_bg")) << c.then;
            EXPECT_NE(bar_of(p), nullptr) << c.then;
        } else if (c.coins > 0) {
            run(1.05);
            EXPECT_EQ(route_names(p).back(), "way Exit") << c.then;
        } else {
            EXPECT_EQ(route_names(p).back(), "way Exit 1") << c.then;
        }
    }
}

TEST_F(HospitalRequestCycleTest, ASofaPatientServedOnItsSofaGivesUpItsRoomAndWalksToPayFromThere) {
    engine::Object* p = asking("cust1", 3, PatientRecord::SOFA_PATIENT);
    holder(p)->onsofa_request = true;
    holder(p)->cust_next_request();  // k = 1: in the room
    serve(p, 10);
    // Seven seconds cover the one-second pause and the five-second call-out that room 18 adds.
    run(7);  // k = 2: off to the sofa
    ASSERT_TRUE(holder(p)->move_tosofa);
    holder(p)->cust_next_request();  // at the sofa, k = 3
    // The third pass, made on the sofa, marks the patient ready to exit and frees its room.
    EXPECT_TRUE(record(p)->isready_to_exit);
    EXPECT_TRUE(room_fake("room18")->isroom_empty);
    serve(p, 10);
    EXPECT_TRUE(holder(p)->move_tosofa) << "requests left: it stays";
    run(7);
    EXPECT_FALSE(record(p)->requesting_item) << "the k = 4 pass brings it back, it does not ask";
    EXPECT_FALSE(holder(p)->move_tosofa);
    EXPECT_EQ(route_names(p).front(), "way 30");
    EXPECT_EQ(route_names(p).back(), "way 118");
}

TEST_F(HospitalRequestCycleTest, AServedSofaPatientWithNoRequestLeftWalksFromTheSofaToPay) {
    engine::Object* p = asking("cust1", 1);
    holder(p)->move_tosofa = true;
    play_state()->sofa2_request_customer = "cust1";
    p->find_child("sitting_anim")->set_active(true);
    holder(p)->cust_next_request();
    serve(p, 10);
    // The route starts at sofa 2's stop and goes straight to way Exit without passing the room,
    // and it is there right after service, with no second to wait.
    EXPECT_EQ(route_names(p), (Names{"way 31", "way 3_1", "way Exit"}));
    EXPECT_TRUE(play_state()->sofa2_request_customer.empty());
    EXPECT_FALSE(shown(p, "sitting_anim"));
    EXPECT_TRUE(shown(p, "img"));
    EXPECT_NEAR(p->find_child("request_bg")->local_scale().x, -0.8f, 1e-6);
    EXPECT_TRUE(walker(p)->restarted());
}

TEST_F(HospitalRequestCycleTest, ARequestOnASofaIsQueuedAgainWhenTheNurseIsAlreadyHeadingThere) {
    // The false row is the control: a nurse bound for 12 must not cause a tap. 30 is sofa 1's
    // stop.
    for (bool heading : {false, true}) {
        engine::Object* p = asking(heading ? "heading" : "elsewhere", 1);
        holder(p)->move_tosofa = true;
        play_state()->sofa1_request_customer = p->name();
        route_builder()->destination_point_name = heading ? "30" : "12";
        sofa(1)->calls.clear();
        holder(p)->cust_next_request();
        // The repeated tap is delayed: not there after 0.25 seconds, there by 0.35.
        run(0.25);
        EXPECT_TRUE(sofa(1)->calls.empty());
        run(0.1);
        EXPECT_EQ(sofa(1)->asked("tap"), heading);
    }
}

TEST_F(HospitalRequestCycleTest, TheFirstLevelTutorialPausesAtTheTutorialPatientsRequest) {
    world->prefs().set_int("isHospitalTutorial", 1);
    world->prefs().set_int("is_tuto_Level_1", 1);
    engine::Object* step_object = world->create_object("tut_itemRequest", world->create_object("tutorial"));
    step_object->set_active(false);
    engine::Object* p = asking("cust1", 1);
    record(p)->is_tuto_cust = true;
    holder(p)->cust_next_request();
    EXPECT_EQ(world->time().time_scale, 0);
    EXPECT_TRUE(step_object->active_self());
}

}  // namespace
}  // namespace game::testing
