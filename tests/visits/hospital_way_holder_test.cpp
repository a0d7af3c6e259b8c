// The first hospital's visit holder: its routes, its patience bar, the bar running out, paying
// and the ways out, on the small hall of hospital_visit_scene.h.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital_visit_scene.h"
#include "shell/sound_handler.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Each test brings patients into the scene with spawn or in_room, calls the holder's methods
// directly or lets simulated time run the patience bar, and then reads back what changed. The
// results are seen in the route as a list of point names in walking order, in flags on the holder
// and walker, in the manager's lists and counters, and in the calls the fakes recorded. The
// manager, the play state, the rooms and the preferences are shared by the patients of one scene,
// so loops over several patients reset the parts they check again.
class HospitalWayHolderTest : public HospitalVisitScene {};

TEST_F(HospitalWayHolderTest, APatientWalksToTheDeskAndItsCompanionFollowsWithoutTheDeskFlag) {
    engine::Object* p = spawn("cust1", PatientRecord::COUPLE, true);
    EXPECT_EQ(route_names(p), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_TRUE(walker(p)->restarted());
    EXPECT_TRUE(holder(p)->move_to_reception);
    EXPECT_FALSE(shown(p, "request_bg"));
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->name(), "cust1_child");
    // The companion is a separate object with a holder of its own; this reference is its link back
    // to the patient.
    EXPECT_EQ(holder(c)->customer_parent.get(), p);
    // Both walk the same three points, but the walker gives desk handling only to an arrival with
    // this flag set. Without it the companion does not queue as a second patient.
    EXPECT_FALSE(holder(c)->move_to_reception);
    EXPECT_EQ(route_names(c), (Names{"way 0_1", "way 00_1", "way 0"}));
}

TEST_F(HospitalWayHolderTest, TheRoomRouteDependsOnTheRoom) {
    struct Case {
        const char* room;
        Names route;
        // Position of the door among the wing's points, counted from "way w0" as 0: "way 16" is 1
        // and "way 18" is 3. The route takes the wing up to that point and then the room's inner
        // point, "way 116" or "way 118". Rooms outside the wing keep 0.
        int door_index;
    };
    const std::vector<Case> cases = {
        // The wing's points after the door lead to other rooms.
        {"room16", {"way 0", "way 0_2", "way 4", "way 1_1", "way 2_1", "way w0", "way 16", "way 116"}, 1},
        {"room18", {"way 0", "way 0_2", "way 4", "way 1_1", "way 2_1", "way w0", "way 16", "way w1", "way 18", "way 118"}, 3},
        {"room7", {"way 0", "way 0_2"}, 0},
        {"room19", {"way 0", "way 6", "way 19"}, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Every pass uses a fresh name, because the manager and the play state keep track of
        // patients by name.
        engine::Object* p = in_room("cust" + std::to_string(++n), c.room);
        EXPECT_EQ(route_names(p), c.route) << c.room;
        EXPECT_EQ(holder(p)->save_room_index, c.door_index) << c.room;
        EXPECT_TRUE(holder(p)->move_to_room) << c.room;
        EXPECT_TRUE(walker(p)->restarted()) << c.room;
    }
}

TEST_F(HospitalWayHolderTest, ACoupleWalksTheSameRouteListToItsRoom) {
    engine::Object* p = in_room("cust1", "room18", 1, PatientRecord::COUPLE, true);
    engine::Object* c = companion_of(p);
    ASSERT_NE(c, nullptr);
    // This compares the handles, not the point names, so the two must share one list. A route
    // change made in that list is then seen by both.
    EXPECT_EQ(holder(c)->waypoints, holder(p)->waypoints);
    EXPECT_TRUE(walker(c)->restarted());
}

TEST_F(HospitalWayHolderTest, APatientOnTheWheelchairIsPushedToItsRoomByTheNurseAndBuildsNoRoute) {
    engine::Object* p = spawn("cust1", PatientRecord::KIND_4);
    // Lowered by hand so that the check after the call can tell whether move_cust_to_room started
    // the patient walking.
    walker(p)->customer_StartMoving = false;
    record(p)->is_on_wheel_chair = true;
    record(p)->alloted_room_name = "room16";
    holder(p)->move_cust_to_room();
    // These are still the desk points from spawning: the wheelchair branch must leave the old
    // route alone instead of adding the way to room16.
    EXPECT_EQ(route_names(p), (Names{"way 0_1", "way 00_1", "way 0"}));
    EXPECT_FALSE(walker(p)->customer_StartMoving);
    EXPECT_TRUE(room_fake("room16")->asked("Player_Move_to_WheelChair"));
}

TEST_F(HospitalWayHolderTest, AFiveSecondBarChangesFaceAtItsBandsAndRunsOutOneFrameAfterItIsFull) {
    engine::Object* p = spawn("cust1");
    holder(p)->add_wait_on_reception();
    engine::Object* bar = bar_of(p);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(SoundHandler::isfemale_waiting);
    auto face = [&] { return bar->get_component<engine::Sprite>()->picture(); };
    auto colour = [&] { return bar->find_child("FrontBar")->get_component<engine::Sprite>()->picture(); };
    // 1.6 s of five is 32 %, still in the first band. The next check comes at 38 %, so the first
    // change of face and colour has to fall between the two.
    run(1.6);
    EXPECT_EQ(face(), "happy");
    EXPECT_EQ(colour(), "green");
    run(0.3);  // 1.9 s: 38 %
    EXPECT_EQ(face(), "normal");
    EXPECT_EQ(colour(), "yellow");
    run(1.5);  // 3.4 s: 68 %
    EXPECT_EQ(face(), "sad");
    EXPECT_EQ(colour(), "red");
    // The bar's first child is its fill, and its vertical scale is the waited share itself, from 0
    // to 1.
    EXPECT_NEAR(bar->child(0)->local_scale().y, holder(p)->bar_value, 1e-6);
    // About 1.6 s of the five remain here, so the limit of 3 s is reached only if the bar stalls.
    ASSERT_TRUE(run_until([&] { return holder(p)->bar_value >= 1; }, 3));
    EXPECT_FALSE(holder(p)->without_entry_exit) << "still waiting in the frame it filled";
    step();
    EXPECT_TRUE(holder(p)->without_entry_exit);
}

TEST_F(HospitalWayHolderTest, ABarWhosePartsChangeWhileItRunsShowsItsBandOnTheNewParts) {
    engine::Object* p = spawn("cust1");
    holder(p)->add_wait_on_reception();
    engine::Object* bar = bar_of(p);
    ASSERT_NE(bar, nullptr);
    run(1.0);
    // The band is found by its name and the fill by its place as first child. The test changes
    // both, so a bar that kept pointers from its start would go on painting the old parts.
    engine::Object* old_band = bar->find_child("FrontBar");
    ASSERT_NE(old_band, nullptr);
    EXPECT_EQ(old_band->get_component<engine::Sprite>()->picture(), "green");

    // The coloured band is renamed and another takes its name; the fill is moved away.
    old_band->set_name("OldBar");
    engine::Object* new_band = world->create_object("FrontBar", bar);
    auto* new_band_sprite = new_band->add_component<engine::Sprite>();
    // Once this child is detached, the next one moves up to index 0 and becomes the fill that the
    // bar has to scale.
    engine::Object* old_fill = bar->child(0);
    old_fill->set_parent(nullptr);
    run(1.0);  // 2 s: 40 %
    EXPECT_EQ(new_band_sprite->picture(), "yellow");
    EXPECT_EQ(old_band->get_component<engine::Sprite>()->picture(), "green") << "no longer the bar's band";
    // The detached fill keeps the scale it had when it was taken away, so the comparison after
    // another half second can be exact.
    const float frozen = old_fill->local_scale().y;
    run(0.5);
    EXPECT_EQ(old_fill->local_scale().y, frozen) << "no longer the bar's fill";
    EXPECT_NEAR(bar->child(0)->local_scale().y, holder(p)->bar_value, 1e-6);
}

TEST_F(HospitalWayHolderTest, TheBarStandsOverThePatientByWhereItWaits) {
    struct Case {
        const char* room;  // "" at the desk
        // For room11, sofa 1 shares its place with a patient not on a sofa, and only sofa 2 moves
        // the bar.
        int sofa;          // 0: not on a sofa
        engine::Vec3 at;
    };
    const std::vector<Case> cases = {
        {"", 0, {1.23f, 2.49f, 0}},        {"room16", 0, {0.2f, 2.97f, 0}},  {"room18", 0, {0.58f, 2.94f, 0}},
        {"room7", 0, {-1.74f, 2.51f, 0}},  {"room11", 0, {0.35f, 2.32f, 0}}, {"room11", 1, {0.35f, 2.32f, 0}},
        {"room11", 2, {-1.02f, 2.8f, 0}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "cust" + std::to_string(++n);
        engine::Object* p = spawn(name);
        record(p)->alloted_room_name = c.room;
        if (c.sofa) {
            // The flag says only that the patient sits on a sofa. Which one is told by the play
            // state field that holds its name, so both must be set before the bar is added.
            holder(p)->move_tosofa = true;
            (c.sofa == 1 ? play_state()->sofa1_request_customer : play_state()->sofa2_request_customer) = name;
        }
        holder(p)->add_bar_to_customer();
        ASSERT_NE(bar_of(p), nullptr) << c.room;
        const engine::Vec3 at = bar_of(p)->local_position();
        EXPECT_NEAR(at.x, c.at.x, 1e-5) << c.room << " sofa " << c.sofa;
        EXPECT_NEAR(at.y, c.at.y, 1e-5) << c.room << " sofa " << c.sofa;
        // The same play state serves the whole loop, so no sofa may stay taken when the next
        // patient gets its bar.
        play_state()->sofa1_request_customer.clear();
        play_state()->sofa2_request_customer.clear();
    }
}

TEST_F(HospitalWayHolderTest, ATapAtTheDeskEndsTheBarAndRemovesIt) {
    engine::Object* p = spawn("cust1");
    holder(p)->add_wait_on_reception();
    run(1);
    // This flag asks the running bar to stop. The bar answers within two frames by removing itself
    // and lowering the flag again, so the flag is ready for a later wait.
    holder(p)->reception_bar_bool = true;
    step(2);
    EXPECT_EQ(holder(p)->fillbar.get(), nullptr);
    EXPECT_FALSE(holder(p)->reception_bar_bool);
    // Six seconds is longer than the full five-second bar, so a countdown that went on after the
    // tap would show up as a lost patient.
    run(6);
    EXPECT_EQ(Hospital_customer_manager::customer_lost, 0);
}

TEST_F(HospitalWayHolderTest, APatientLostAtTheDeskLeavesByTheEntranceAndCallsTheNextOneWhoseRoomIsFree) {
    // cust2 waits on a chair for a busy room, cust3 on a chair for a free one.
    engine::Object* p = spawn("cust1");
    engine::Object* busy = spawn("cust2");
    engine::Object* free = spawn("cust3");
    record(busy)->cust_disease = "16";
    record(free)->cust_disease = "18";
    // This is the only thing that holds cust2 back; it sits ahead of cust3 in both the queue and
    // the chairs.
    room_fake("room16")->isroom_empty = false;
    // The lists are filled by hand to match a desk scene: all three in the queue, cust1 standing
    // at the desk, the others on the first two of five chairs. "Null" marks an empty chair.
    cm->customer_onreception = {"cust1", "cust2", "cust3"};
    cm->on_recption = {"cust1"};
    cm->on_recption_standing = true;
    cm->customer_onreception_chair = {"cust2", "cust3", "Null", "Null", "Null"};
    cm->isGenerateCustomer.clear();
    holder(p)->add_wait_on_reception();
    ASSERT_TRUE(run_until([&] { return holder(p)->without_entry_exit; }, 6));

    EXPECT_EQ(route_names(p), (Names{"way 0", "way 0_3"}));
    EXPECT_EQ(p->tag(), "empty");
    // The same loss is recorded in several places: this counter for the level, the saved total,
    // the achievement and the screen's patient_left call.
    EXPECT_EQ(Hospital_customer_manager::customer_lost, 1);
    EXPECT_EQ(world->prefs().get_int("Hospital_Lost_Patients"), 1);
    EXPECT_TRUE(world->find("Engine")->get_component<FakeAchievements>()->asked("Lost_Patients"));
    EXPECT_EQ(screen()->calls, (Names{"patient_left"}));
    EXPECT_EQ(cm->isGenerateCustomer.size(), 1u);
    EXPECT_EQ(cm->customer_onreception, (Names{"cust2", "cust3"}));
    // cust3 overtakes cust2 because its room is free. The desk passes straight to it, which is why
    // on_recption_standing stays true.
    EXPECT_EQ(cm->on_recption, (Names{"cust3"}));
    EXPECT_TRUE(cm->on_recption_standing);
    EXPECT_FALSE(walker(busy)->reset_check_wait_on_enter);
    // This flag releases a seated patient from its chair. It must be raised only for the patient
    // called to the desk, or two would walk there at once.
    EXPECT_TRUE(walker(free)->reset_check_wait_on_enter);
    run(2);
    EXPECT_EQ(screen()->calls.size(), 1u) << "the level is counted down once";
}

TEST_F(HospitalWayHolderTest, ARoomRunOutGoesToPayAfterASecondWithCoinsAndLeavesUnpaidWithout) {
    for (int coins : {0, 12}) {
        const std::string name = "cust" + std::to_string(coins);
        // The patient comes with two requests, so one is left after the run-out drops the request
        // it was waiting for.
        engine::Object* p = in_room(name, "room18", 2);
        screen()->calls.clear();
        cm->isGenerateCustomer.clear();
        // The coins gathered so far decide the way out: with 0 the patient leaves at once as lost,
        // with 12 it still goes to pay.
        holder(p)->total_money_given = coins;
        holder(p)->add_bar_to_customer();
        // The bar's removal marks the run-out, and the one-second delay before paying is measured
        // from here.
        ASSERT_TRUE(run_until([&] { return !bar_of(p); }, 6)) << coins;
        if (coins > 0) {
            EXPECT_EQ(record(p)->food_req_list.size(), 1u) << "the request it waited for is given up";
            EXPECT_FALSE(walker(p)->customer_StartMoving);
            // 0.9 s is just short of the delay and the further 0.2 s takes it to 1.1 s, so the
            // patient must set off at about one second.
            run(0.9);
            EXPECT_FALSE(holder(p)->exit_customer);
            run(0.2);
            EXPECT_TRUE(holder(p)->exit_customer);
            // Both ways out go back through the wing to "way 1_1". The paying patient then heads
            // for the pay point "way Exit", the unpaid one for "way Exit 0" and "way Exit 1".
            EXPECT_EQ(route_names(p), (Names{"way 118", "way 18", "way w1", "way 16", "way w0", "way 1_1", "way 3",
                                             "way 2", "way 1", "way 00", "way Exit"}));
            EXPECT_TRUE(room_fake("room18")->isroom_empty);
            EXPECT_EQ(cm->isGenerateCustomer.size(), 1u);
            EXPECT_TRUE(screen()->calls.empty()) << "it has not left yet";
        } else {
            EXPECT_EQ(route_names(p), (Names{"way 118", "way 18", "way w1", "way 16", "way w0", "way 1_1", "way Exit 0",
                                             "way Exit 1"}));
            EXPECT_EQ(p->tag(), "empty");
            EXPECT_EQ(Hospital_customer_manager::customer_lost, 1);
            EXPECT_EQ(screen()->calls, (Names{"patient_left"}));
            EXPECT_TRUE(holder(p)->exit_customer);
        }
        // The next pass uses room18 again and must find it empty, whichever way this patient took.
        room_fake("room18")->isroom_empty = true;
    }
}

TEST_F(HospitalWayHolderTest, AVipInRoom16PaysItsItemsTheRoomBonusAndTheVipBonus) {
    world->prefs().set_int("Hospitalcarpet_upgrade", 3);
    world->prefs().set_int("Hospitalsofa_upgrade", 2);
    room_fake("room16")->upgrade_value = 2;
    engine::Object* p = in_room("cust1", "room16");
    holder(p)->customer_category = "vip";
    holder(p)->total_money_given = 25;
    // The patient never walked to the pay point, so it is put in line by hand. Collecting the
    // money must take it out of both lists.
    cm->customer_onExitreception = {p->ref()};
    cm->customer_onExitreception_Queue = {p->ref()};
    // Paying has two steps: PayBill makes the patient wait at the desk, and player_collect_money
    // then takes the money and sends it off.
    holder(p)->PayBill();
    EXPECT_TRUE(holder(p)->customer_pay_wait);
    holder(p)->player_collect_money();

    // 25 is for the items, and with 40 and 9 on top the sum is 74, the amount the counter
    // animation shows.
    EXPECT_EQ(play_state()->player_collect_money, 25 + 40 + 9);
    // The 9 is counted here as well, but the 10 and the 5 are not part of the 74 collected, so the
    // bonus total is 24.
    EXPECT_EQ(Hospital_customer_manager::bonus_amount, 9 + 10 + 5);
    EXPECT_EQ(Hospital_customer_manager::customer_served, 1);
    EXPECT_EQ(world->prefs().get_int("Hospital_Cure_Patients"), 1);
    EXPECT_TRUE(holder(p)->paid_money);
    EXPECT_EQ(screen()->calls, (Names{"counter_amount_anim 74", "patient_left"}));
    EXPECT_TRUE(cm->customer_onExitreception.empty());
    EXPECT_TRUE(cm->customer_onExitreception_Queue.empty());
    EXPECT_EQ(route_names(p), (Names{"way Exit 0", "way Exit 1"}));
    EXPECT_EQ(p->tag(), "empty");
    // A paid patient gets the same "empty" tag and patient_left call as a lost one; this counter
    // is what tells them apart.
    EXPECT_EQ(Hospital_customer_manager::customer_lost, 0);
}

TEST_F(HospitalWayHolderTest, TheWaysOutUnpaidDependOnTheRoom) {
    struct Case {
        const char* room;
        Names route;
        bool counted_out;  // left the level (its counters lowered) on the way
    };
    const std::vector<Case> cases = {
        {"room7", {"way 0_2", "way 1_1", "way Exit 0", "way Exit 1"}, true},
        {"room19", {"way 19", "way 1_1", "way Exit"}, false},
        {"room16", {"way 116", "way 16", "way w0", "way 1_1", "way Exit 0", "way Exit 1"}, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        engine::Object* p = in_room("cust" + std::to_string(++n), c.room);
        screen()->calls.clear();
        // One luggage request is left open so that leaving has something to give back. The cart
        // panel is then asked with the bare room number, "7" for "room7".
        record(p)->food_req_list = {"luggage1"};
        world->find("player_cart_panel")->get_component<FakeCartPanel>()->calls.clear();
        // The picture starts on the room's layer so that a return to "Default" can be seen.
        p->find_child("img")->get_component<engine::Sprite>()->set_sorting_layer(c.room);
        holder(p)->exit_customer_here();
        EXPECT_EQ(route_names(p), c.route) << c.room;
        // The X-ray patient is still to pay: it is no leaver yet.
        EXPECT_EQ(p->tag(), c.counted_out ? "empty" : "customer") << c.room;
        EXPECT_TRUE(room_fake(c.room)->isroom_empty) << c.room;
        EXPECT_EQ(screen()->asked("patient_left"), c.counted_out) << c.room;
        EXPECT_EQ(record(p)->isready_to_exit, !c.counted_out) << c.room << ": the X-ray patient goes to pay";
        EXPECT_TRUE(world->find("player_cart_panel")->get_component<FakeCartPanel>()->asked(
            "reset_lagguage_ingame " + std::string(c.room).substr(4)))
            << c.room;
        // A room16 patient keeps the room's layer for now, as it is still inside. The walker's
        // layer_change switches to "Default" when the route leads from "way 116" to "way 16".
        const bool stands = c.room != std::string("room16");
        EXPECT_EQ(p->find_child("img")->get_component<engine::Sprite>()->sorting_layer() == "Default", stands) << c.room;
    }
}

TEST_F(HospitalWayHolderTest, AReleasedCompanionLeavesWithItsPatientOrFollowsItToPay) {
    for (bool to_pay : {true, false}) {
        engine::Object* p = in_room(to_pay ? "payer" : "leaver", "room18", 1, PatientRecord::COUPLE, true);
        engine::Object* c = companion_of(p);
        ASSERT_NE(c, nullptr);
        // Hidden first, so that its return can be seen. The two runs of 0.1 s lie on either side
        // of the 0.17 s delay.
        c->set_active(false);
        holder(p)->total_money_given = 10;
        if (to_pay) holder(p)->exit_counter();
        else holder(p)->Exit_Customer();
        run(0.1);
        EXPECT_FALSE(c->active_self()) << "shown 0.17 s later";
        run(0.1);
        EXPECT_TRUE(c->active_self());
        EXPECT_EQ(holder(c)->waypoints, holder(p)->waypoints);
        EXPECT_TRUE(walker(c)->restarted());
        // With this flag the companion is removed at the end of its own route. One that follows a
        // payer must not have it, since the visit is not over.
        EXPECT_EQ(holder(c)->end_customer, !to_pay);
    }
}

TEST_F(HospitalWayHolderTest, TheLastPatientOfTheTutorialAsksForAnotherWhenItLeavesUnpaid) {
    world->prefs().set_int("is_tuto_Level_1", 1);
    engine::Object* p = in_room("cust1", "room16");
    // Emptied after the patient is in its room, so the single entry found below comes from the
    // exit.
    cm->isGenerateCustomer.clear();
    holder(p)->Exit_Customer();
    EXPECT_EQ(cm->isGenerateCustomer.size(), 1u);
    EXPECT_EQ(Hospital_customer_manager::customer_lost, 1);
}

TEST_F(HospitalWayHolderTest, TheBubbleIsPlacedByRoom) {
    struct Case {
        const char* room;
        engine::Vec3 bubble;
        // The item sits 0.1 above the bubble in every row, for example 2.95 over 2.85 in room16,
        // so the two must be moved together.
        engine::Vec3 item;
        // A negative x scale mirrors the bubble; only room11 does this, and it also narrows it to
        // 0.8.
        float bubble_scale_x;
    };
    const std::vector<Case> cases = {
        {"room16", {-0.27f, 2.85f, 0}, {-0.28f, 2.95f, 0}, 1},
        {"room18", {-0.41f, 2.95f, 0}, {-0.43f, 3.05f, 0}, 1},
        {"room11", {-0.2697187f, 2.3f, 0}, {-0.28f, 2.4f, 0}, -0.8f},
        {"room19", {-0.2697187f, 2.3f, 0}, {-0.28f, 2.4f, 0}, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        engine::Object* p = spawn("cust" + std::to_string(++n));
        record(p)->alloted_room_name = c.room;
        // The placement needs only the room name in the record, so the patient does not have to
        // walk there first.
        holder(p)->reset_requestPos();
        const engine::Vec3 b = p->find_child("request_bg")->local_position();
        const engine::Vec3 i = p->find_child("request_item")->local_position();
        EXPECT_NEAR(b.x, c.bubble.x, 1e-6) << c.room;
        EXPECT_NEAR(b.y, c.bubble.y, 1e-6) << c.room;
        EXPECT_NEAR(i.x, c.item.x, 1e-6) << c.room;
        EXPECT_NEAR(i.y, c.item.y, 1e-6) << c.room;
        EXPECT_NEAR(p->find_child("request_bg")->local_scale().x, c.bubble_scale_x, 1e-6) << c.room;
    }
}

}  // namespace
}  // namespace game::testing
