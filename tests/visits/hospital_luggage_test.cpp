// Luggage in the first hospital's level, played in the level scene itself (level 1 outside its
// tutorial: three walk-ins, all for room 11 and its medicine): the first walk-in given a room
// brings its bag, which shows on the trolley carpet at its first slot and is the patient's last
// request; a tap on the bag sends the nurse, who picks it into her cart (its badge goes, the cart
// panel shows it); once the medicine is served, the room's tap has her hand it over for 2 coins. A second patient given the
// same room brings none, and a nurse whose cart is full leaves the bag on the carpet to be asked
// for again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_scene_fixture.h"
#include "level/hospital_customer.h"
#include "level/hospital_customer_manager.h"
#include "level/hospital_player.h"
#include "level/hospital_trolly_pickup.h"
#include "shell/home_script.h"
#include "staff/hospital_way_point_holder.h"
#include "staff/hospital_way_point_mover.h"
#include "support/scene_fixture.h"
#include "visits/hospital_way_holder.h"
#include "visits/hospital_waymover.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

class HospitalLuggage : public SceneFixture {
protected:
    void prepare_world() override {
        Hospital_customer_manager::reset_level_counters();
        reset_nurse();
        world->set_prefs(engine::SettingsStore::in_memory());
        engine::SettingsStore& prefs = world->prefs();
        for (const char* key : {"Hospitalroom11_buy", "Hospitalroom12_buy", "Hospitalfood3_buy", "Hospitalfood5_buy"})
            prefs.set_int(key, 1);
        for (const char* key : {"isHospitalTutorial", "is_tuto_Level_1", "is_tuto_Level_21"}) prefs.set_int(key, 0);
        world->set_scenes_dir(hospital2_source_root() / "scenes");
        world->random().seed(7);
        home_script::mode1_level_no = 1;
    }
    void finish_world() override {
        Hospital_customer_manager::reset_level_counters();
        reset_nurse();
    }
    static void reset_nurse() {
        Hospital_wayPointMover::isStartMoving = false;
        Hospital_wayPointMover::currentWaypoint = 0;
        Hospital_wayPointMover::previousWaypoint = 0;
    }

    void load() {
        auto r = world->load_scene_now("lunvek_gameplay");
        ASSERT_TRUE(r.ok()) << r.error();
        step();
        ps = world->find("Player")->get_component<Hospital_player>();
        piece_object = world->find_any("trolly_on_carpet/lugg11");
        ASSERT_NE(ps, nullptr);
        ASSERT_NE(piece_object, nullptr);
        piece = piece_object->get_component<Hospital_trolly_pickup>();
        ASSERT_NE(piece, nullptr);
    }
    // A finger on the centre of the object's collider; the tap must land on it.
    void tap_on(engine::Object& target) {
        auto* collider = target.get_component<engine::Collider>();
        ASSERT_NE(collider, nullptr) << target.path();
        const engine::Vec3 c = target.position() + collider->center.scaled(target.world_scale());
        engine::Touch touch;
        world->input().world_to_screen(c, touch.x, touch.y);
        world->input().add_touch(touch);
        step();
        EXPECT_EQ(world->last_tapped(), &target) << target.path();
    }
    engine::Object& room11() { return *world->find_any("rooms/room11"); }
    engine::Object* patient(const std::string& name) { return world->find_any("customer_templates/" + name); }
    Hospital_customer& record(const std::string& name) { return *patient(name)->get_component<Hospital_customer>(); }
    Hospital_wayHolder& visit(const std::string& name) { return *Hospital_wayHolder::of(patient(name)); }
    bool at_desk(const std::string& name) {
        const auto& desk = world->find("customer_manager")->get_component<Hospital_customer_manager>()->on_recption;
        return std::find(desk.begin(), desk.end(), name) != desk.end();
    }
    // Calls `name` up at the desk and gives it room 11.
    void send_to_room11(const std::string& name) {
        ASSERT_TRUE(run_until(
            [&] {
                engine::Object* p = patient(name);
                auto* walker = p ? p->get_component<Hospital_waymover>() : nullptr;
                return walker && walker->currentWaypoint == -1 && at_desk(name);
            },
            60))
            << name;
        tap_on(*patient(name));
        tap_on(room11());
        ASSERT_EQ(record(name).alloted_room_name, "room11");
    }
    bool badge_shown() const { return piece_object->find_child("order_img")->active_self(); }
    std::string badge_text() const {
        return piece_object->find_child("orderNumber")->get_component<engine::Label>()->text();
    }
    bool hands_full_shown() { return world->find_any("Player/hand_full_anim/anim_1")->active_self(); }

    Hospital_player* ps = nullptr;
    engine::Object* piece_object = nullptr;
    Hospital_trolly_pickup* piece = nullptr;
};

TEST_F(HospitalLuggage, TheFirstWalkInsBagIsFetchedFromTheCarpetAndHandedOverForTwoCoins) {
    load();
    EXPECT_FALSE(piece_object->active_self());
    send_to_room11("cust1");

    // On the carpet's first free slot, and the patient's last request, numbered by its stop.
    step();
    ASSERT_TRUE(piece_object->active_self());
    const engine::Vec3 at = piece_object->local_position();
    EXPECT_FLOAT_EQ(at.x, 5.1f);
    EXPECT_FLOAT_EQ(at.y, -3.76f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    Hospital_customer& r = record("cust1");
    EXPECT_EQ(r.food_req_list, (Strings{"Food3", "lugg11"}));
    EXPECT_EQ(r.food_counter_list, (std::vector<int>{3, 41}));
    EXPECT_EQ(r.cust_no_of_order, 2);

    // The tap queues the bag's own stop under "lugg" + stop, with its badge.
    tap_on(*piece_object);
    EXPECT_EQ(ps->Food_counter_filling_list, (Strings{"41"}));
    EXPECT_EQ(ps->Food_counter_name_list, (Strings{"lugg41"}));
    EXPECT_EQ(ps->trolly_carpet_select, (Strings{"lugg11"}));
    EXPECT_TRUE(badge_shown());
    EXPECT_EQ(badge_text(), "1");

    // At the carpet she picks it up: into the cart with its picture, off the carpet, its badge
    // hidden, and she stands a moment.
    ASSERT_TRUE(run_until([&] { return !ps->cart_items.empty(); }, 20));
    EXPECT_EQ(ps->cart_items, (Strings{"lugg11"}));
    EXPECT_EQ(ps->item_index_no, (std::vector<int>{40}));
    EXPECT_EQ(ps->Player_cart_health, 1);
    EXPECT_TRUE(ps->Food_counter_name_list.empty());
    EXPECT_FALSE(piece_object->active_self());
    EXPECT_FALSE(badge_shown());
    auto* slot = world->find_any("player_cart_panel/cart_panel1/cart_item1")->get_component<engine::Sprite>();
    EXPECT_EQ(slot->picture(), "luggage 11");
    auto* walker = world->find("Player")->get_component<Hospital_wayPointMover>();
    EXPECT_TRUE(walker->suspended);
    run(0.7);
    EXPECT_FALSE(walker->suspended);

    // The medicine first.
    ASSERT_TRUE(run_until([&] { return r.requesting_item; }, 30));
    tap_on(*world->find_any("floor_Counters/Food3"));
    tap_on(room11());
    ASSERT_TRUE(run_until([&] { return r.food_req_list.size() == 1; }, 20));
    const int for_the_medicine = visit("cust1").total_money_given;

    // Then it asks for its bag, its bubble showing it; the room's tap has her hand it over for 2
    // coins, out of her cart.
    ASSERT_TRUE(run_until([&] { return r.requesting_item; }, 20));
    EXPECT_EQ(r.food_req_list, (Strings{"lugg11"}));
    EXPECT_EQ(patient("cust1")->find_child("request_item")->get_component<engine::Sprite>()->picture(), "luggage 11");
    const int carried = ps->Player_cart_health;
    tap_on(room11());
    ASSERT_TRUE(run_until([&] { return r.food_req_list.empty(); }, 20));
    EXPECT_EQ(visit("cust1").total_money_given, for_the_medicine + 2);
    EXPECT_EQ(std::count(ps->cart_items.begin(), ps->cart_items.end(), "lugg11"), 0);
    EXPECT_EQ(ps->Player_cart_health, carried - 1);
    EXPECT_EQ(ps->trolly_carpet_select, (Strings{"lugg11"}));
}

TEST_F(HospitalLuggage, ASecondPatientGivenTheSameRoomBringsNone) {
    load();
    send_to_room11("cust1");
    Hospital_customer& first = record("cust1");
    ASSERT_EQ(first.food_req_list.back(), "lugg11");
    // Its medicine and luggage brought, it pays and leaves the room.
    tap_on(*piece_object);
    ASSERT_TRUE(run_until([&] { return first.requesting_item; }, 30));
    tap_on(*world->find_any("floor_Counters/Food3"));
    tap_on(room11());
    ASSERT_TRUE(run_until([&] { return first.requesting_item && first.food_req_list.size() == 1; }, 30));
    tap_on(room11());
    ASSERT_TRUE(run_until([&] { return visit("cust1").customer_pay_wait; }, 30));

    // The next walk-in at the desk (one that waited on a chair may have run out of patience).
    auto* manager = world->find("customer_manager")->get_component<Hospital_customer_manager>();
    ASSERT_TRUE(run_until([&] { return !manager->on_recption.empty() && manager->on_recption.front() != "cust1"; }, 60));
    const std::string next = manager->on_recption.front();
    send_to_room11(next);
    step();
    EXPECT_EQ(record(next).food_req_list, (Strings{"Food3"}));
    EXPECT_EQ(record(next).cust_no_of_order, 1);
    EXPECT_FALSE(piece_object->active_self());
}

TEST_F(HospitalLuggage, AFullCartLeavesTheBagOnTheCarpetToBeAskedForAgain) {
    load();
    send_to_room11("cust1");
    step();
    ASSERT_TRUE(piece_object->active_self());
    // Three medicines in a cart of three.
    ps->cart_items = {"Food3", "Food3", "Food3"};
    ps->item_index_no = {2, 2, 2};
    ps->Player_cart_health = ps->Player_cart_max_health;
    ASSERT_EQ(ps->Player_cart_health, 3);

    tap_on(*piece_object);
    ASSERT_TRUE(run_until([&] { return ps->Food_counter_name_list.empty(); }, 20));
    EXPECT_TRUE(hands_full_shown());
    EXPECT_EQ(ps->cart_items, (Strings{"Food3", "Food3", "Food3"}));
    EXPECT_TRUE(piece_object->active_self());
    EXPECT_FALSE(badge_shown());
    EXPECT_TRUE(ps->trolly_carpet_select.empty());

    // With room made in the cart, a second tap sends her again (she still stands there) and she
    // takes it.
    ps->cart_items.pop_back();
    ps->item_index_no.pop_back();
    ps->Player_cart_health = 2;
    tap_on(*piece_object);
    EXPECT_EQ(ps->trolly_carpet_select, (Strings{"lugg11"}));
    ASSERT_TRUE(run_until([&] { return ps->Player_cart_health == 3; }, 20));
    EXPECT_EQ(ps->cart_items, (Strings{"Food3", "Food3", "lugg11"}));
    EXPECT_FALSE(piece_object->active_self());
}

}  // namespace
}  // namespace game::testing
