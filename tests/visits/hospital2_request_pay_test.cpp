// The second hospital's request hand-over, bubbles and pictures, and paying, lost patients and
// the level count, on the small hall of the visit tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "hud/hospital2_ui_manager.h"
#include "tests/visits/hospital2_visit_scene.h"
#include "visits/patient_payment.h"
#include "visits/request_cycle.h"

namespace game::testing {
namespace {

// Pins the edges of the bands. Below 0.35 all 50 coins are kept, from 0.35 two are lost, at
// exactly 0.65 none, and above that one. The values 0.3499 and 0.65 show on which side each limit
// falls.
TEST(RequestTip, BarValueDecidesTheCoinsKept) {
    struct Case {
        float v;
        int kept;
    };
    for (const Case& c : {Case{0.0f, 50}, Case{0.3499f, 50}, Case{0.35f, 48}, Case{0.65f, 50}, Case{0.66f, 49}})
        EXPECT_EQ(RequestCycle::tip_after(50, c.v), c.kept) << "bar " << c.v;
}

// Rooms pay 20 coins for each level from 1 to 3, and levels outside that range pay nothing. Floor
// items pay only from level 2.
TEST(PaymentBonus, RoomAndFloorLevels) {
    EXPECT_EQ(PatientPayment::room_bonus(0), 0);
    EXPECT_EQ(PatientPayment::room_bonus(1), 20);
    EXPECT_EQ(PatientPayment::room_bonus(2), 40);
    EXPECT_EQ(PatientPayment::room_bonus(3), 60);
    EXPECT_EQ(PatientPayment::room_bonus(4), 0);
    EXPECT_EQ(PatientPayment::floor_bonus(3), 10);
    EXPECT_EQ(PatientPayment::floor_bonus(2), 5);
    EXPECT_EQ(PatientPayment::floor_bonus(1), 0);
}

// Adds to the small hall what paying and leaving need: the exit points, the picture lists and a
// bubble for the room interior. Many tests skip the walk and write the patient's state directly,
// so each sets the flags that its path reads.
class RequestPayTest : public Hospital2VisitScene {
protected:
    void prepare_world() override {
        Hospital2VisitScene::prepare_world();
        // These values are static and outlive a test, so they are reset here and again in
        // finish_world; neither an earlier test nor a later one sees this one's counts.
        Hospital2_UIManager::reset_statics();
        // The ways out: from the desk after a loss, and past the cash desk.
        engine::Object* out = world->create_object("exit_road");
        for (const char* name : {"way 0_3", "way Exit 0", "way Exit 1"})
            world->create_object(name, out)->add_component<wayPoint>();
        // The interior bubble and the room-specific spot pictures.
        cm->total_food_items.clear();
        // Codes and pictures are parallel lists: a code found at some index has its picture at the
        // same index, so entries must be added to both together.
        cm->total_food_sprite.clear();
        // The filler codes run from 100 to 123, away from the codes the tests use. Code 11 is then
        // put at index 3, so a lookup that used the code itself as an index would give "item11"
        // and fail.
        for (int i = 0; i < 24; ++i) {
            cm->total_food_items.push_back(100 + i);
            cm->total_food_sprite.push_back("item" + std::to_string(i));
        }
        cm->total_food_items[3] = 11;
        cm->total_food_sprite[3] = "11";
        // The spots follow the 24 fillers in the shared lists but start at 0 in the room lists:
        // spot 30 is at index 26 there and at index 2 here. An index found in the shared list
        // cannot be used on a room list as it is.
        for (int spot : {10, 20, 30, 40}) {
            cm->total_food_items.push_back(spot);
            cm->total_food_sprite.push_back(std::to_string(spot));
            cm->total_food_sprite2.push_back("r12_" + std::to_string(spot));
            cm->total_food_sprite3.push_back("r17_" + std::to_string(spot));
            cm->total_food_sprite4.push_back("r16_" + std::to_string(spot));
        }
    }
    void finish_world() override {
        Hospital2VisitScene::finish_world();
        Hospital2_UIManager::reset_statics();
    }
    // A patient that has started, so it knows the manager and the play-state record.
    engine::Object* started(const std::string& name) {
        // The frame after the spawn lets the patient's start code run; without it the holder would
        // not yet know the objects that the tests go on to use.
        engine::Object* p = spawn(name);
        step();
        return p;
    }
    // Builds the nested path by which the bubble is looked up, so the names and the nesting must
    // stay as they are. The bubble is hidden at the end, so a test that finds it shown knows that
    // the request code did it.
    engine::Object* patient_with_interior_bubble(const std::string& name) {
        engine::Object* p = started(name);
        engine::Object* two_d = world->create_object("2D", p);
        engine::Object* bubble = world->create_object("resuest2D_bar", two_d);
        engine::Object* bg = world->create_object("request_bg", bubble);
        world->create_object("request_item", bg)->add_component<engine::Sprite>();
        bubble->set_active(false);
        return p;
    }
    // The manager's lists hold references, not pointers, so the patient is looked up by its
    // reference.
    static bool contains_ref(const std::vector<engine::ObjectRef>& list, engine::Object* p) {
        return std::find(list.begin(), list.end(), p->ref()) != list.end();
    }
    std::string interior_picture(engine::Object* p) {
        return p->find_child("2D/resuest2D_bar/request_bg/request_item")->get_component<engine::Sprite>()->picture();
    }
};

// The bar at 0.5 lies in the middle band, so two of the 50 coins are lost. The name and the code
// of the front request must go together, or Food12 would be left paired with code 11.
TEST_F(RequestPayTest, HandOverTakesTheTipAndTheFrontRequest) {
    engine::Object* p = started("pat");
    holder(p)->total_money_given = 50;
    holder(p)->bar_value = 0.5f;
    record(p)->food_req_list = {"Food11", "Food12"};
    record(p)->food_counter_list = {11, 12};
    record(p)->requesting_item = true;
    holder(p)->remove_food_item_gen_next();
    EXPECT_EQ(holder(p)->total_money_given, 48);
    EXPECT_EQ(holder(p)->bar_value, 0);
    EXPECT_EQ(record(p)->food_req_list, std::vector<std::string>{"Food12"});
    EXPECT_EQ(record(p)->food_counter_list, std::vector<int>{12});
    EXPECT_FALSE(record(p)->requesting_item);
    EXPECT_FALSE(shown(p, "resuest_bar"));
}

// The two frames give a bar or bubble that is started late the time to appear before the checks
// look for it.
TEST_F(RequestPayTest, NoRequestsLeftShowsNothingAndStartsNoBar) {
    engine::Object* p = patient_with_interior_bubble("pat");
    record(p)->is_interior = true;
    record(p)->food_req_list.clear();
    holder(p)->cust_next_request1();
    step(2);
    EXPECT_FALSE(record(p)->requesting_item);
    EXPECT_FALSE(shown(p, "2D/resuest2D_bar"));
    EXPECT_FALSE(shown(p, "resuest_bar"));
    EXPECT_FALSE(holder(p)->fillbar);
}

// Code 11 is at index 3 of the shared list, whose picture is "11". Asking also takes the treatment
// entry off its list, so the list is filled again before the spot pictures are checked.
TEST_F(RequestPayTest, RequestPictureByItemAndSpotPicturesByRoom) {
    engine::Object* p = patient_with_interior_bubble("pat");
    record(p)->is_interior = true;
    record(p)->food_req_list = {"Food11"};
    record(p)->food_counter_list = {11};
    record(p)->treatment_counter_list = {20};
    holder(p)->cust_next_request1();
    EXPECT_EQ(interior_picture(p), "11");
    EXPECT_TRUE(record(p)->requesting_item);
    EXPECT_TRUE(record(p)->treatment_counter_list.empty());

    record(p)->treatment_counter_list = {30};
    struct Case {
        int room;
        std::string picture;
    };
    // Rooms 12, 17 and 16 each read a list of their own, while 11 and 13 use the shared pictures.
    // The same entry serves all five calls, so looking up a picture must not use it up.
    for (const Case& c : {Case{11, "30"}, Case{12, "r12_30"}, Case{17, "r17_30"}, Case{16, "r16_30"}, Case{13, "30"}})
        EXPECT_EQ(holder(p)->set_counter_image(c.room), c.picture) << "room " << c.room;
}

// For the left-hand places both the background and the item inside it are mirrored. The two scales
// cancel out, -0.7 times -1 being 0.7, so the picture itself still reads the right way round.
TEST_F(RequestPayTest, InteriorBubbleStandsByDestination) {
    engine::Object* p = patient_with_interior_bubble("pat");
    engine::Object* bubble = p->find_child("2D/resuest2D_bar");
    engine::Object* bg = p->find_child("2D/resuest2D_bar/request_bg");
    engine::Object* item = p->find_child("2D/resuest2D_bar/request_bg/request_item");
    struct Case {
        int destination;
        engine::Vec3 at;
        float item_x, bg_x;
    };
    for (const Case& c : {Case{3, {-0.86f, 3.62f, 0}, -1, -0.7f}, Case{10, {-0.86f, 3.62f, 0}, -1, -0.7f},
                          Case{20, {-0.86f, 3.62f, 0}, -1, -0.7f}, Case{30, {2.26f, 3.38f, 0}, 1, 0.7f}}) {
        // Moved to a place that no case expects, so that a call which did nothing could not pass
        // on the position left by the case before.
        bubble->set_local_position({9, 9, 9});
        record(p)->destination_pos = c.destination;
        holder(p)->reset_requestPos2D();
        EXPECT_FLOAT_EQ(bubble->local_position().x, c.at.x) << c.destination;
        EXPECT_FLOAT_EQ(bubble->local_position().y, c.at.y) << c.destination;
        EXPECT_FLOAT_EQ(item->local_scale().x, c.item_x) << c.destination;
        EXPECT_FLOAT_EQ(bg->local_scale().x, c.bg_x) << c.destination;
        EXPECT_FLOAT_EQ(bg->local_scale().y, 0.7f) << c.destination;
    }
    bubble->set_local_position({9, 9, 9});
    // Destination 40 must leave the bubble alone: the position stays at 9, and the background
    // keeps the 0.7 it got from destination 30, the last case of the loop.
    record(p)->destination_pos = 40;
    holder(p)->reset_requestPos2D();
    EXPECT_FLOAT_EQ(bubble->local_position().x, 9);
    EXPECT_FLOAT_EQ(bg->local_scale().x, 0.7f);
}

// Room level 2 adds 40 to the 35 already earned, and the resulting 75 goes to both the patient's
// bill and the level total. The patient must also leave both exit queues, or the cash desk would
// go on counting it.
TEST_F(RequestPayTest, CollectionAddsTheRoomBonusToTheLevelTotal) {
    engine::Object* p = started("pat");
    room(11)->upgrade_value = 2;
    record(p)->alloted_room_name = "room11";
    holder(p)->total_money_given = 35;
    cm->customer_onExitreception.push_back(p->ref());
    cm->customer_onExitreception_Queue.push_back(p->ref());
    holder(p)->player_collect_money();
    EXPECT_EQ(holder(p)->total_money_given, 75);
    EXPECT_EQ(ps->player_collect_money, 75);
    EXPECT_TRUE(holder(p)->paid_money);
    EXPECT_EQ(Hospital2_customer_manager::customer_served, 1);
    EXPECT_EQ(world->prefs().get_int(PatientPayment::CURED_KEY), 1);
    EXPECT_TRUE(cm->customer_onExitreception.empty());
    EXPECT_TRUE(cm->customer_onExitreception_Queue.empty());
    EXPECT_EQ(p->tag(), "empty");
}

// The bill is 100 earned, 60 for room level 3 and 9 for the vip, together 169. The separate bonus
// total leaves out the room's 60 but takes in carpet and sofa: 9 + 10 + 5 = 24.
TEST_F(RequestPayTest, VipInRoom16AtLevel3) {
    engine::Object* p = started("vip");
    room(16)->upgrade_value = 3;
    record(p)->alloted_room_name = "room16";
    holder(p)->customer_category = "vip";
    holder(p)->move_to_reception = false;  // long past the desk
    holder(p)->total_money_given = 100;
    world->prefs().set_int("Hospital2carpet_upgrade", 3);
    world->prefs().set_int("Hospital2sofa_upgrade", 2);
    cm->customer_onExitreception.push_back(p->ref());
    holder(p)->player_collect_money();
    EXPECT_EQ(ps->player_collect_money, 169);
    // 9 for the vip, 10 for the carpet and 5 for the sofa; the floor bonuses are not coins.
    EXPECT_EQ(Hospital2_customer_manager::bonus_amount, 24);
}

// Losing a patient at the desk takes one off the level's count and asks for one replacement. The
// three further seconds cover its walk away, during which the same loss must not be counted again.
TEST_F(RequestPayTest, DeskLossCountsTheLevelDownOnceAndAsksForAPatient) {
    world->find("UI Root")->add_component<Hospital2_UIManager>();
    Hospital2_customer_manager::level_com_check = 3;
    engine::Object* p = at_desk("pat");
    const std::size_t requests = cm->isGenerateCustomer.size();
    holder(p)->outterblock_method();
    EXPECT_EQ(Hospital2_customer_manager::level_com_check, 2);
    EXPECT_EQ(Hospital2_customer_manager::customer_lost, 1);
    EXPECT_EQ(cm->isGenerateCustomer.size(), requests + 1);
    // The old route is replaced, not extended: from the desk point the patient goes straight to
    // the way out.
    EXPECT_EQ(route_names(p), (std::vector<std::string>{"way 0", "way 0_3"}));
    run(3);
    EXPECT_EQ(Hospital2_customer_manager::level_com_check, 2);
    EXPECT_FALSE(contains(cm->on_recption, "pat"));
}

// The same loss is played twice, with the seated patient's room busy and then free. Only the
// second time may it be called, since a patient called too early would stand at the desk with no
// room to go to.
TEST_F(RequestPayTest, DeskLossCallsASeatedPatientOnlyWhenItsRoomIsFree) {
    engine::Object* lost = at_desk("lost");
    engine::Object* seated = started("seated");
    // The seated patient has not walked to its chair; its queue entry and its chair are written by
    // hand, as that is what the loss has to search through.
    cm->customer_onreception.push_back("seated");
    occupy_chair(1, "seated");
    room(11)->isroom_empty = false;
    holder(lost)->outterblock_method();
    EXPECT_FALSE(walker(seated)->reset_check_wait_on_enter);
    EXPECT_FALSE(cm->on_recption_standing);

    engine::Object* lost2 = at_desk("lost2");
    room(11)->isroom_empty = true;
    holder(lost2)->outterblock_method();
    EXPECT_TRUE(walker(seated)->reset_check_wait_on_enter);
    // Set along with the queue entry as soon as the patient is called, so the desk is reserved
    // while it is still on its way.
    EXPECT_TRUE(cm->on_recption_standing);
    EXPECT_TRUE(contains(cm->on_recption, "seated"));
}

// The 60 coins are on the bill but not collected, so the level total has to stay at 0. Waiting at
// the cash desk starts a bar of its own, and its run-out sends the patient along the exit points,
// not back past the reception.
TEST_F(RequestPayTest, CashDeskLossForfeitsWhatWasEarned) {
    engine::Object* p = started("pat");
    record(p)->alloted_room_name = "room11";
    holder(p)->move_to_reception = false;
    holder(p)->total_money_given = 60;
    cm->customer_onExitreception.push_back(p->ref());
    holder(p)->Cash_counter_waiting(p->ref());
    ASSERT_TRUE(holder(p)->cash_request);
    ASSERT_TRUE(bar_of(p));
    holder(p)->outterblock_method();
    EXPECT_EQ(ps->player_collect_money, 0);
    EXPECT_EQ(Hospital2_customer_manager::customer_lost, 1);
    EXPECT_EQ(world->prefs().get_int(PatientPayment::LOST_KEY), 1);
    EXPECT_TRUE(cm->customer_onExitreception.empty());
    EXPECT_EQ(route_names(p), (std::vector<std::string>{"way Exit 0", "way Exit 1"}));
}

// Both amounts share the delay of one second, enclosed by the checks at 0.9 and 1.1 seconds, and
// both end with destination 0. What differs is the bar, which goes at once only when nothing was
// earned.
TEST_F(RequestPayTest, RoomRunOutGoesToPayAfterASecondOnlyWithCoins) {
    for (int coins : {30, 0}) {
        engine::Object* p = started("pat" + std::to_string(coins));
        holder(p)->move_to_reception = false;
        holder(p)->total_money_given = coins;
        record(p)->food_req_list = {"Food11"};
        record(p)->food_counter_list = {11};
        record(p)->destination_pos = 10;
        holder(p)->add_bar_to_customer();
        holder(p)->outterblock_method();
        EXPECT_TRUE(record(p)->food_req_list.empty()) << coins;
        EXPECT_EQ(holder(p)->bar_value, 0) << coins;
        // With nothing earned the bar goes at once; with coins it stops on its own.
        if (coins == 0) EXPECT_FALSE(bar_of(p));
        run(0.9);
        EXPECT_EQ(record(p)->destination_pos, 10) << coins;
        run(0.2);
        EXPECT_EQ(record(p)->destination_pos, 0) << coins;
        // Heading out of the room is not yet paying; the flag is still down at this point.
        EXPECT_EQ(holder(p)->paid_money, false);
    }
}


// A patient who leaves with no coins skips the cash desk, so this one call must do everything a
// loss needs: free the room, count the loss, take the level from 4 to 3 and ask for a replacement.
TEST_F(RequestPayTest, LeavingTheRoomWithNothingEarnedIsALossThatAsksForAPatient) {
    world->find("UI Root")->add_component<Hospital2_UIManager>();
    Hospital2_customer_manager::level_com_check = 4;
    engine::Object* p = started("pat");
    holder(p)->move_to_reception = false;
    record(p)->alloted_room_name = "room11";
    room(11)->isroom_empty = false;
    const std::size_t requests = cm->isGenerateCustomer.size();
    holder(p)->exit_customer_here();
    EXPECT_TRUE(room(11)->isroom_empty);
    EXPECT_EQ(Hospital2_customer_manager::customer_lost, 1);
    EXPECT_EQ(Hospital2_customer_manager::level_com_check, 3);
    EXPECT_EQ(cm->isGenerateCustomer.size(), requests + 1);
    EXPECT_TRUE(holder(p)->exit_customer);
    EXPECT_FALSE(holder(p)->paid_money);
    EXPECT_EQ(p->tag(), "empty");
}

// Leaving takes one off the level's count each time. The stop flags go up only if time has run
// out, this was the last patient inside, and others were still due in the level.
TEST_F(RequestPayTest, LevelEndsWhenTheLastPatientLeaves) {
    struct Case {
        int left_in_level;
        int inside_at_time_out;
        bool time_out;
        bool stopped;  // ended through the time-out path
    };
    // Case by case: the last patient without a time-out ends the level the ordinary way; 3 left
    // with 1 inside is stopped; 1 left reaches zero, so the ordinary end comes first despite the
    // time-out; with 2 inside, one remains and nothing is stopped yet.
    for (const Case& c : {Case{1, 0, false, false}, Case{3, 1, true, true}, Case{1, 1, true, false}, Case{3, 2, true, false}}) {
        SCOPED_TRACE(std::to_string(c.left_in_level) + " left, " + std::to_string(c.inside_at_time_out) + " inside");
        // Comes before the assignments below, because the stop flags raised by the second case
        // would otherwise still be up in the third.
        Hospital2_UIManager::reset_statics();
        Hospital2_customer_manager::level_com_check = c.left_in_level;
        Hospital2_customer_manager::isTimeOut = c.time_out;
        Hospital2_UIManager::customer_leftAfterTime = c.inside_at_time_out;
        if (!world->find("UI Root")->get_component<Hospital2_UIManager>())
            world->find("UI Root")->add_component<Hospital2_UIManager>();
        engine::Object* p = started("pat" + std::to_string(c.left_in_level) + std::to_string(c.inside_at_time_out));
        // Marked as paid so that leaving is not taken for a loss, which takes one off the level's
        // count on its own account.
        holder(p)->paid_money = true;
        holder(p)->Exit_Customer();
        EXPECT_EQ(Hospital2_customer_manager::level_com_check, c.left_in_level - 1);
        EXPECT_EQ(Hospital2_UIManager::customer_stopped, c.stopped);
        EXPECT_EQ(Hospital2_UIManager::customer_stopped_fail_level, c.stopped);
    }
    // The time-out flag is static, so it is put down again for the tests that follow.
    Hospital2_customer_manager::isTimeOut = false;
}

// The hand-over removes Food11, and the next request follows only after the pauses. At 3.4 seconds
// nothing may show, and at 3.6 the bubble must be there, so a change to either pause moves these
// figures.
TEST_F(RequestPayTest, AfterTheDoctorsPauseTheNextSpotIsAskedFor) {
    engine::Object* p = patient_with_interior_bubble("pat");
    walker(p)->customer_StartMoving = false;
    holder(p)->move_to_reception = false;
    record(p)->is_interior = true;
    record(p)->cust_disease = "11";
    record(p)->food_req_list = {"Food11", "Food12"};
    record(p)->food_counter_list = {11, 12};
    record(p)->treatment_counter_list = {30};
    holder(p)->remove_food_item_gen_next();
    run(2.0 + 1.4);
    EXPECT_FALSE(record(p)->requesting_item) << "still in the pauses";
    EXPECT_FALSE(shown(p, "2D/resuest2D_bar"));
    run(0.2);
    EXPECT_TRUE(record(p)->requesting_item);
    EXPECT_TRUE(shown(p, "2D/resuest2D_bar"));
    // The bubble shows the treatment spot that is waiting, 30, and not the picture for the
    // remaining Food12.
    EXPECT_EQ(interior_picture(p), "30");
}

TEST_F(RequestPayTest, MiniGameBonusIsNotPartOfTheBill) {
    engine::Object* p = started("pat");
    holder(p)->move_to_reception = false;
    record(p)->food_req_list = {"Food11"};
    record(p)->food_counter_list = {11};
    // Large enough to show up: if the bonus were added to the bill, the total would be 30 above
    // the price of the test.
    holder(p)->mini_game_bonus = 30;
    cm->is_minigame = true;
    std::vector<int> price;
    ASSERT_TRUE(Hospital2_counter_details{}.call_fn("Food11_fn", world->prefs(), price));
    // Guards the read of entry 3 below. That entry is the amount the patient pays, and at an empty
    // bar no coins are taken off it.
    ASSERT_GT(price.size(), 3u);
    holder(p)->MiniGame_Finish();
    EXPECT_FALSE(cm->is_minigame);
    EXPECT_EQ(holder(p)->total_money_given, price[3]) << "the test's price only, at an empty bar";
    EXPECT_TRUE(record(p)->food_req_list.empty());
}

// The step object is created hidden, and both tutorial settings and the patient's own mark are set
// before the request is made. Asking must then show the step and stop the clock in the same call,
// as no frame is run in between.
TEST_F(RequestPayTest, FirstLevelTutorialPausesOnTheTutorialPatientsRequest) {
    engine::Object* step8 = world->create_object("tut_8", world->find("tutorial"));
    step8->set_active(false);
    engine::Object* p = patient_with_interior_bubble("pat");
    record(p)->is_interior = true;
    record(p)->is_tuto_cust = true;
    record(p)->food_req_list = {"Food11"};
    record(p)->food_counter_list = {11};
    world->prefs().set_int("isHospitalTutorial", 1);
    world->prefs().set_int("is_tuto_Level_1", 1);
    holder(p)->cust_next_request1();
    EXPECT_TRUE(step8->active_self());
    EXPECT_EQ(world->time().time_scale, 0);
    world->time().time_scale = 1;
}

// The frame, counted from the bar's start, at which `done` first holds; -1 within `limit` frames.
int frames_until(Hospital2VisitScene& scene, const std::function<bool()>& done, int limit) {
    // The condition is tested before the first step, so 0 means that it already held, and up to
    // `limit` steps are taken. A limit of 1000 is about 16.7 seconds, enough for a bar of fifteen.
    for (int i = 0; i <= limit; ++i) {
        if (done()) return i;
        scene.world->step(1.0 / 60);
    }
    // Lies below every real frame number, so a check for more than 0 fails both when the state is
    // not reached and when it held from the start.
    return -1;
}

class PatienceBarTest : public RequestPayTest {
protected:
    // The reception flag is put down first, so that the bar runs as one on the floor and its
    // run-out does not take the path for a loss at the desk.
    engine::Object* with_floor_bar(const std::string& name) {
        engine::Object* p = started(name);
        holder(p)->move_to_reception = false;
        holder(p)->add_bar_to_customer();
        return p;
    }
    // Counts the recorded calls by name, which tells a run-out that came twice from one that came
    // once.
    int run_outs(engine::Object* p) {
        return static_cast<int>(std::count(probe(p)->calls.begin(), probe(p)->calls.end(), "outterblock_method"));
    }
    std::string face(engine::Object* p) { return bar_of(p)->get_component<engine::Sprite>()->picture(); }
    std::string colour(engine::Object* p) {
        return bar_of(p)->find_child("FrontBar")->get_component<engine::Sprite>()->picture();
    }
};

// Fifteen seconds at 60 frames make 900, with one frame allowed for rounding as the fractions add
// up. Filling and running out are two separate frames, which leaves a tap made in between the
// chance to come first.
TEST_F(PatienceBarTest, FifteenSecondsFillTheBarAndTheNextFrameRunsItOut) {
    engine::Object* p = with_floor_bar("pat");
    const int full = frames_until(*this, [&] { return holder(p)->bar_value >= 1; }, 1000);
    EXPECT_NEAR(full, 15 * 60, 1);
    EXPECT_EQ(run_outs(p), 0) << "the run-out waits for the next frame";
    step();
    EXPECT_EQ(run_outs(p), 1);
}

// The limits match those of the tip: 0.35 is reached after about 315 frames and 0.65 about 270
// later. The second wait counts from where the first one ended, not from the start of the bar.
TEST_F(PatienceBarTest, FacesAndColoursChangeAtTheBands) {
    engine::Object* p = with_floor_bar("pat");
    EXPECT_EQ(face(p), "happy");
    ASSERT_GT(frames_until(*this, [&] { return holder(p)->bar_value >= 0.35f; }, 1000), 0);
    EXPECT_EQ(face(p), "normal");
    EXPECT_EQ(colour(p), "bar_yellow");
    ASSERT_GT(frames_until(*this, [&] { return holder(p)->bar_value >= 0.65f; }, 1000), 0);
    EXPECT_EQ(face(p), "sad");
    EXPECT_EQ(colour(p), "bar_red");
}

// Each setting is tried alone and cleared before the next, so one cannot hide that the other has
// no effect. Without the freeze, three seconds would have filled the bar to 0.2.
TEST_F(PatienceBarTest, EitherTutorialFlagFreezesTheBarYetTheStopFlagEndsIt) {
    for (const char* flag : {"isHospitalTutorial", "is_tuto_Level_1"}) {
        world->prefs().set_int(flag, 1);
        engine::Object* p = with_floor_bar(std::string("pat_") + flag);
        run(3);
        EXPECT_EQ(holder(p)->bar_value, 0) << flag;
        // The stop must be looked at even while the bar is frozen; otherwise a bar halted by the
        // tutorial could not be removed.
        holder(p)->stop_bar_bool = true;
        step(2);
        EXPECT_FALSE(bar_of(p)) << flag;
        EXPECT_FALSE(holder(p)->stop_bar_bool) << flag;
        world->prefs().set_int(flag, 0);
    }
}

// With the interior closed only the drawing is switched off. The bar object exists and goes on
// filling, and the patient is put on the alert list, so that the wait still counts while the
// player is elsewhere.
TEST_F(PatienceBarTest, InteriorBarOfAClosedInteriorIsUnseenButRunsOut) {
    engine::Object* p = started("pat");
    holder(p)->move_to_reception = false;
    holder(p)->CustomerBar2D = world->find_any("templates/CustomerBar")->ref();
    holder(p)->wait_time = 1;
    record(p)->alloted_room_name = "room11";
    holder(p)->add_2Dbar_to_customer();
    ASSERT_TRUE(bar_of(p));
    EXPECT_EQ(bar_of(p)->name(), "CustomerBar2D");
    EXPECT_FALSE(bar_of(p)->get_component<engine::Sprite>()->enabled());
    EXPECT_TRUE(contains_ref(cm->alert_inner_cust, p));
    // The wait is set to one second, so 1.2 seconds cover the filling and the extra frame in which
    // the run-out is handled.
    run(1.2);
    EXPECT_EQ(run_outs(p), 1);
}

// The stay is shown the other way round from a waiting bar: the value rises from 0 to 1 while the
// fill shrinks from full width to nothing.
TEST_F(PatienceBarTest, IntensiveCareBarCountsDownAndEndsTheStay) {
    engine::Object* interiors = world->find("room_interior");
    engine::Object* room = world->create_object("room_interior_11", interiors);
    engine::Object* icu = world->create_object("ICU_Enter", room);
    engine::Object* bar = world->create_object("bar_base", icu);
    bar->add_component<engine::Sprite>();
    world->create_object("fill", bar)->add_component<engine::Sprite>();
    engine::Object* p = started("pat");
    // Two seconds give easy figures: one frame adds 1/120, so the fill is still above 0.95, and
    // after about one second the value and the fill are both near 0.5.
    holder(p)->wait_time = 2;
    holder(p)->total_money_given = 40;
    record(p)->alloted_room_name = "room11";
    record(p)->destination_pos = 40;
    record(p)->food_req_list = {"Food111"};
    record(p)->food_counter_list = {111};
    holder(p)->add_2Dbar_to_ICU();
    // The patient is held where it stands, so no floor bar shares `bar_value`.
    walker(p)->customer_StartMoving = false;
    step();
    EXPECT_LT(bar->child(0)->local_scale().x, 1);
    EXPECT_GT(bar->child(0)->local_scale().x, 0.95f);
    run(1);
    EXPECT_NEAR(holder(p)->bar_value, 0.5f, 0.02f);
    EXPECT_NEAR(bar->child(0)->local_scale().x, 0.5f, 0.02f);
    // Brings the total to just over two seconds, when the stay ends: the flag goes down, the bed's
    // object is hidden and the open request is dropped.
    run(1.1);
    EXPECT_FALSE(holder(p)->fillbar_ICU);
    EXPECT_FALSE(icu->active_self());
    EXPECT_TRUE(record(p)->food_req_list.empty());
    // The way out follows one second after the end of the stay, the same delay as after a run-out
    // in the room, so 1.1 seconds are enough.
    run(1.1);
    EXPECT_EQ(record(p)->destination_pos, 0) << "then the way out of the room";
}

// The voice is chosen by the exact name, capitals included: "kari" gets the female voice, while
// "Kari" falls through to the male one together with "bruno".
TEST_F(PatienceBarTest, WaitingVoiceByName) {
    for (const char* name : {"kari", "nikki", "peppy", "shiwi", "milie", "kappy", "lily", "bruno", "Kari"}) {
        // The voice flags are static and would stay up from the previous name, so each round
        // starts by clearing them; otherwise both could be set by the time "bruno" is tried.
        SoundHandler::reset_flags();
        engine::Object* p = started(std::string("pat_") + name);
        record(p)->cust_name = name;
        holder(p)->add_bar_to_customer();
        const bool woman = std::string(name) != "bruno" && std::string(name) != "Kari";
        EXPECT_EQ(SoundHandler::isfemale_waiting, woman) << name;
        EXPECT_EQ(SoundHandler::ismale_waiting, !woman) << name;
    }
}

}  // namespace
}  // namespace game::testing
