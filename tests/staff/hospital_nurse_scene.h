// The first hospital's level scene for the nurse's tests, loaded from scenes/lunvek_gameplay.json
// with her route builder, route points, lift doors and walker as the generator writes them. The
// play-state record on "Player" is a stand-in under its type name that holds the fields the
// nurse reads and writes and notes the pose operations asked of it.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/object.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital2_scene_fixture.h"
#include "shell/home_script.h"
#include "shell/sound_handler.h"
#include "staff/hospital_way_point_holder.h"
#include "staff/hospital_way_point_mover.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"

namespace game::testing {

class FakeNursePlayState : public TestComponent<FakeNursePlayState> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_player";
    std::vector<std::string> Food_counter_filling_list, Food_counter_name_list, cart_items;
    std::vector<int> item_index_no, wheelchair_needed;
    int Player_cart_health = 0, Player_cart_max_health = 3, facing_val_save = 1, room_no_allocate = 0;
    std::string facing_set, sofa1_request_customer, sofa2_request_customer, room_req_customer;
    bool is_wheel_chair_Active = false, is_wheel_chair_req = false;
    engine::ObjectRef Cust_on_wheelchair, wheelchair_Cust, Wheel_chair_front, Wheel_chair_back, wheel_chair, p_img, cart;
    std::vector<std::string> calls;

    static void declare(engine::TypeBuilder<FakeNursePlayState>& t) {
        using P = FakeNursePlayState;
        t.field("Food_counter_filling_list", &P::Food_counter_filling_list)
            .field("Food_counter_name_list", &P::Food_counter_name_list)
            .field("cart_items", &P::cart_items)
            .field("item_index_no", &P::item_index_no)
            .field("wheelchair_needed", &P::wheelchair_needed)
            .field("Player_cart_health", &P::Player_cart_health)
            .field("Player_cart_max_health", &P::Player_cart_max_health)
            .field("facing_val_save", &P::facing_val_save)
            .field("room_no_allocate", &P::room_no_allocate)
            .field("facing_set", &P::facing_set)
            .field("sofa1_request_customer", &P::sofa1_request_customer)
            .field("sofa2_request_customer", &P::sofa2_request_customer)
            .field("room_req_customer", &P::room_req_customer)
            .field("is_wheel_chair_Active", &P::is_wheel_chair_Active)
            .field("is_wheel_chair_req", &P::is_wheel_chair_req)
            .field("Cust_on_wheelchair", &P::Cust_on_wheelchair)
            .field("wheelchair_Cust", &P::wheelchair_Cust)
            .field("Wheel_chair_front", &P::Wheel_chair_front)
            .field("Wheel_chair_back", &P::Wheel_chair_back)
            .field("wheel_chair", &P::wheel_chair)
            .field("p_img", &P::p_img)
            .field("cart", &P::cart);
        for (const char* op : {"change_img_to_1", "change_img_to_1_rotate", "change_img_to_2", "change_img_to_2_rotate",
                               "idle_stand_left_anim", "idle_stand_front_anim", "idle_stand_right_anim",
                               "idle_stand_back_anim", "hand_full_anim_play", "Cust_Sit_on_wheelchair"})
            t.method(op, &P::note_call);
    }
    void note_call() { calls.push_back("called"); }
};

class HospitalNurseScene : public SceneFixture {
protected:
    Hospital_wayPointHolder* holder = nullptr;
    Hospital_wayPointMover* walker = nullptr;
    FakeNursePlayState* ps = nullptr;

    void prepare_world() override {
        SceneFixture::prepare_world();
        reset_nurse();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->random().seed(7);
        std::ifstream in(hospital2_source_root() / "scenes" / "lunvek_gameplay.json");
        engine::Json scene = engine::Json::parse(in);
        // The record's own class, when there is one, is replaced by the stand-in.
        for (engine::Json& o : scene["objects"])
            if (o["name"] == "Player") {
                engine::Json kept = engine::Json::array();
                for (engine::Json& c : o["components"])
                    if (c["type"] != FakeNursePlayState::TYPE_NAME) kept.push_back(c);
                o["components"] = kept;
            }
        load_json_scene(*world, scene, "fhnurse");
        engine::Object* player = world->find("Player");
        ps = static_cast<FakeNursePlayState*>(player->add_component(std::make_unique<FakeNursePlayState>()));
        engine::Object* picture = world->create_object("p_img", player);
        picture->add_component<engine::Sprite>();
        engine::Object* cart = world->create_object("cart", picture);
        cart->add_component<engine::Sprite>();
        ps->p_img = picture->ref();
        ps->cart = cart->ref();
        holder = world->find("WaypointsHolder")->get_component<Hospital_wayPointHolder>();
        walker = player->get_component<Hospital_wayPointMover>();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(walker, nullptr);
        step();
    }
    void finish_world() override {
        SceneFixture::finish_world();
        reset_nurse();
    }
    static void reset_nurse() {
        Hospital_wayPointMover::isStartMoving = false;
        Hospital_wayPointMover::currentWaypoint = 0;
        Hospital_wayPointMover::previousWaypoint = 0;
    }

    // Queues a station as its tap does (number, then name) and asks for the route.
    void queue(const std::string& station) {
        ps->Food_counter_filling_list.push_back(Hospital_wayPointHolder::stop_of(station));
        ps->Food_counter_name_list.push_back(station);
        holder->click_on_item();
    }
    std::vector<std::string> route() const {
        std::vector<std::string> names;
        for (const auto& p : holder->waypoints)
            if (p.object()) names.push_back(p.object()->name());
        return names;
    }
    // Runs frames until the nurse has ended her route, for at most `seconds`.
    bool walk_to_end(double seconds = 20) {
        return run_until([] { return !Hospital_wayPointMover::isStartMoving; }, seconds);
    }
};

}  // namespace game::testing
