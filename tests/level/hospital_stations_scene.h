// A small first-hospital scene for the stations the player taps to send the nurse: two luggage
// pieces on the trolley carpet ("lugg11", stop 41, and "lugg12", stop 42), the dustbin
// "dbin40" (stop 40, its tap bound to DustbinRemove), the rooms "room11" and "room12", the
// tutorial steps of the first level and the in-level screen. The play-state record, the nurse's
// route builder and the in-level screen are stand-ins under their type names that keep the
// fields these stations use and count the calls that reach them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/object_ref.h"
#include "engine/settings_store.h"
#include "engine/world.h"
#include "level/tutorial_flags.h"
#include "shell/home_script.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"

namespace game::testing {

class FakeHospitalPlayState : public TestComponent<FakeHospitalPlayState> {
public:
    static constexpr const char* TYPE_NAME = "Hospital_player";
    std::vector<std::string> Food_counter_filling_list;
    std::vector<std::string> Food_counter_name_list;
    std::vector<std::string> trolly_carpet_select;
    std::vector<engine::ObjectRef> all_rooms;
    std::vector<engine::ObjectRef> disable_room;

    static void declare(engine::TypeBuilder<FakeHospitalPlayState>& t) {
        t.field("Food_counter_filling_list", &FakeHospitalPlayState::Food_counter_filling_list)
            .field("Food_counter_name_list", &FakeHospitalPlayState::Food_counter_name_list)
            .field("trolly_carpet_select", &FakeHospitalPlayState::trolly_carpet_select)
            .field("all_rooms", &FakeHospitalPlayState::all_rooms)
            .field("disable_room", &FakeHospitalPlayState::disable_room);
    }
};

// Counts the calls by name that reach it: the route builder's start and the screen's taps on.
class CallCounter : public TestComponent<CallCounter> {
public:
    static constexpr const char* TYPE_NAME = "CallCounter";
    int click_on_item_calls = 0;
    int collider_true_calls = 0;
    static void declare(engine::TypeBuilder<CallCounter>& t) {
        t.method("click_on_item", &CallCounter::click_on_item)
            .method("set_counter_collider_true", &CallCounter::set_counter_collider_true);
    }
    void click_on_item() { ++click_on_item_calls; }
    void set_counter_collider_true() { ++collider_true_calls; }
};

class HospitalStationsScene : public SceneFixture {
protected:
    static constexpr const char* DUSTBIN = "dbin40";

    void prepare_world() override {
        SceneFixture::prepare_world();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 0);
    }

    void set_tutorial(int level) {
        home_script::mode1_level_no = level;
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
    }

    // Builds the scene and runs its first frame, in which every start runs.
    void load() {
        engine::Json objects = engine::Json::array();
        objects.push_back({{"name", "Player"}});
        objects.push_back({{"name", "WaypointsHolder"}});
        objects.push_back({{"name", "UI Root"}});
        objects.push_back({{"name", "tutorial"},
                           {"children",
                            {{{"name", "tut_tapLug"}},
                             {{"name", "tut_tapRoom1"}, {"active", false}},
                             {{"name", "tut_tapDustbin"}}}}});
        objects.push_back({{"name", "rooms"}, {"children", {{{"name", "room11"}}, {{"name", "room12"}}}}});
        objects.push_back({{"name", "trolly_on_carpet"},
                           {"children", {luggage_json(11, 41, -2), luggage_json(12, 42, 0)}}});
        objects.push_back(station_json(DUSTBIN, 3,
                                       {{{"type", "Hospital_dustbin"}, {"counter_number", 40}},
                                        {{"type", "Button"}, {"target", DUSTBIN}, {"method", "DustbinRemove"}}}));
        load_json_scene(*world, {{"objects", objects}}, "hospital-stations");
        world->find("Player")->add_component<FakeHospitalPlayState>();
        world->find("WaypointsHolder")->add_component<CallCounter>();
        world->find("UI Root")->add_component<CallCounter>();
        step();
    }

    using SceneFixture::tap;
    void tap(const std::string& path) {
        engine::Object* o = world->find_any(path);
        ASSERT_NE(o, nullptr) << path;
        tap(*o);
    }

    FakeHospitalPlayState& play_state() { return *world->find("Player")->get_component<FakeHospitalPlayState>(); }
    int nurse_starts() { return world->find("WaypointsHolder")->get_component<CallCounter>()->click_on_item_calls; }
    int screen_taps_on() { return world->find("UI Root")->get_component<CallCounter>()->collider_true_calls; }
    bool shown(const std::string& path) { return world->find_any(path)->active_self(); }
    std::string badge(const std::string& station) {
        return world->find_any(station + "/orderNumber")->get_component<engine::TextMesh>()->text();
    }
    engine::ObjectRef room(const std::string& name) { return world->find_any("rooms/" + name)->ref(); }

private:
    static engine::Json station_json(const std::string& name, float x, engine::Json components) {
        components.push_back({{"type", "BoxCollider2D"}, {"size", {1, 1}}});
        return {{"name", name},
                {"position", {x, 0, 0}},
                {"children",
                 {{{"name", "orderNumber"}, {"components", {{{"type", "TextMesh"}}}}}, {{"name", "order_img"}}}},
                {"components", components}};
    }
    static engine::Json luggage_json(int room, int stop, float x) {
        return station_json("lugg" + std::to_string(room), x,
                            {{{"type", "Hospital_trolly_pickup"}, {"counter_number", stop}, {"room_no", room}}});
    }
};

}  // namespace game::testing
