// The first hospital's nurse walker in the level scene: her walk with the left lift ride and its
// layers, and the service stops (counters and the coffee machine, rooms, the dustbin, the
// wheelchair, the X-ray price). Counters and the coffee machine are stand-ins under their type
// names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/sprite.h"
#include "level/declared_field_access.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_rooms.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "hospital_nurse_scene.h"
#include "visits/hospital_lift_anim.h"
#include "visits/hospital_way_holder.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// Registered under the counter's type name and field names, so code that looks a counter up by
// those strings finds this one. The strings in declare() are therefore part of the contract: a
// changed name here would break the lookup, not the build.
class FakeCounter : public TestComponent<FakeCounter> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_food_counter";
    int health = 2, upgrade_value = 1;
    std::string food_name;
    static void declare(engine::TypeBuilder<FakeCounter>& t) {
        t.field("health", &FakeCounter::health)
            .field("upgrade_value", &FakeCounter::upgrade_value)
            .field("food_name", &FakeCounter::food_name);
    }
};

// Replaces the brewing by a count. WorkingStart is declared as a routine under its own name and
// ends at once, so `brews` tells how often the machine was started, and iscoffee_ready stays as
// the test set it.
class FakeCoffeeMachine : public TestComponent<FakeCoffeeMachine> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_coffee_machine_working";
    bool iscoffee_ready = false;
    int brews = 0;
    static void declare(engine::TypeBuilder<FakeCoffeeMachine>& t) {
        t.field("iscoffee_ready", &FakeCoffeeMachine::iscoffee_ready).routine("WorkingStart", &FakeCoffeeMachine::WorkingStart);
    }
    engine::Routine WorkingStart() {
        ++brews;
        co_return;
    }
};

class FirstHospitalNurseStops : public HospitalNurseScene {
protected:
    // A counter "Food" + n with its item picture, and the nurse standing at its stop.
    FakeCounter* counter(int n, int health = 2) {
        // The scene's own counter of that number steps aside for the stand-in.
        if (engine::Object* own = world->find("Food" + std::to_string(n))) own->set_active(false);
        // Takes the same name as the scene's own counter, which is why that one had to be switched
        // off first. The object owns the component passed to it; the pointer returned is only
        // borrowed and serves the test for reading the fields. The item picture sits under
        // "upgrade1", in line with the default upgrade_value of 1.
        engine::Object* s = world->create_object("Food" + std::to_string(n));
        auto* c = static_cast<FakeCounter*>(s->add_component(std::make_unique<FakeCounter>()));
        c->food_name = "Food" + std::to_string(n);
        c->health = health;
        world->create_object("item", world->create_object("upgrade1", s));
        return c;
    }
    // The machine sits on a child named "light" with an Animator beside it, not on the counter
    // object itself, so a counter without this call has no machine.
    FakeCoffeeMachine* machine(engine::Object& station, bool ready) {
        engine::Object* light = world->create_object("light", &station);
        light->add_component<engine::Animator>();
        auto* m = static_cast<FakeCoffeeMachine*>(light->add_component(std::make_unique<FakeCoffeeMachine>()));
        m->iscoffee_ready = ready;
        return m;
    }
    // The nurse arrives at the stop "waypoint n" with `front` at the queue's front.
    void arrive(int n, const std::string& front_number, const std::string& front_name) {
        // Builds the stop if the scene lacks it, then makes it the whole route with index 0, so
        // the walker's current point is this stop without any walking. The queue's front is passed
        // separately: arrive(2, "2", "Food2") is a stop to be served, while arrive(2, "11",
        // "room11") is one she merely passes.
        if (!world->find("waypoint " + std::to_string(n))) {
            engine::Object* p = world->create_object("waypoint " + std::to_string(n));
            p->add_component<wayPoint>();
        }
        holder->waypoints = {wayPoint::named(*world, "waypoint " + std::to_string(n))};
        Hospital_wayPointMover::currentWaypoint = 0;
        ps->Food_counter_filling_list = {front_number};
        ps->Food_counter_name_list = {front_name};
    }
    // Fills in both sides that a hand-over reads: the patient's request, room name and price, and
    // the room's occupant with isroom_empty cleared. An own_price of 0 suits items paid by the
    // price list; coffee pays the patient's own price, so its tests pass one.
    engine::Object* patient_in_room(int room, const std::string& request, int own_price = 0) {
        engine::Object* p = world->create_object("patient_" + std::to_string(room));
        auto* record = p->add_component<Hospital_customer>();
        record->requesting_item = true;
        record->food_req_list = {request};
        record->alloted_room_name = "room" + std::to_string(room);
        record->Food_Value = own_price;
        p->add_component<Hospital_wayHolder>();
        auto* r = world->find_any("rooms/room" + std::to_string(room))->get_component<Hospital_rooms>();
        r->room_customer = p->ref();
        r->isroom_empty = false;
        return p;
    }
    // The sum the patient has paid so far, which is how these tests see that a service took place.
    int money(engine::Object* patient) { return Hospital_wayHolder::of(patient)->total_money_given; }
};

// Runs the real walk frame by frame, from the tap to the service at room 11. The lift's passing
// states (open doors, hidden nurse, walking pose) are gone by the time she arrives, so the loop
// has to record them on the way.
TEST_F(HospitalNurseScene, RidesTheLeftLiftUpToARoomAndServesItsStop) {
    std::vector<float> fills_seen;
    queue("room11");
    ASSERT_TRUE(Hospital_wayPointMover::isStartMoving);
    auto* door = world->find("left_down1/l_r_side")->get_component<Hospital_lift_anim>();
    const engine::Animator* pose = world->find_any("Player/p_img")->get_component<engine::Animator>();
    ASSERT_NE(pose, nullptr);
    bool hidden_in_cabin = false;
    bool walked = false;
    // The condition doubles as a probe called as the frames run: each flag stays true once seen,
    // and every door fill is kept for the minimum taken later.
    ASSERT_TRUE(run_until([&] {
        hidden_in_cabin = hidden_in_cabin || !world->find_any("Player/p_img")->active_self();
        walked = walked || pose->current_state().ends_with("_walk_cart");
        fills_seen.push_back(door->fill_value);
        return !Hospital_wayPointMover::isStartMoving;
    }, 20));
    // The walker has changed the route on the way. The builder plans 1_1, 2_1, 11, but after the
    // ride the cabin points 1_aaa and 1_bbb follow 1_1, so the list must be read again after the
    // walk and not kept from before it.
    const Names r = route();
    const auto at = std::find(r.begin(), r.end(), "waypoint 1_1");
    ASSERT_NE(at, r.end());
    EXPECT_EQ(*(at + 1), "waypoint 1_aaa");
    EXPECT_EQ(*(at + 2), "waypoint 1_bbb");
    EXPECT_TRUE(hidden_in_cabin);
    EXPECT_TRUE(world->find_any("Player/p_img")->active_self()) << "shown again after the hold";
    // The fill drops below CLOSED as the doors open, so one lower sample is enough to prove that
    // they moved.
    EXPECT_LT(*std::min_element(fills_seen.begin(), fills_seen.end()), Hospital_lift_anim::CLOSED) << "doors opened";
    const engine::Vec3 stop = world->find("waypoint 11")->position();
    EXPECT_NEAR(world->find("Player")->position().x, stop.x, 0.02);
    EXPECT_NEAR(world->find("Player")->position().y, stop.y, 0.02);
    // An empty room can only be refused, so the error sound shows that the arrival really ran the
    // room's service.
    EXPECT_TRUE(SoundHandler::is_error) << "room 11 is empty: the stop sounds the error";
    EXPECT_EQ(ps->p_img->get_component<engine::Sprite>()->sorting_layer(), "Top") << "upstairs she is drawn on the top layer";
    EXPECT_TRUE(walked) << "walking poses";
    EXPECT_TRUE(pose->current_state().starts_with("idle_stand_")) << "standing at the end";
}

// Walker and route builder each hold a ps_obj handle of their own, and both must read the queue
// through it instead of assuming the record on the player.
TEST_F(HospitalNurseScene, TheWalkerAndTheRouteBuilderFollowTheirRecordHandles) {
    ps->Food_counter_filling_list = {"11"};
    ps->Food_counter_name_list = {"room11"};
    EXPECT_EQ(walker->front_task_number(), "11");

    // Both handles pointed at another record through their declared fields, as a scene does.
    engine::Object* other = world->create_object("other_player");
    // A second record with a different front, 32 against 11, so that each answer tells which
    // record was read. It is disabled like the fixture's own, to hold back its start.
    auto* second = other->add_component<Hospital_player>();
    second->set_enabled(false);
    second->Food_counter_filling_list = {"32"};
    second->Food_counter_name_list = {"dust32"};
    ASSERT_TRUE(DeclaredFieldAccess::set_ref(walker->object(), "Hospital_wayPointMover", "ps_obj", other->ref()));
    ASSERT_TRUE(DeclaredFieldAccess::set_ref(holder->object(), "Hospital_wayPointHolder", "ps_obj", other->ref()));
    EXPECT_EQ(walker->front_task_number(), "32");
    // Called directly because queue() would push the station onto `ps`, the record the handles no
    // longer point at.
    holder->click_on_item();
    ASSERT_FALSE(route().empty());
    EXPECT_EQ(route().back(), "waypoint 32");
    // The tap above set the static walking state. It is cleared so that the coming frame does not
    // walk a route planned from the record about to be destroyed.
    reset_nurse();

    // That record gone, the walker falls back on the one beside it and never reads the old one.
    world->destroy(other);
    step();
    EXPECT_EQ(walker->front_task_number(), "11");
}

// The way down differs from the way up: she vanishes as she heads for the upper cabin point,
// returns to the Default layer, and is held for a moment at the lower cabin before she appears
// again. She first has to walk up in full, which also pops room11 and leaves dust32 as the front.
TEST_F(HospitalNurseScene, RidingDownSheIsHiddenAtTheUpperCabinAndHeldAtTheLowerOne) {
    queue("room11");
    ASSERT_TRUE(walk_to_end());
    queue("dust32");
    // True while the nurse is heading for the named point. The index is static and the points are
    // handles, so both the range and the object are checked before the name is read; the list is
    // looked up afresh each time because the walker adds the cabin points during the walk.
    const auto walking_to = [&](const char* point) {
        const int i = Hospital_wayPointMover::currentWaypoint;
        return i >= 0 && i < static_cast<int>(holder->waypoints.size()) && holder->waypoints[i].object() &&
               holder->waypoints[i].object()->name() == point;
    };
    ASSERT_TRUE(run_until([&] { return walking_to("waypoint 1_aaa"); }));
    EXPECT_FALSE(world->find_any("Player/p_img")->active_self()) << "hidden from the upper cabin on";
    EXPECT_EQ(ps->p_img->get_component<engine::Sprite>()->sorting_layer(), "Default");
    ASSERT_TRUE(run_until([&] { return walker->suspended; }, 2));
    // Longer than the hold, so by now she must be released and visible again.
    run(0.35);
    EXPECT_FALSE(walker->suspended);
    EXPECT_TRUE(world->find_any("Player/p_img")->active_self());
    ASSERT_TRUE(walk_to_end());
    EXPECT_EQ(route().back(), "waypoint 32");
}

// One pick at a counter and everything it may change. `cart_after` is compared with both the
// cart's count and the length of its item list; `health_after` is what the counter has left.
struct PickCase {
    const char* what;
    int station;
    int health;
    int carried;  // items already in a cart of 3
    int coffee;   // -1 no machine, 0 brewing, 1 ready
    int cart_after;
    int health_after;
    bool picked_sound;
    int brews;
    bool hands_full;
};

class Picks : public FirstHospitalNurseStops, public ::testing::WithParamInterface<PickCase> {};

TEST_P(Picks, TakeStartOrRefuse) {
    const PickCase& c = GetParam();
    FakeCounter* fc = counter(c.station, c.health);
    // Without a machine the counter serves straight from its health; with one, the coffee's
    // readiness decides.
    FakeCoffeeMachine* m = c.coffee >= 0 ? machine(fc->object(), c.coffee == 1) : nullptr;
    // The cart is kept in three places that must agree: the count, the item names and the picture
    // indexes. All are filled to the same length, here with Food1 and its index 0.
    ps->Player_cart_health = c.carried;
    ps->cart_items.assign(c.carried, "Food1");
    ps->item_index_no.assign(c.carried, 0);
    // The flag is static and would carry a bubble from an earlier case into this one.
    SoundHandler::ishand_full = false;
    arrive(c.station, std::to_string(c.station), "Food" + std::to_string(c.station));
    walker->add_item_in_cart();
    EXPECT_EQ(ps->Player_cart_health, c.cart_after) << c.what;
    EXPECT_EQ(static_cast<int>(ps->cart_items.size()), c.cart_after) << c.what;
    EXPECT_EQ(fc->health, c.health_after) << c.what;
    EXPECT_EQ(SoundHandler::is_item_pick, c.picked_sound) << c.what;
    // Gives a started brewing routine a frame to run before the count and the bubble flag are
    // read.
    step();
    EXPECT_EQ(m ? m->brews : 0, c.brews) << c.what;
    EXPECT_EQ(SoundHandler::ishand_full, c.hands_full) << c.what;
    // Only a pick that took something has a new last entry. Its index is one less than the
    // station: station 4 adds "Food4" with index 3.
    if (c.cart_after > c.carried) {
        EXPECT_EQ(ps->cart_items.back(), "Food" + std::to_string(c.station));
        EXPECT_EQ(ps->item_index_no.back(), c.station - 1);
    }
}

// The order of the decisions shows in the coffee rows. A machine that is not ready is started
// first, even with a full cart, so that row has one brew and no bubble; with ready coffee the full
// cart gives the bubble instead. The pick sound alone does not mean an item was taken: coffee not
// ready with an empty cart sounds it and leaves the cart at 0. Counter 2 drops from 2 servings to
// 1, while coffee and newspaper stay at 1.
INSTANTIATE_TEST_SUITE_P(
    Counters, Picks,
    ::testing::Values(
        PickCase{"a counter's serving goes into the cart", 2, 2, 0, -1, 1, 1, true, 0, false},
        PickCase{"an empty counter gives nothing", 2, 0, 0, -1, 0, 0, false, 0, false},
        PickCase{"a full cart: the hands-full bubble", 2, 2, 3, -1, 3, 2, false, 0, true},
        PickCase{"ready coffee: taken, the machine keeps its count", 4, 1, 0, 1, 1, 1, true, 0, false},
        PickCase{"coffee not ready: the pick sound, nothing taken, the machine starts", 4, 1, 0, 0, 0, 1, true, 1, false},
        PickCase{"full cart at a brewing machine: it starts, no bubble", 4, 1, 3, 0, 3, 1, false, 1, false},
        PickCase{"full cart at ready coffee: the bubble", 4, 1, 3, 1, 3, 1, false, 0, true},
        PickCase{"the newspaper never runs out", 5, 1, 0, -1, 1, 1, true, 0, false}),
    [](const ::testing::TestParamInfo<PickCase>& info) { return "case" + std::to_string(info.index); });

// The two inputs are the state before the pick, the two pointers the state after it. At most one
// pointer is expected in a case.
struct PickTutorialCase {
    const char* what;
    bool first_patient_waits;  // the tutorial patient still shows its request
    bool cart_step_pending;    // "tut_itemAdd" is up
    bool delivery_pointer;     // "tut_itemRequest2" comes up
    bool cart_pointer;         // "tut_itemcart_Panel" comes up
};

class PickTutorial : public FirstHospitalNurseStops, public ::testing::WithParamInterface<PickTutorialCase> {};

// A medicine picked in the first level's tutorial points at the next thing to tap, and never at
// two things at once: each pointer's shade would cover the other's window.
TEST_P(PickTutorial, PointsAtTheClinicOnlyWhileTheFirstPatientWaits) {
    const PickTutorialCase& c = GetParam();
    world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    // The helper makes the patient ask; the case then decides whether it still does. The record's
    // room_req_customer has to carry the same name, which ties the tutorial to this patient.
    engine::Object* first = patient_in_room(11, "Food3");
    auto* record = first->get_component<Hospital_customer>();
    record->is_tuto_cust = true;
    record->requesting_item = c.first_patient_waits;
    ps->room_req_customer = first->name();
    engine::Object* tutorial = world->find_any("tutorial");
    ASSERT_NE(tutorial, nullptr);
    tutorial->find_child("tut_itemAdd")->set_active(c.cart_step_pending);
    counter(3, 2);
    arrive(3, "3", "Food3");
    walker->add_item_in_cart();
    // The medicine goes into the cart in every case, so the cases differ only in what the tutorial
    // shows.
    EXPECT_EQ(ps->cart_items, (Names{"Food3"})) << c.what;
    EXPECT_EQ(tutorial->find_child("tut_itemRequest2")->active_self(), c.delivery_pointer) << c.what;
    EXPECT_EQ(tutorial->find_child("tut_itemcart_Panel")->active_self(), c.cart_pointer) << c.what;
    EXPECT_FALSE(tutorial->find_child("tut_itemAdd")->active_self()) << c.what;
    // Game time stands still exactly while a pointer is up: 0 in the first two cases, 1 in the
    // third.
    EXPECT_EQ(world->time().time_scale, c.delivery_pointer || c.cart_pointer ? 0.0f : 1.0f) << c.what;
}

// In the second case the patient no longer asks and the cart step is up, so the pick takes that
// step down, shows the cart panel and stops time. In the third nothing is pending and the game
// runs on.
INSTANTIATE_TEST_SUITE_P(
    FirstLevel, PickTutorial,
    ::testing::Values(
        PickTutorialCase{"the first patient's medicine: point at its clinic", true, false, true, false},
        PickTutorialCase{"after it has paid, the cart step: point at the cart only", false, true, false, true},
        PickTutorialCase{"served but not yet gone, no step pending: no pointer", false, false, false, false}),
    [](const ::testing::TestParamInfo<PickTutorialCase>& info) { return "case" + std::to_string(info.index); });

// The machine is ready, so this one call takes the soup, hides its pointer and clears both
// tutorial flags. The level number is a global that outlives the test, so it is put back to 1
// right after the pick.
TEST_F(FirstHospitalNurseStops, TheLevel21SoupServedEndsTheHospitalsTutorial) {
    world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_21, 1);
    home_script::mode1_level_no = 21;
    FakeCounter* fc = counter(4, 1);
    machine(fc->object(), true);
    world->find_any("tutorial/tut_itemRequest_soup4")->set_active(true);
    arrive(4, "4", "Food4");
    walker->add_item_in_cart();
    home_script::mode1_level_no = 1;
    EXPECT_EQ(ps->cart_items, (Names{"Food4"}));
    EXPECT_FALSE(world->find_any("tutorial/tut_itemRequest_soup4")->active_self());
    EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_TUTO_LEVEL_21), 0);
    // The tutorial steps beside the in-level screen end it.
    EXPECT_EQ(world->prefs().get_int(TutorialFlags::IS_HOSPITAL_TUTORIAL), 0);
}

// The nurse stands at waypoint 2 while the queue's front is 11. All three services must compare
// the two and do nothing: no serving is taken, and there is not even the error sound that a
// refused room gives.
TEST_F(FirstHospitalNurseStops, APassedStopDoesNothing) {
    FakeCounter* fc = counter(2);
    arrive(2, "11", "room11");
    walker->add_item_in_cart();
    walker->room_req_check();
    walker->reached_dustbin();
    EXPECT_EQ(fc->health, 2);
    EXPECT_EQ(ps->Player_cart_health, 0);
    EXPECT_FALSE(SoundHandler::is_error);
}

// Two services with different prices: Food4 pays the patient's own 17, while Food2, given no price
// of its own, pays the list price. Only Food2 raises the saved count of medicines. The coffee is
// the second item carried, so its name and its index 3 must leave from the same place, with Food2
// and index 1 staying paired.
TEST_F(FirstHospitalNurseStops, RoomHandOverPaysThePriceAndCountsMedicines) {
    engine::Object* coffee = patient_in_room(11, "Food4", 17);
    ps->cart_items = {"Food2", "Food4"};
    ps->item_index_no = {1, 3};
    ps->Player_cart_health = 2;
    arrive(11, "11", "room11");
    walker->room_req_check();
    EXPECT_EQ(money(coffee), 17) << "coffee at the patient's own price";
    EXPECT_EQ(ps->cart_items, (Names{"Food2"}));
    EXPECT_EQ(ps->item_index_no, (std::vector<int>{1}));
    EXPECT_EQ(ps->Player_cart_health, 1);
    EXPECT_TRUE(SoundHandler::is_item_pick);
    EXPECT_EQ(world->prefs().get_int(Hospital_wayPointMover::SERVED_MEDICINES_KEY), 0);

    engine::Object* medicine = patient_in_room(12, "Food2");
    arrive(12, "12", "room12");
    walker->room_req_check();
    EXPECT_EQ(money(medicine), walker->service_price("Food2"));
    // Keeps the comparison above from passing with zero on both sides.
    EXPECT_GT(money(medicine), 0);
    EXPECT_EQ(ps->cart_items, (Names{"garbage"})) << "the used injection's waste stays in the cart";
    EXPECT_EQ(world->prefs().get_int(Hospital_wayPointMover::SERVED_MEDICINES_KEY), 1);
}

// The luggage handed over pays two and takes down the pointer at the clinic that its tap showed.
TEST_F(FirstHospitalNurseStops, LuggagePaysTwoAndANotCarriedRequestNothing) {
    engine::Object* p = patient_in_room(14, "lugg14");
    ps->cart_items = {"Food1", "lugg14"};
    ps->item_index_no = {0, 40};
    ps->Player_cart_health = 2;
    world->find_any("tutorial/tut_tapRoom1")->set_active(true);
    arrive(14, "14", "room14");
    walker->room_req_check();
    EXPECT_EQ(money(p), Hospital_wayPointMover::LUGGAGE_PRICE);
    EXPECT_EQ(ps->cart_items, (Names{"Food1"})) << "luggage leaves no garbage";
    EXPECT_FALSE(world->find_any("tutorial/tut_tapRoom1")->active_self()) << "the pointer at the clinic is done";
    EXPECT_EQ(ps->item_index_no, (std::vector<int>{0}));

    // Food3 is asked for but only Food1 is carried, so nothing is paid and the cart keeps its one
    // item.
    engine::Object* q = patient_in_room(16, "Food3");
    arrive(16, "16", "room16");
    walker->room_req_check();
    EXPECT_EQ(money(q), 0);
    EXPECT_EQ(ps->Player_cart_health, 1);
}

// The garbage lies on both sides of Food2, so a removal that stopped at the first match would
// leave one behind. The indexes go with their items, {31, 1, 31} to {1}, and the count falls from
// 3 to 1.
TEST_F(FirstHospitalNurseStops, EveryGarbageGoesAtTheDustbinAndOtherItemsStay) {
    ps->cart_items = {"garbage", "Food2", "garbage"};
    ps->item_index_no = {31, 1, 31};
    ps->Player_cart_health = 3;
    arrive(32, "32", "dust32");
    walker->reached_dustbin();
    EXPECT_EQ(ps->cart_items, (Names{"Food2"}));
    EXPECT_EQ(ps->item_index_no, (std::vector<int>{1}));
    EXPECT_EQ(ps->Player_cart_health, 1);
}

// `garbage_shown` expects only what this hand-over brings about: a garbage that was put into the
// cart beforehand does not show the hall's picture.
struct WasteCase {
    const char* what;
    Names cart;           // carried as the nurse comes to the room
    std::string request;  // what the room's patient asks for
    Names cart_after;
    bool garbage_shown;   // the hall's garbage beside the dustbin
};

class NurseWaste : public FirstHospitalNurseStops, public ::testing::WithParamInterface<WasteCase> {
protected:
    // The garbage's picture: the scene's picture named "garbage" among the customer manager's.
    int garbage_picture() {
        // The index is looked up by name in the scene's picture list, so the expected values
        // follow the scene if its pictures are reordered.
        const auto& pictures = world->find("customer_manager")->get_component<Hospital_customer_manager>()->total_food_sprite;
        const auto it = std::find(pictures.begin(), pictures.end(), "garbage");
        EXPECT_NE(it, pictures.end()) << "the scene draws garbage";
        return static_cast<int>(it - pictures.begin());
    }
    std::vector<int> pictures_of(const Names& items) {
        std::vector<int> out;
        // Garbage takes its looked-up index; other names give their number less one, so "Food5"
        // becomes 4. The name must be four letters followed by a number, or stoi has nothing to
        // read.
        for (const std::string& i : items) out.push_back(i == "garbage" ? garbage_picture() : std::stoi(i.substr(4)) - 1);
        return out;
    }
    // Sets names, indexes and count together, so that a test cannot start with a cart whose three
    // records disagree.
    void carry(const Names& items) {
        ps->cart_items = items;
        ps->item_index_no = pictures_of(items);
        ps->Player_cart_health = static_cast<int>(items.size());
    }
    bool hall_garbage_shown() { return world->find_any("garbage")->active_self(); }
};

// A used medicine (glucose drip, injection, the medical store's medicine) leaves its waste in
// the cart at the hand-over: one garbage at a time, and none when the nurse came with a full cart.
TEST_P(NurseWaste, AUsedMedicineLeavesOneGarbageInTheCart) {
    const WasteCase& c = GetParam();
    ps->Player_cart_max_health = 3;
    carry(c.cart);
    // The own price of 9 lets items that pay by the patient's price, such as Food4, count as
    // served too; with 0 the check for money would fail for them.
    engine::Object* p = patient_in_room(11, c.request, 9);
    arrive(11, "11", "room11");
    walker->room_req_check();
    EXPECT_GT(money(p), 0) << c.what << ": served";
    EXPECT_EQ(ps->cart_items, c.cart_after) << c.what;
    EXPECT_EQ(ps->item_index_no, pictures_of(c.cart_after)) << c.what;
    EXPECT_EQ(ps->Player_cart_health, static_cast<int>(c.cart_after.size())) << c.what;
    EXPECT_EQ(hall_garbage_shown(), c.garbage_shown) << c.what;
}

// The last two cases pin down the limits. With a garbage and Food3 the cart has room, yet no
// second garbage is added. With Food3, Food1 and Food5 the cart is full on arrival; the hand-over
// frees a place, but fullness is judged as she came, so two items remain and no garbage.
INSTANTIATE_TEST_SUITE_P(
    FirstHospital, NurseWaste,
    ::testing::Values(
        WasteCase{"glucose drip", {"Food1"}, "Food1", {"garbage"}, true},
        WasteCase{"injection, another item kept", {"Food5", "Food2"}, "Food2", {"Food5", "garbage"}, true},
        WasteCase{"medicine", {"Food3"}, "Food3", {"garbage"}, true},
        WasteCase{"soup leaves nothing", {"Food4"}, "Food4", {}, false},
        WasteCase{"the newspaper leaves nothing", {"Food5"}, "Food5", {}, false},
        WasteCase{"a garbage already carried: still one", {"garbage", "Food3"}, "Food3", {"garbage"}, false},
        WasteCase{"a full cart at the room: no garbage", {"Food3", "Food1", "Food5"}, "Food3", {"Food1", "Food5"},
                  false}),
    [](const ::testing::TestParamInfo<WasteCase>& info) { return "case" + std::to_string(info.index); });

// Follows one garbage from hand-over to dustbin and then a second one, to show that emptying the
// cart makes the next waste possible. Each patient gets a room of its own.
TEST_F(NurseWaste, TheGarbageShowsItsArrowWhileCarriedAndTheDustbinTakesItAway) {
    carry({"Food2"});
    patient_in_room(12, "Food2");
    arrive(12, "12", "room12");
    walker->room_req_check();
    ASSERT_TRUE(hall_garbage_shown());
    EXPECT_FALSE(world->find_any("garbage/arrow")->active_self());
    // Just past the five seconds after which the arrow appears; it was still hidden right after
    // the hand-over.
    run(5.1);
    EXPECT_TRUE(world->find_any("garbage/arrow")->active_self()) << "the pointer at the dustbin, 5 s later";

    arrive(32, "32", "dust32");
    walker->reached_dustbin();
    EXPECT_TRUE(ps->cart_items.empty());
    EXPECT_EQ(ps->Player_cart_health, 0);
    EXPECT_FALSE(hall_garbage_shown());

    // The next used medicine makes garbage again.
    carry({"Food3"});
    patient_in_room(14, "Food3");
    arrive(14, "14", "room14");
    walker->room_req_check();
    EXPECT_EQ(ps->cart_items, (Names{"garbage"}));
    EXPECT_TRUE(hall_garbage_shown());
}

// In the first level's tutorial the first garbage holds the game at the dustbin's pointer, with
// the dustbin's tap opened; later garbage of the level does not.
TEST_F(NurseWaste, TheFirstLevelsFirstGarbagePointsAtTheDustbinOnce) {
    world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    engine::Object* hint = world->find_any("tutorial/tut_tapDustbin");
    engine::Object* bin = world->find_any("dust32");
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(bin, nullptr);
    // Closed beforehand, so that finding it open later can only be the work of the hand-over.
    bin->get_component<engine::BoxCollider2D>()->set_enabled(false);
    carry({"Food3"});
    patient_in_room(11, "Food3");
    arrive(11, "11", "room11");
    walker->room_req_check();
    EXPECT_TRUE(hint->active_self());
    EXPECT_EQ(world->time().time_scale, 0.0f);
    EXPECT_TRUE(bin->get_component<engine::BoxCollider2D>()->enabled()) << "the one tap the pointer leaves open";

    // Plays the player's part: the pointer is taken down and time runs again, so any later change
    // must come from the second garbage. The dustbin is visited first because no new garbage is
    // made while one is carried.
    hint->set_active(false);
    world->time().time_scale = 1.0f;
    arrive(32, "32", "dust32");
    walker->reached_dustbin();
    carry({"Food3"});
    patient_in_room(12, "Food3");
    arrive(12, "12", "room12");
    walker->room_req_check();
    // A second garbage was really made, so the hidden pointer and the running time below mean that
    // the hint was held back, not that nothing happened.
    EXPECT_EQ(ps->cart_items, (Names{"garbage"}));
    EXPECT_FALSE(hint->active_self());
    EXPECT_EQ(world->time().time_scale, 1.0f);
}

// The hospital's tutorial flag stays on and only the level's is off, so the level flag alone must
// be enough to keep the pointer down and the time running.
TEST_F(NurseWaste, OutsideTheFirstLevelsTutorialGarbageHoldsNothing) {
    world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 0);
    carry({"Food1"});
    patient_in_room(11, "Food1");
    arrive(11, "11", "room11");
    walker->room_req_check();
    EXPECT_EQ(ps->cart_items, (Names{"garbage"}));
    EXPECT_FALSE(world->find_any("tutorial/tut_tapDustbin")->active_self());
    EXPECT_EQ(world->time().time_scale, 1.0f);
}

// One method serves both directions, and the record's state decides which. With a rider seated and
// room 11 waiting, the cart is hidden, the wheelchair shown and room7 marked as not empty; with
// neither, every one of these is turned back and the request is cleared. Cart and wheelchair are
// plain objects here, as only their active state is read.
TEST_F(FirstHospitalNurseStops, TheWheelchairStopSwapsCartAndWheelchair) {
    engine::Object* cart = world->create_object("cart_object");
    engine::Object* chair = world->create_object("chair_object");
    ps->cart = cart->ref();
    ps->wheel_chair = chair->ref();
    auto* room7 = world->find_any("rooms/room7")->get_component<Hospital_rooms>();
    engine::Object* rider = world->create_object("rider");
    ps->Cust_on_wheelchair = rider->ref();
    ps->is_wheel_chair_req = true;
    ps->wheelchair_needed = {11};
    walker->get_wheelchair();
    EXPECT_FALSE(cart->active_self());
    EXPECT_TRUE(chair->active_self());
    EXPECT_TRUE(ps->is_wheel_chair_Active);
    EXPECT_FALSE(room7->isroom_empty);
    // Seated, and the nurse turned to push the wheelchair away: the rider is on its back side.
    EXPECT_EQ(rider->parent(), ps->Wheel_chair_back.get()) << "the rider is seated";
    EXPECT_EQ(ps->facing_set, "back");

    // No rider seated and none waiting: the cart comes back.
    ps->Cust_on_wheelchair = {};
    ps->wheelchair_needed.clear();
    walker->get_wheelchair();
    EXPECT_TRUE(cart->active_self());
    EXPECT_FALSE(chair->active_self());
    EXPECT_FALSE(ps->is_wheel_chair_Active);
    EXPECT_FALSE(ps->is_wheel_chair_req);
    EXPECT_TRUE(room7->isroom_empty);
}

// The patient is handed over directly, so neither a stop nor a queue is needed. Its own price is
// 0, which leaves the price list as the source of the amount; the first check makes sure that the
// listed price is not zero as well.
TEST_F(FirstHospitalNurseStops, XRayAddsTheListedPriceOfTheFrontRequest) {
    engine::Object* p = patient_in_room(19, "Food2");
    walker->X_Ray_Amount(p->ref());
    EXPECT_GT(money(p), 0);
    EXPECT_EQ(money(p), walker->service_price("Food2"));
}

}  // namespace
}  // namespace game::testing
