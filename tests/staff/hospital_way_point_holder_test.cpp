// The first hospital's nurse route builder in the level scene: which points each route walks
// through the holder groups, hubs and the left lift, and how the wheelchair trips move on after
// each task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/label.h"
#include "level/hospital_customer.h"
#include "level/hospital_rooms.h"
#include "level/task_queue.h"
#include "hospital_nurse_scene.h"
#include "visits/hospital_way_holder.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Builds expected routes from the bare point numbers: w({"3_2", "7"}) gives {"waypoint 3_2",
// "waypoint 7"}, the object names that route() reads back from the holder.
Names w(std::initializer_list<const char*> numbers) {
    Names out;
    for (const char* n : numbers) out.push_back(std::string("waypoint ") + n);
    return out;
}

// One walk through the builder. Every station but the last only sets where the nurse starts from;
// `route` and `up_down` describe the state the last one leaves.
struct RouteCase {
    const char* what;
    Names stations;  // served in this order; the last one's route is checked
    Names route;
    bool up_down;
};

class FirstHospitalRoutes : public HospitalNurseScene, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(FirstHospitalRoutes, WalksThePointsOfTheRules) {
    const RouteCase& c = GetParam();
    Names last;
    // Each station is queued, its route read, and then popped without a frame being run, so the
    // nurse does not walk at all. The pop has to come before the next station: it ends the walk,
    // and while isStartMoving holds a tap only queues. The next route then begins where the last
    // one ended: after room11, the route to lugg41 starts at waypoint 11.
    for (const std::string& s : c.stations) {
        queue(s);
        last = route();
        holder->remove_food_item();
    }
    EXPECT_EQ(last, c.route) << c.what;
    // Read after the last pop, so the flag has to outlast the removal of its station.
    EXPECT_EQ(holder->player_move_up_down, c.up_down) << c.what;
}

// Order matters within a case: {"dust32", "room7", "room12"} plans three routes and compares only
// the third, which leaves waypoint 7, takes the lift points 1_1 and 2_1 and ends at 12. The flag
// is not the same as a lift ride: dust32 to room7 expects it true although the route has no 2_1.
// Tests are named by position, so a case put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Scene, FirstHospitalRoutes,
    ::testing::Values(
        RouteCase{"first route to a room: the hub chain past the wheelchair room to the lift, then up",
                  {"room11"}, w({"3_2", "7", "6", "5", "4", "1_1", "2_1", "11"}), true},
        RouteCase{"first route to the dustbin: the aisle's far end by the sofas, then back along it",
                  {"dust32"}, w({"3_2", "31", "30", "46", "45", "44", "43", "42", "41", "32"}), false},
        RouteCase{"along the upper corridor (the stops between that the scene lacks are passed)",
                  {"room11", "room18"}, w({"11", "12", "14", "16", "18"}), false},
        RouteCase{"a room to the first half of the aisle: the lift's floor point and waypoint 0",
                  {"room11", "lugg41"}, w({"11", "2_1", "1_1", "0", "3_3", "32", "41"}), true},
        RouteCase{"a room to the second half of the aisle: the lift's floor point only",
                  {"room12", "lugg45"}, w({"12", "11", "2_1", "1_1", "3_3", "32", "41", "42", "43", "44", "45"}), true},
        RouteCase{"the aisle to a room: through waypoint 0", {"dust32", "room12"},
                  w({"32", "3_3", "0", "2_1", "11", "12"}), true},
        RouteCase{"the aisle to the wheelchair room: through waypoint 0", {"dust32", "room7"},
                  w({"32", "3_3", "0", "1_1", "0", "1", "2", "3", "4", "5", "6", "7"}), true},
        RouteCase{"the wheelchair room to a room: down the corridor, up the lift",
                  {"dust32", "room7", "room12"}, w({"7", "6", "5", "4", "3", "2", "1", "0", "1_1", "2_1", "11", "12"}), true}),
    [](const ::testing::TestParamInfo<RouteCase>& info) { return "case" + std::to_string(info.index); });

// Three refusals in turn, each seen through isStartMoving or the destination name. With 19 at the
// front and 11 behind it no destination is set at all. The number and name lists are replaced
// together because they run in parallel, one entry per station.
TEST_F(HospitalNurseScene, RefusesWhileWalkingWithAnEmptyQueueOrWithAQueuedNineteen) {
    holder->click_on_item();
    EXPECT_FALSE(Hospital_wayPointMover::isStartMoving) << "empty queue";
    ps->Food_counter_filling_list = {"19", "11"};
    ps->Food_counter_name_list = {"room19", "room11"};
    holder->click_on_item();
    EXPECT_FALSE(Hospital_wayPointMover::isStartMoving) << "19 queued";
    EXPECT_EQ(holder->destination_point_name, "");
    ps->Food_counter_filling_list = {"11"};
    ps->Food_counter_name_list = {"room11"};
    holder->click_on_item();
    ASSERT_TRUE(Hospital_wayPointMover::isStartMoving);
    // queue() also calls click_on_item(), which must leave the running route to 11 alone; room12
    // waits in the lists for its turn.
    queue("room12");
    EXPECT_EQ(holder->destination_point_name, "11") << "a tap while she walks only queues";
}

TEST_F(HospitalNurseScene, PopHidesTheBadgeAndRenumbersTheRest) {
    // Only room11 starts a route; the other two join the queue behind it. The badges are shown by
    // hand so that the pop has one to hide and others to renumber.
    for (const char* s : {"room11", "room12", "room14"}) {
        queue(s);
        TaskQueue::show_badge(*world->find_any(std::string("rooms/") + s), true);
    }
    holder->remove_food_item();
    EXPECT_FALSE(world->find_any("rooms/room11/order_img")->active_self());
    // room14 was third; with room11 gone the queue is room12, room14, so its label must read 2.
    EXPECT_EQ(world->find_any("rooms/room14/orderNumber")->get_component<engine::Label>()->text(), "2");
    EXPECT_EQ(ps->Food_counter_name_list, (Names{"room12", "room14"}));
    EXPECT_EQ(ps->Food_counter_filling_list, (Names{"12", "14"}));
    // With no wheelchair trip in progress the pop ends the walk and does not set off for room12 by
    // itself.
    EXPECT_FALSE(Hospital_wayPointMover::isStartMoving);
}

// A luggage piece is queued by its nurse stop ("lugg41") but named by its room ("lugg11"): the pop
// hides that piece's badge, and a piece further back takes its new place.
TEST_F(HospitalNurseScene, PopFindsAQueuedLuggagePieceByItsStop) {
    // The stop numbers and the room numbers differ: lugg41 is the piece lugg11 and lugg45 is
    // lugg18. Once the first is popped, lugg45 moves from third to second place, which its badge
    // must show.
    for (const char* s : {"lugg41", "room12", "lugg45"}) queue(s);
    engine::Object* first = world->find_any("trolly_on_carpet/lugg11");
    engine::Object* later = world->find_any("trolly_on_carpet/lugg18");
    for (engine::Object* piece : {first, later}) TaskQueue::show_badge(*piece, true);
    holder->remove_food_item();
    EXPECT_FALSE(first->find_child("order_img")->active_self());
    EXPECT_FALSE(first->find_child("orderNumber")->active_self());
    EXPECT_TRUE(later->find_child("order_img")->active_self());
    EXPECT_EQ(later->find_child("orderNumber")->get_component<engine::Label>()->text(), "2");
    EXPECT_EQ(ps->Food_counter_name_list, (Names{"room12", "lugg45"}));
}

// The wheelchair trips: a patient waiting in room 11 for the wheelchair, which stands in room 7.
class WheelchairTrip : public HospitalNurseScene {
protected:
    engine::Object* patient = nullptr;
    engine::Object* front = nullptr;

    // The base scene comes first, since it sets `ps` and the rooms used here. The seat gets an
    // uneven position, {1, 2, 0}, so that a seated rider can be told from one left at the origin.
    // Patient and room are tied both ways, by the disease text "11" and by room_customer, and the
    // nurse starts out with the wheelchair instead of her cart.
    void prepare_world() override {
        HospitalNurseScene::prepare_world();
        front = world->create_object("Wheel_chair_front");
        world->create_object("Sitting_Pos", front)->set_position({1, 2, 0});
        ps->Wheel_chair_front = front->ref();
        patient = world->create_object("patient_1");
        for (const char* part : {"back_sitting_anim", "sitting_anim", "img", "request_bg", "request_item"})
            world->create_object(part, patient);
        patient->add_component<Hospital_customer>()->cust_disease_temp = "11";
        patient->add_component<Hospital_wayHolder>();
        auto* room = world->find_any("rooms/room11")->get_component<Hospital_rooms>();
        room->room_customer = patient->ref();
        room->isroom_empty = false;
        ps->is_wheel_chair_Active = true;
    }
};

// The pop at the patient's room does the whole change in one call: it moves the patient from
// wheelchair_Cust to Cust_on_wheelchair, clears the room from the waiting list, marks the patient
// as leaving and starts the next route. That route begins at waypoint 11, the end of the one just
// popped.
TEST_F(WheelchairTrip, SeatsTheRiderAtItsRoomAndPushesItToTheExit) {
    ps->wheelchair_needed = {11};
    ps->wheelchair_Cust = patient->ref();
    ps->room_no_allocate = 11;
    queue("room11");
    holder->remove_food_item();

    EXPECT_EQ(patient->parent(), front);
    EXPECT_EQ(patient->position(), (engine::Vec3{1, 2, 0}));
    EXPECT_FALSE(patient->find_child("img")->active_self());
    EXPECT_FALSE(patient->find_child("request_bg")->active_self());
    EXPECT_TRUE(ps->wheelchair_needed.empty());
    EXPECT_FALSE(ps->wheelchair_Cust);
    EXPECT_EQ(ps->Cust_on_wheelchair.get(), patient);
    EXPECT_TRUE(Hospital_wayHolder::of(patient)->exit_customer);
    EXPECT_EQ(route(), w({"11", "2_1", "1_1", "0"})) << "down the lift to the exit point, no hubs";
    EXPECT_TRUE(Hospital_wayPointMover::isStartMoving);
}

// The same station is popped as in the seating test, but here the rider is already seated and
// marked as leaving. That state, not the station's name, makes the pop drop the rider, detach it
// from the wheelchair and queue room7 for the way back.
TEST_F(WheelchairTrip, AtTheExitTheRiderLeavesAndTheWheelchairGoesBack) {
    ps->Cust_on_wheelchair = patient->ref();
    patient->set_parent(front);
    Hospital_wayHolder::of(patient)->exit_customer = true;
    queue("room11");
    holder->remove_food_item();

    EXPECT_EQ(patient->parent(), nullptr);
    EXPECT_FALSE(ps->Cust_on_wheelchair);
    EXPECT_EQ(ps->Food_counter_name_list, (Names{"room7"})) << "the wheelchair room is queued";
    EXPECT_EQ(route().back(), "waypoint 7");
}

// room_no_allocate names the wheelchair room, so the pop takes the first entry of
// wheelchair_needed, 11, queues it as "room11" and starts walking without another tap.
TEST_F(WheelchairTrip, TakingTheWheelchairSendsTheNurseToTheFirstWaitingRoom) {
    ps->wheelchair_needed = {11};
    ps->room_no_allocate = Hospital_wayPointHolder::WHEELCHAIR_ROOM;
    queue("room7");
    holder->remove_food_item();
    EXPECT_EQ(ps->Food_counter_name_list, (Names{"room11"}));
    EXPECT_TRUE(Hospital_wayPointMover::isStartMoving);
    EXPECT_EQ(holder->destination_point_name, "11");
}

// The waiting list and room_no_allocate are the same as in the test before, but
// is_wheel_chair_Active is false. The pop must then add no trip: the queue stays empty and the
// nurse stands.
TEST_F(WheelchairTrip, PushingHerCartThePopEndsAfterTheBadges) {
    ps->is_wheel_chair_Active = false;
    ps->wheelchair_needed = {11};
    ps->room_no_allocate = Hospital_wayPointHolder::WHEELCHAIR_ROOM;
    queue("room12");
    holder->remove_food_item();
    EXPECT_TRUE(ps->Food_counter_name_list.empty());
    EXPECT_FALSE(Hospital_wayPointMover::isStartMoving);
}

}  // namespace
}  // namespace game::testing
