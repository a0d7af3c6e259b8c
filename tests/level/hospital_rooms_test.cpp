// The first hospital's rooms: their set-up, the nurse visits a tap asks for (with the
// wheelchair room's and the X-ray room's rules), the wheelchair trips and the luggage on the
// trolley carpet.
#include "level/hospital_rooms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "room_fakes.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"

namespace game::testing {
namespace {

// The rooms, the patient and the customer manager are real. The play state, the route builder and
// the patient's path are fakes whose fields a test sets and whose calls it counts, so a tap is
// judged by what it writes and calls there.
class HospitalRoomsTest : public SceneFixture {
protected:
    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        Hospital_customer_manager::reset_level_counters();
    }

    // Four rooms are enough, one for each rule: 7 holds the wheelchair, 11 is ordinary, 14 is not
    // bought and 19 is the X-ray room.
    void load() {
        engine::Json luggage = engine::Json::array();
        // The order of the pieces matters: lugg7 is child 0, and the carpet test skips it by
        // index.
        for (int room : {7, 11, 12, 14, 16, 18, 19})
            luggage.push_back({{"name", "lugg" + std::to_string(room)},
                               {"active", false},
                               {"components", {{{"type", "BoxCollider2D"}, {"enabled", false}}}}});
        // The rooms stand 3 apart and their colliders are 2 wide, which leaves a gap of 1, so a
        // tap on one cannot land on its neighbour.
        engine::Json objects = {
            {{"name", "Player"}},
            {{"name", "WaypointsHolder"}},
            {{"name", "room_black_screen"}, {"active", false}},
            {{"name", "customer_manager"}, {"components", {{{"type", "Hospital_customer_manager"}}}}},
            {{"name", "tutorial"},
             {"children",
              {{{"name", "tut_selectRoom"}, {"active", false}},
               {{"name", "tut_collectMoney"}, {"active", false}},
               {{"name", "tut_itemRequest"}, {"active", false}},
               {{"name", "tut_itemRequest2"}, {"active", false}},
               {{"name", "tut_tapLug"}, {"active", false}}}}},
            {{"name", "rooms"},
             {"children", {room_json(7, 1, -6), room_json(11, 2, -3), room_json(14, 3, 0), room_json(19, 6, 3)}}},
            {{"name", "trolly_on_carpet"}, {"children", luggage}},
            {{"name", "cust1"}, {"components", {{{"type", "Hospital_customer"}}}}},
        };
        load_json_scene(*world, {{"objects", objects}}, "hospital-rooms");
        // The fakes go in after the scene is loaded but before the first frame, so the rooms'
        // starts can already find them.
        RoomFake::add_to(*world->find("Player"), "Hospital_player");
        RoomFake::add_to(*world->find("WaypointsHolder"), "Hospital_wayPointHolder");
        RoomFake::add_to(*world->find("cust1"), "Hospital_wayHolder");
        world->step(FRAME);
    }

    // The collider is switched on first, so the tap reaches the room even where the set-up closed
    // it, and the test sees the room's own rule. A failed ASSERT leaves only this helper; the
    // calling test runs on.
    void tap(const std::string& path) {
        engine::Object* o = world->find_any(path);
        ASSERT_NE(o, nullptr) << path;
        if (auto* c = o->get_component<engine::BoxCollider2D>()) c->set_enabled(true);
        // The base class must be named, because this function hides the one it calls.
        SceneFixture::tap(*o);
    }

    RoomFake& play_state() { return *RoomFake::on(world->find("Player"), "Hospital_player"); }
    RoomFake& route_builder() { return *RoomFake::on(world->find("WaypointsHolder"), "Hospital_wayPointHolder"); }
    Hospital_rooms& room(int n) {
        return *world->find_any("rooms/room" + std::to_string(n))->get_component<Hospital_rooms>();
    }
    bool shown(const std::string& path) { return world->find_any(path)->active_self(); }
    // Reads the text whether or not the badge is on view, so a test can check a number that stays
    // hidden.
    std::string badge_text(int n) {
        return world->find_any("rooms/room" + std::to_string(n) + "/orderNumber")->get_component<engine::TextMesh>()->text();
    }

private:
    // The store number is the room's place in the shop's count, not its room number: room 11 is 2
    // and room 19 is 6.
    static engine::Json room_json(int number, int store_number, float x) {
        const std::string path = "rooms/room" + std::to_string(number);
        engine::Json children = {
            {{"name", "upgrade1"}},
            {{"name", "upgrade2"}, {"active", false}},
            {{"name", "upgrade3"}, {"active", false}},
            {{"name", "orderNumber"}, {"components", {{{"type", "TextMesh"}}}}},
            {{"name", "order_img"}},
            {{"name", "wheel_chair"}, {"active", false}},
            {{"name", "cart"}},
            {{"name", "Xray_Bar"}},
            {{"name", "callouts"}},
        };
        if (number == 14) children.push_back({{"name", "room_grey"}, {"active", false}});
        engine::Json room = {{"type", "Hospital_rooms"}, {"store_counter_number", store_number}};
        // All the rooms have children with these names, but only room 7's record refers to them.
        // The X-ray bar is likewise linked for room 19 alone.
        if (number == 7) {
            room["wheel_chair"] = path + "/wheel_chair";
            room["cart"] = path + "/cart";
        }
        if (number == 19) room["Xray_Bar"] = path + "/Xray_Bar";
        room["Room_callouts"] = path + "/callouts";
        // The collider starts enabled, so a closed one after load() is the work of the room's
        // set-up.
        return {{"name", "room" + std::to_string(number)},
                {"position", {x, 2, 0}},
                {"children", children},
                {"components", {{{"type", "BoxCollider2D"}, {"size", {2, 2}}}, room}}};
    }
};

TEST_F(HospitalRoomsTest, SetUpMirrorsTheLevelsGreysRoomsNotBoughtAndReadiesTheWheelchairRoom) {
    // The level is stored under the store number, 2, and the set-up copies it to the key with the
    // room number, 11. Upgrade picture 3 then replaces picture 1, which the scene shows at first.
    world->prefs().set_int("Hospitalroom2_upgrade", 3);
    load();
    EXPECT_EQ(room(11).upgrade_value, 3);
    EXPECT_EQ(world->prefs().get_int("Hospitalroom11_upgrade"), 3);
    EXPECT_TRUE(shown("rooms/room11/upgrade3"));
    EXPECT_FALSE(shown("rooms/room11/upgrade1"));
    EXPECT_FALSE(shown("rooms/room11/orderNumber"));
    EXPECT_FALSE(shown("rooms/room11/order_img"));
    // No purchase flag is stored for room 14, so its grey cover appears and its component is
    // disabled.
    EXPECT_TRUE(shown("rooms/room14/room_grey"));
    EXPECT_FALSE(room(14).enabled());
    // The wheelchair room shows its wheelchair and takes no tap until a wheelchair patient waits.
    EXPECT_FALSE(world->find_any("rooms/room7")->get_component<engine::BoxCollider2D>()->enabled());
    // The scene starts with the cart shown and the wheelchair hidden, so both checks need the
    // set-up to have acted.
    EXPECT_FALSE(shown("rooms/room7/cart"));
    EXPECT_TRUE(shown("rooms/room7/wheel_chair"));
    EXPECT_FALSE(shown("rooms/room19/Xray_Bar"));
    EXPECT_FALSE(shown("rooms/room19/callouts"));
}

// A visit is written to two lists, the numbers and the names, which must stay in step. The route
// builder is told once, however often the room is tapped.
TEST_F(HospitalRoomsTest, ATapOutsideASelectionQueuesANurseVisitOnceWithItsPlaceOnTheBadge) {
    load();
    // Two visits are waiting already, so room 11 becomes the third and its badge must read 3.
    play_state().Food_counter_filling_list = {"1", "2"};
    play_state().Food_counter_name_list = {"Food1", "Food2"};
    tap("rooms/room11");
    // The second tap finds the room in the queue and must add nothing.
    tap("rooms/room11");
    EXPECT_EQ(play_state().Food_counter_filling_list, (std::vector<std::string>{"1", "2", "11"}));
    EXPECT_EQ(play_state().Food_counter_name_list, (std::vector<std::string>{"Food1", "Food2", "room11"}));
    EXPECT_TRUE(shown("rooms/room11/order_img"));
    EXPECT_TRUE(shown("rooms/room11/orderNumber"));
    EXPECT_EQ(badge_text(11), "3") << "the badge shows the queue's length";
    EXPECT_EQ(route_builder().count("click_on_item"), 1);
}

TEST_F(HospitalRoomsTest, NoBadgeShowsWhileTheNurseIsHeadingForTheRoomAlready) {
    load();
    // The destination is held as text, in the same form as the queue's entries. The visit is still
    // queued and the badge text still written; only the badge and its picture stay hidden.
    route_builder().destination_point_name = "11";
    tap("rooms/room11");
    EXPECT_EQ(play_state().Food_counter_filling_list, std::vector<std::string>{"11"});
    EXPECT_FALSE(shown("rooms/room11/order_img"));
    EXPECT_FALSE(shown("rooms/room11/orderNumber"));
    EXPECT_EQ(badge_text(11), "1");
}

// A tap counts when a patient rides or a room waits for the wheelchair, and in the second case
// only if the wheelchair is in its room.
TEST_F(HospitalRoomsTest, TheWheelchairRoomTakesATapOnlyWhileAWheelchairPatientWaits) {
    struct Case {
        const char* what;
        bool rider;
        std::vector<int> waiting;
        bool wheelchair_home;
        bool queued;
        int room_no_allocate;
        int placing = 0;  // the disease of a patient whose room the player is picking
        // Takes the value of queued unless a case gives its own. That works because members are
        // set in the order they are declared, so queued must stay above it.
        bool look_ends = queued;
    };
    // Only a waiting room makes the tap allocate room 7. With a rider the visit is queued as well,
    // but the allocated room stays 0.
    const Case cases[] = {
        {"nobody waits", false, {}, true, false, 0},
        {"a room waits for the wheelchair", false, {11}, true, true, 7},
        {"a patient rides", true, {}, true, true, 0},
        {"the wheelchair is out", false, {11}, false, false, 0},
        // The selection look is the placed patient's: the player still has its room to pick.
        {"a room waits while a patient from the desk is placed", false, {11}, true, true, 7, 18, false},
    };
    for (const Case& c : cases) {
        fresh_world();
        load();
        SCOPED_TRACE(c.what);
        if (c.rider) play_state().Cust_on_wheelchair = world->find("cust1")->ref();
        play_state().wheelchair_needed = c.waiting;
        world->find_any("rooms/room7/wheel_chair")->set_active(c.wheelchair_home);
        // In the last case disease 18 is still being placed, so the visit is queued while the dark
        // layer stays and the rooms' touch layer is not called.
        play_state().Selected_Patient_Disease = c.placing;
        // The dark layer is switched on for each case, so it can be seen whether the tap puts it
        // out.
        world->find_any("room_black_screen")->set_active(true);
        tap("rooms/room7");
        EXPECT_EQ(play_state().Food_counter_name_list.size(), c.queued ? 1u : 0u);
        EXPECT_EQ(play_state().is_wheel_chair_req, c.queued);
        EXPECT_EQ(play_state().room_no_allocate, c.room_no_allocate);
        EXPECT_EQ(route_builder().count("click_on_item"), c.queued ? 1 : 0);
        EXPECT_EQ(shown("room_black_screen"), !c.look_ends) << "a wheelchair tap ends the wheelchair's selection look";
        EXPECT_EQ(play_state().count("rooms_touch_layer"), c.look_ends ? 1 : 0);
    }
}

// Either trip flag is enough to turn the tap away. The X-ray case sets neither, so there the
// refusal comes from the room itself.
TEST_F(HospitalRoomsTest, DuringAWheelchairTripAndInTheXrayRoomATapQueuesNothing) {
    struct Case {
        const char* what;
        int room;
        bool trip_active, trip_requested;
    };
    for (const Case& c : {Case{"trip under way", 11, true, false}, Case{"trip asked for", 11, false, true},
                          Case{"X-ray room", 19, false, false}}) {
        fresh_world();
        load();
        SCOPED_TRACE(c.what);
        play_state().is_wheel_chair_Active = c.trip_active;
        play_state().is_wheel_chair_req = c.trip_requested;
        tap("rooms/room" + std::to_string(c.room));
        EXPECT_TRUE(play_state().Food_counter_filling_list.empty());
        EXPECT_EQ(route_builder().count("click_on_item"), 0);
    }
}

TEST_F(HospitalRoomsTest, AnAssignmentToTheXrayRoomLeavesTheLastAllocatedRoomAsItWas) {
    for (int n : {11, 19}) {
        fresh_world();
        load();
        // 5 is no room of this scene, so a 5 that is still there afterwards shows that the tap
        // wrote nothing. Room 11 replaces it with 11, room 19 leaves it.
        play_state().room_no_allocate = 5;
        // A selected disease turns the tap from a nurse visit into an assignment, and the disease
        // number matches the room's.
        play_state().Selected_Patient_Disease = n;
        play_state().room_req_customer = "cust1";
        world->find_any("room_black_screen")->set_active(true);
        tap("rooms/room" + std::to_string(n));
        EXPECT_FALSE(room(n).isroom_empty);
        EXPECT_EQ(world->find("cust1")->get_component<Hospital_customer>()->alloted_room_name, "room" + std::to_string(n));
        EXPECT_EQ(play_state().room_no_allocate, n == 19 ? 5 : n);
        // Clearing the disease ends the selection; left set, the next tap would be taken for
        // another assignment.
        EXPECT_EQ(play_state().Selected_Patient_Disease, 0);
        EXPECT_TRUE(play_state().Food_counter_filling_list.empty()) << "an assignment asks for no nurse visit";
    }
}

// The trips are called directly, without a tap, and differ in three ways: whether the room is
// queued, whether the route builder is started and whether the room becomes the allocated one.
TEST_F(HospitalRoomsTest, TheWheelchairTripsQueueTheRoom) {
    struct Case {
        const char* what;
        void (Hospital_rooms::*trip)();
        int room;
        bool queued;
        bool nurse_started;
        bool allocates;
    };
    // Bringing the wheelchair home queues room 7 without starting the route builder. From the
    // X-ray room the trip to the wheelchair does nothing at all.
    const Case cases[] = {
        {"to the wheelchair", &Hospital_rooms::Player_Move_to_WheelChair, 11, true, true, false},
        {"to the wheelchair from the X-ray room", &Hospital_rooms::Player_Move_to_WheelChair, 19, false, false, false},
        {"wheelchair home", &Hospital_rooms::Towords_WheelChair, 7, true, false, true},
        {"wheelchair to the room", &Hospital_rooms::WheelChair_moveto_room, 11, true, true, true},
    };
    for (const Case& c : cases) {
        fresh_world();
        load();
        SCOPED_TRACE(c.what);
        (room(c.room).*c.trip)();
        const std::string number = std::to_string(c.room);
        EXPECT_EQ(play_state().Food_counter_filling_list, c.queued ? std::vector<std::string>{number} : std::vector<std::string>{});
        EXPECT_EQ(play_state().Food_counter_name_list,
                  c.queued ? std::vector<std::string>{"room" + number} : std::vector<std::string>{});
        EXPECT_EQ(route_builder().count("click_on_item"), c.nurse_started ? 1 : 0);
        // The fake's allocated room starts at 0, so 0 means that the trip did not write it.
        EXPECT_EQ(play_state().room_no_allocate, c.allocates ? c.room : 0);
    }
}

// The number of pieces already shown picks the slot: with three on the carpet the new one goes to
// slot 3, counted from 0, at (5.62, -4.19).
TEST_F(HospitalRoomsTest, LuggageGoesToTheNextFreeSlotOfTheTrolleyCarpet) {
    struct Case {
        int already_shown;
        engine::Vec3 at;
    };
    // There are six slots. With six pieces shown none is left, so the new piece still appears but
    // keeps its own position.
    for (const Case& c : {Case{0, {5.1f, -3.76f, 0}}, Case{3, {5.62f, -4.19f, 0}}, Case{5, {4.61f, -4.66f, 0}},
                          Case{6, {9, 9, 0}}}) {
        fresh_world();
        load();
        SCOPED_TRACE(std::to_string(c.already_shown) + " pieces on the carpet");
        engine::Object* carpet = world->find("trolly_on_carpet");
        // Index 0 is lugg7, the piece under test, so the count starts at 1. The six others are
        // just enough to fill the carpet.
        for (int i = 0; i < c.already_shown; ++i) carpet->children()[1 + i]->set_active(true);
        engine::Object* piece = carpet->find_child("lugg7");
        piece->set_local_position({9, 9, 0});  // where it stands
        // The piece is chosen by the allocated room and not by the room the method is called on:
        // here room 11 brings out lugg7.
        play_state().room_no_allocate = 7;
        room(11).gen_luggage_on_carpet();
        EXPECT_TRUE(piece->active_self());
        EXPECT_EQ(piece->local_position(), c.at);
    }
}

// In the first level's tutorial the level's first piece of luggage holds the game at the
// carpet's pointer, with the piece's tap open; not once a piece has been asked for, nor outside it.
TEST_F(HospitalRoomsTest, TheFirstLevelsFirstLuggagePointsAtTheCarpet) {
    struct Case {
        const char* what;
        int level, first_level_flag;
        bool asked_before;
        bool pointer;
    };
    // Each later case changes one condition of the first, so each of the three is shown to be
    // needed for the pointer.
    for (const Case c : {Case{"the first piece", 1, 1, false, true}, Case{"a piece asked for already", 1, 1, true, false},
                         Case{"level 1 after its tutorial", 1, 0, false, false},
                         Case{"another level", 2, 1, false, false}}) {
        SCOPED_TRACE(c.what);
        fresh_world();
        home_script::mode1_level_no = c.level;
        world->prefs().set_int("isHospitalTutorial", 1);
        world->prefs().set_int("is_tuto_Level_1", c.first_level_flag);
        load();
        // One entry in this list is enough to count as a piece asked for, even though it belongs
        // to another room.
        if (c.asked_before) play_state().trolly_carpet_select = {"lugg12"};
        play_state().room_no_allocate = 11;
        room(11).gen_luggage_on_carpet();
        engine::Object* piece = world->find_any("trolly_on_carpet/lugg11");
        EXPECT_TRUE(piece->active_self());
        EXPECT_EQ(shown("tutorial/tut_tapLug"), c.pointer);
        // A time scale of 0 stops the game, and the collider checked below must then be open, or
        // the player could not tap the piece to go on.
        EXPECT_EQ(world->time().time_scale, c.pointer ? 0.0f : 1.0f);
        EXPECT_EQ(piece->get_component<engine::BoxCollider2D>()->enabled(), c.pointer);
    }
    // The level number outlives the world and the last case leaves it at 2. This fixture's
    // preparation does not reset it, so it is put back here for later tests.
    home_script::mode1_level_no = 1;
}

TEST_F(HospitalRoomsTest, TheFirstLevelsRequestStepWaitsForItsOwnTap) {
    // The first pass shows only the first request pointer, the second shows both, so
    // tut_itemRequest2 alone decides the result.
    for (bool second_step : {false, true}) {
        fresh_world();
        world->prefs().set_int("isHospitalTutorial", 1);
        load();
        world->find_any("tutorial/tut_itemRequest")->set_active(true);
        world->find_any("tutorial/tut_itemRequest2")->set_active(second_step);
        world->find_any("tutorial/tut_selectRoom")->set_active(true);
        // The game is stopped beforehand, so the value of 1 after the tap shows that the tap
        // started it again.
        world->time().time_scale = 0.0f;
        tap("rooms/room11");
        EXPECT_FALSE(shown("tutorial/tut_selectRoom"));
        EXPECT_FLOAT_EQ(world->time().time_scale, 1.0f);
        // The tap closes the room pointer in both passes, but the visit is queued only when the
        // second pointer was up. Without it the tap is used up by the tutorial.
        EXPECT_EQ(play_state().Food_counter_filling_list.size(), second_step ? 1u : 0u);
        EXPECT_FALSE(shown("tutorial/tut_itemRequest2"));
    }
}

}  // namespace
}  // namespace game::testing
