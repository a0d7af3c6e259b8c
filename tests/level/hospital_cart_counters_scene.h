// A small first-hospital scene for the item counters, the soup machine and the cart panel: the
// counters "Food1" to "Food5" under "floor_Counters" (looks "upgrade1" .. "upgrade4" for Food1
// to Food3, three for Food4 and Food5, each holding one "item" per serving of the service data),
// the soup machine on "Food4/light", the three cart panels with the nurse's cart pictures, the
// luggage pieces on the trolley carpet, the customer manager with its pictures and the tutorial
// steps. The play-state record, the nurse's route builder and the in-level screen are stand-ins
// under their type names with the fields these components use.
#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/object_ref.h"
#include "engine/settings_store.h"
#include "engine/sprite.h"
#include "engine/world.h"
#include "level/hospital_food_counter.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"

namespace game::testing {

class FakeCartPlayState : public TestComponent<FakeCartPlayState> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_player";
    std::vector<std::string> Food_counter_filling_list;
    std::vector<std::string> Food_counter_name_list;
    std::vector<std::string> cart_items;
    std::vector<int> item_index_no;
    int Player_cart_health = 0;
    bool is_wheel_chair_req = false;

    static void declare(engine::TypeBuilder<FakeCartPlayState>& t) {
        t.field("Food_counter_filling_list", &FakeCartPlayState::Food_counter_filling_list)
            .field("Food_counter_name_list", &FakeCartPlayState::Food_counter_name_list)
            .field("cart_items", &FakeCartPlayState::cart_items)
            .field("item_index_no", &FakeCartPlayState::item_index_no)
            .field("Player_cart_health", &FakeCartPlayState::Player_cart_health)
            .field("is_wheel_chair_req", &FakeCartPlayState::is_wheel_chair_req);
    }
};

class FakeNurseRoute : public TestComponent<FakeNurseRoute> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_wayPointHolder";
    int click_on_item_calls = 0;
    static void declare(engine::TypeBuilder<FakeNurseRoute>& t) {
        t.method("click_on_item", &FakeNurseRoute::click_on_item);
    }
    void click_on_item() { ++click_on_item_calls; }
};

class FakeLevelScreen : public TestComponent<FakeLevelScreen> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_UIManager";
    std::vector<engine::ObjectRef> all_collider_go;
    static void declare(engine::TypeBuilder<FakeLevelScreen>& t) {
        t.field("all_collider_go", &FakeLevelScreen::all_collider_go);
    }
};

class HospitalCartCountersScene : public SceneFixture {
protected:
    static constexpr const char* PANEL = "player_cart_panel";
    static constexpr const char* CART_LEVEL_KEY = "Hospitalplayer_upgrade";
    // Capacities of the looks (the first hospital's service data).
    static constexpr int SERVINGS[6][4] = {{}, {3, 6, 9, 15}, {3, 6, 9, 15}, {6, 12, 18, 30}, {1, 4, 6, 0}, {3, 6, 9, 0}};
    // Stations in the in-level screen's list: the soup tutorial switches on those from 20 on.
    static constexpr int SCREEN_STATIONS = 22;

    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 0);
        // The upgrade screen creates the cart level as 1.
        world->prefs().set_int(CART_LEVEL_KEY, 1);
    }

    void set_first_level_tutorial() {
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    }

    // Builds the scene with these item levels ("Food3" -> 2) and runs its first frame.
    void load(std::initializer_list<std::pair<int, int>> levels = {}) {
        for (auto [counter, level] : levels) world->prefs().set_int(Hospital_food_counter::upgrade_key(counter), level);
        engine::Json objects = engine::Json::array();
        objects.push_back({{"name", "Player"}});
        objects.push_back({{"name", "WaypointsHolder"}});
        objects.push_back({{"name", "UI Root"}});
        engine::Json pictures = engine::Json::array();
        for (const char* p : {"1", "2", "3", "4", "5", "6", "7", "garbage", "lugg11", "lugg12"}) pictures.push_back(p);
        objects.push_back({{"name", "customer_manager"},
                           {"components", {{{"type", "Hospital_customer_manager"}, {"total_food_sprite", pictures}}}}});
        engine::Json steps = engine::Json::array();
        for (const char* s : {"tut_waterTap", "tut_itemAdd", "tut_itemcart_Panel", "tut_itemRequest_soup",
                              "tut_itemRequest_soup2", "tut_itemRequest_soup3", "tut_itemRequest_soup4"})
            steps.push_back({{"name", s}, {"active", false}});
        objects.push_back({{"name", "tutorial"}, {"children", steps}});
        engine::Json counters = engine::Json::array();
        for (int n = 1; n <= 5; ++n) counters.push_back(counter_json(n));
        objects.push_back({{"name", "floor_Counters"}, {"children", counters}});
        objects.push_back({{"name", "trolly_on_carpet"},
                           {"children", {{{"name", "lugg11"}}, {{"name", "lugg12"}}}}});
        objects.push_back(panel_json());
        engine::Json cart_pictures = engine::Json::array();
        for (int i = 1; i <= 5; ++i)
            cart_pictures.push_back({{"name", "cart_item_img" + std::to_string(i)}, {"components", {{{"type", "Sprite"}}}}});
        objects.push_back({{"name", "cart_pictures"}, {"children", cart_pictures}});
        engine::Json stations = engine::Json::array();
        for (int i = 0; i < SCREEN_STATIONS; ++i)
            stations.push_back({{"name", "station" + std::to_string(i)},
                                {"components", {{{"type", "BoxCollider2D"}, {"size", {1, 1}}, {"enabled", false}}}}});
        objects.push_back({{"name", "stations"}, {"children", stations}});
        load_json_scene(*world, {{"objects", objects}}, "hospital-cart-counters");

        world->find("Player")->add_component<FakeCartPlayState>();
        world->find("WaypointsHolder")->add_component<FakeNurseRoute>();
        FakeLevelScreen* screen = world->find("UI Root")->add_component<FakeLevelScreen>();
        for (int i = 0; i < SCREEN_STATIONS; ++i)
            screen->all_collider_go.push_back(world->find_any("stations/station" + std::to_string(i))->ref());
        step();
    }

    engine::Object& object(const std::string& path) {
        engine::Object* o = world->find_any(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    FakeCartPlayState& play_state() { return *world->find("Player")->get_component<FakeCartPlayState>(); }
    int nurse_starts() { return world->find("WaypointsHolder")->get_component<FakeNurseRoute>()->click_on_item_calls; }
    Hospital_food_counter& counter(int n) {
        return *object("floor_Counters/Food" + std::to_string(n)).get_component<Hospital_food_counter>();
    }
    void tap(const std::string& path) {
        for (const auto& c : object(path).components()) c->on_tap();
    }
    bool shown(const std::string& path) { return object(path).active_self(); }
    bool collider_on(const std::string& path) {
        auto* c = object(path).get_component<engine::BoxCollider2D>();
        return c && c->enabled();
    }
    // The badge as the player sees it: its place, or "" while hidden.
    std::string badge(int n) {
        const std::string station = "floor_Counters/Food" + std::to_string(n);
        if (!shown(station + "/order_img") || !shown(station + "/orderNumber")) return "";
        return object(station + "/orderNumber").get_component<engine::TextMesh>()->text();
    }
    // Servings shown on counter `n`'s current look: its active "item" children.
    int shown_servings(int n) {
        engine::Object* look = counter(n).current_look();
        if (!look || !look->active_self()) return -1;
        int count = 0;
        for (const auto& child : look->children()) count += child->name() == "item" && child->active_self();
        return count;
    }
    // The nurse takes one serving of counter `n` into her cart, as her walker does.
    void pick(int n) {
        Hospital_food_counter& c = counter(n);
        engine::Object* serving = c.current_look()->find_child("item");
        ASSERT_NE(serving, nullptr);
        serving->set_active(false);
        serving->set_name("item_change");
        c.health -= 1;
        carry("Food" + std::to_string(n), n - 1);
    }
    // An item goes into the cart under picture index `picture`, and the panel redraws.
    void carry(const std::string& item, int picture) {
        play_state().cart_items.push_back(item);
        play_state().item_index_no.push_back(picture);
        play_state().Player_cart_health += 1;
        object(PANEL).send_message("reset_items_slider");
    }

private:
    static engine::Json counter_json(int n) {
        engine::Json children = engine::Json::array();
        for (int k = 1; k <= 4 && SERVINGS[n][k - 1] > 0; ++k) {
            engine::Json items = engine::Json::array();
            for (int i = 0; i < SERVINGS[n][k - 1]; ++i) items.push_back({{"name", "item"}});
            // As in the level scene: only the first look is shown before the counter starts.
            children.push_back({{"name", "upgrade" + std::to_string(k)}, {"active", k == 1}, {"children", items}});
        }
        children.push_back({{"name", "orderNumber"}, {"components", {{{"type", "TextMesh"}}}}});
        children.push_back({{"name", "order_img"}});
        if (n == 4)
            children.push_back({{"name", "light"},
                                {"components",
                                 {{{"type", "Animator"}, {"states", {{{"name", "MachineLight"}}, {{"name", "fill_coffee"}}}}},
                                  {{"type", "Hospital_coffee_machine_working"}}}}});
        return {{"name", "Food" + std::to_string(n)},
                {"children", children},
                {"components",
                 {{{"type", "BoxCollider2D"}, {"size", {1, 1}}},
                  {{"type", "Hospital_food_counter"}, {"counter_number", n}, {"food_name", "Food" + std::to_string(n)}}}}};
    }
    static engine::Json panel_json() {
        engine::Json panels = engine::Json::array();
        for (int level = 1; level <= 3; ++level) {
            engine::Json slots = engine::Json::array();
            for (int i = 1; i <= level + 2; ++i)
                slots.push_back({{"name", "cart_item" + std::to_string(i)},
                                 {"children",
                                  {{{"name", "base" + std::to_string(i)}}, {{"name", "Cross"}}}},
                                 {"components", {{{"type", "Sprite"}}, {{"type", "Hospital_cart_item_press"}}}}});
            panels.push_back({{"name", "cart_panel" + std::to_string(level)}, {"children", slots}});
        }
        engine::Json cart_pictures = engine::Json::array();
        for (int i = 1; i <= 5; ++i) cart_pictures.push_back("cart_pictures/cart_item_img" + std::to_string(i));
        return {{"name", PANEL},
                {"children", panels},
                {"components",
                 {{{"type", "Hospital_cart_slider"},
                   {"cart_panel1", "player_cart_panel/cart_panel1"},
                   {"cart_panel2", "player_cart_panel/cart_panel2"},
                   {"cart_panel3", "player_cart_panel/cart_panel3"},
                   {"player_cart_img", cart_pictures}}}}};
    }
};

}  // namespace game::testing
