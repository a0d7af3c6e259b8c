// The nurse's hand-over at a room and her garbage drop, over the hall built in code: luggage
// pays 2, an item pays its price, an empty room sounds the error, a stop passed on the way does
// nothing, and the dustbin takes every carried garbage and nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "level/hospital2_customer.h"
#include "level/tutorial_flags.h"
#include "level/hospital2_rooms.h"
#include "nurse_hall_fixture.h"
#include "visits/hospital2_way_holder.h"

namespace game::testing {
namespace {

// Counts the visit's next-request calls the hand-over makes by name.
class NextRequestCalls : public engine::Component {
    WS_COMPONENT(NextRequestCalls)
public:
    int calls = 0;
    // The hand-over reaches this method by its name, so the name has to be registered here and
    // stay spelled the same.
    static void declare(engine::TypeBuilder<NextRequestCalls>& t) {
        t.method("remove_food_item_gen_next", &NextRequestCalls::remove_food_item_gen_next);
    }
    void remove_food_item_gen_next() { ++calls; }
};
WS_REGISTER_COMPONENT(NextRequestCalls)

class NurseHandOver : public NurseHall {
protected:
    Hospital2_rooms* room = nullptr;
    Hospital2_customer* record = nullptr;
    Hospital2_wayHolder* visit = nullptr;
    NextRequestCalls* next = nullptr;

    // Links room and patient both ways: the room holds the patient as room_customer, and the
    // patient's record names the room. The room and the visit are switched off and serve as
    // records filled by hand.
    void SetUp() override {
        NurseHall::SetUp();
        // callFunction is the name of what runs when she arrives at the point, so waypoint 12
        // leads to the hand-over and waypoint 9 to the dustbin.
        point("waypoint 12", {2, 0, 0}, world.find("WaypointsHolder"))->get_component<wayPoint>()->callFunction = "room_req_check";
        point("waypoint 9", {3, 0, 0}, world.find("WaypointsHolder"))->get_component<wayPoint>()->callFunction = "reached_dustbin";
        room = world.create_object("room12")->add_component<Hospital2_rooms>();
        room->set_enabled(false);
        engine::Object* patient = world.create_object("patient12");
        record = patient->add_component<Hospital2_customer>();
        visit = patient->add_component<Hospital2_wayHolder>();
        visit->set_enabled(false);
        next = patient->add_component<NextRequestCalls>();
        record->alloted_room_name = "room12";
        room->isroom_empty = false;
        room->room_customer = patient->ref();
    }
    // She stands at `stop` with the front task `front` and arrives there.
    void arrive_at(const std::string& stop, const std::string& front) {
        // The two task lists run in parallel, so both get one entry: front "12" goes with
        // "station12". A front that differs from the stop means she is only passing.
        ps->Food_counter_filling_list = {front};
        ps->Food_counter_name_list = {"station" + front};
        holder->waypoints = {wayPoint::named(world, stop)};
        // She is put on the route's only point, so the walk consists of nothing but the arrival.
        player_object->set_position(world.find(stop)->position());
        // Static, so it would otherwise still hold the target of an earlier walk.
        Hospital2_wayPointMover::targetPosition = player_object->position();
        holder->moving();
        walk_until_idle();
    }
    // items and indices must have the same length: entry i of one belongs to entry i of the other.
    // The cart health is the number of items carried.
    void carry(std::vector<std::string> items, std::vector<int> indices) {
        ps->cart_items = std::move(items);
        ps->item_index_no = std::move(indices);
        ps->Player_cart_health = static_cast<int>(ps->cart_items.size());
    }
    // Both parts are needed: the flag says the patient is asking, the list says for what.
    void asks(const std::string& item) {
        record->requesting_item = true;
        record->food_req_list = {item};
    }
};

TEST_F(NurseHandOver, LuggagePaysTwoAndAnItemItsPrice) {
    // The luggage is second in the cart, so removing it must also drop the second index, 11, and
    // leave Food1 with its 0.
    carry({"Food1", "lugg12"}, {0, 11});
    asks("lugg12");
    arrive_at("waypoint 12", "12");
    EXPECT_EQ(visit->total_money_given, 2);
    EXPECT_EQ(ps->cart_items, std::vector<std::string>{"Food1"});
    EXPECT_EQ(ps->item_index_no, std::vector<int>{0});
    EXPECT_TRUE(SoundHandler::is_item_serve);
    EXPECT_EQ(next->calls, 1);

    asks("Food1");
    arrive_at("waypoint 12", "12");
    // The visit adds up what it is paid, so the luggage's 2 is still in the total.
    EXPECT_EQ(visit->total_money_given, 2 + walker->item_price("Food1", 0));
    EXPECT_TRUE(ps->cart_items.empty());
    EXPECT_EQ(ps->Player_cart_health, 0);
    EXPECT_EQ(next->calls, 2);
}

TEST_F(NurseHandOver, EmptyRoomSoundsTheErrorAndAPassedStopDoesNothing) {
    carry({"Food1"}, {0});
    asks("Food1");
    arrive_at("waypoint 12", "5");  // on her way to stop 5
    EXPECT_EQ(visit->total_money_given, 0);
    EXPECT_EQ(ps->cart_items.size(), 1u);
    EXPECT_FALSE(SoundHandler::is_error);

    // Same cart and same request as before; now the stop is her own but the room is empty, and
    // only the error sounds.
    room->isroom_empty = true;
    arrive_at("waypoint 12", "12");
    EXPECT_TRUE(SoundHandler::is_error);
    EXPECT_EQ(visit->total_money_given, 0);
    EXPECT_EQ(next->calls, 0);
}

TEST_F(NurseHandOver, ItemNotCarriedOrPatientNotAskingGivesNothing) {
    // Two refusals in turn: first the patient wants Food1 and she carries Food2, then the list
    // matches but the asking flag is off.
    carry({"Food2"}, {1});
    asks("Food1");
    arrive_at("waypoint 12", "12");
    record->requesting_item = false;
    record->food_req_list = {"Food2"};
    arrive_at("waypoint 12", "12");
    EXPECT_EQ(visit->total_money_given, 0);
    EXPECT_EQ(ps->cart_items, std::vector<std::string>{"Food2"});
}

TEST_F(NurseHandOver, DustbinTakesEveryGarbageAndLeavesTheRest) {
    // Garbage on both sides of the food shows that the whole cart is searched. Both 8s go with it,
    // and Food11 keeps its index 10.
    carry({"garbage", "Food11", "garbage"}, {8, 10, 8});
    arrive_at("waypoint 9", "9");
    EXPECT_EQ(ps->cart_items, std::vector<std::string>{"Food11"});
    EXPECT_EQ(ps->item_index_no, std::vector<int>{10});
    EXPECT_EQ(ps->Player_cart_health, 1);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Stands for the in-level screen under its type name, with its list of station colliders.
class FakeUiManager : public engine::Component {
public:
    std::vector<engine::ObjectRef> all_collider_go;
    // Gives the type by hand so that it bears the real screen's name; code that looks the
    // component up by that name then finds this one. The static is built once, on the first call.
    const engine::ComponentType& type() const override {
        static const engine::ComponentType t = [] {
            engine::ComponentType built = engine::build_component_type<FakeUiManager>("Hospital2_UIManager");
            built.create = [] { return std::unique_ptr<engine::Component>(new FakeUiManager()); };
            return built;
        }();
        return t;
    }
    static void declare(engine::TypeBuilder<FakeUiManager>& t) { t.field("all_collider_go", &FakeUiManager::all_collider_go); }
};

TEST_F(NurseHandOver, FirstLevelTutorialOpensTheStationsFromTheTwentiethOnAfterAHandOver) {
    auto* ui = static_cast<FakeUiManager*>(world.create_object("UI Root")->add_component(std::make_unique<FakeUiManager>()));
    std::vector<engine::BoxCollider2D*> colliders;
    // Twenty-three colliders, all switched off, so that there are stations on both sides of the
    // limit.
    for (int i = 0; i < 23; ++i) {
        engine::Object* s = world.create_object("tutorial_station" + std::to_string(i));
        colliders.push_back(s->add_component<engine::BoxCollider2D>());
        colliders.back()->set_enabled(false);
        ui->all_collider_go.push_back(s->ref());
    }
    // Both tutorial flags and level 1 are set before the arrival, since the hand-over is what
    // opens the stations.
    world.prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world.prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    home_script::mode1_level_no = 1;
    carry({"Food1"}, {0});
    asks("Food1");
    arrive_at("waypoint 12", "12");
    ASSERT_EQ(next->calls, 1);
    // Stations 0 to 19 must stay shut, and 20, 21 and 22 must open.
    for (int i = 0; i < 23; ++i) EXPECT_EQ(colliders[i]->enabled(), i >= 20) << i;
}

}  // namespace
}  // namespace game::testing
