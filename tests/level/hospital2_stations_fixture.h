// The second hospital's level scene with every station bought, and the helpers the station
// tests share: the stations and their badges, the play-state record's task queue, and a pick
// of one serving as the nurse makes it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/object.h"
#include "hospital2_scene_fixture.h"
#include "level/hospital2_food_counter.h"
#include "level/hospital2_player.h"
#include "level/task_queue.h"
#include "level/tutorial_flags.h"

namespace game::testing {

// Stands for the nurse's route builder under its type name: it has the destination the stations
// read and counts the calls that start the nurse. Not in the component registry.
class FakeRouteBuilder : public engine::Component {
public:
    std::string destination_point_name;
    int click_on_item_calls = 0;

    const engine::ComponentType& type() const override {
        static const engine::ComponentType t = [] {
            engine::ComponentType built = engine::build_component_type<FakeRouteBuilder>("Hospital2_wayPointHolder");
            built.create = [] { return std::unique_ptr<engine::Component>(new FakeRouteBuilder()); };
            return built;
        }();
        return t;
    }
    static void declare(engine::TypeBuilder<FakeRouteBuilder>& t) {
        t.field("destination_point_name", &FakeRouteBuilder::destination_point_name)
            .method("click_on_item", &FakeRouteBuilder::click_on_item);
    }
    void click_on_item() { ++click_on_item_calls; }
};

class Hospital2StationsScene : public Hospital2SceneFixture {
protected:
    // Loads the scene with every counter bought and the given item levels ("Food3" -> 2).
    void load_with_levels(std::initializer_list<std::pair<int, int>> levels = {}) {
        for (int n = 1; n <= 5; ++n) world->prefs().set_int("Hospital2food" + std::to_string(n) + "_buy", 1);
        for (auto [counter, level] : levels) world->prefs().set_int(Hospital2_food_counter::upgrade_key(counter), level);
        load();
    }
    void set_first_level_tutorial() {
        world->prefs().set_int(TutorialFlags::IS_HOSPITAL_TUTORIAL, 1);
        world->prefs().set_int(TutorialFlags::IS_TUTO_LEVEL_1, 1);
    }

    // Puts a FakeRouteBuilder on a new "WaypointsHolder" in place of the scene's own.
    FakeRouteBuilder& install_route_builder() {
        if (engine::Object* scene_builder = world->find(TaskQueue::ROUTE_BUILDER_OBJECT))
            scene_builder->set_name("WaypointsHolder (scene)");
        engine::Object* holder = world->create_object(TaskQueue::ROUTE_BUILDER_OBJECT);
        return *static_cast<FakeRouteBuilder*>(holder->add_component(std::make_unique<FakeRouteBuilder>()));
    }

    Hospital2_player& player() { return *world->find("Player")->get_component<Hospital2_player>(); }
    TaskQueue queue() { return TaskQueue(player().Food_counter_filling_list, player().Food_counter_name_list); }
    // A missing station fails the test at once (a scene that did not load, say) rather than
    // taking the rest of the test binary down with it.
    engine::Object& station(const std::string& path) {
        engine::Object* o = world->find(path);
        if (!o) throw std::runtime_error("no active object " + path);
        return *o;
    }
    Hospital2_food_counter& counter(int n) {
        return *station("floor_Counters/Food" + std::to_string(n)).get_component<Hospital2_food_counter>();
    }
    // A tap on the station: what the engine does when the touch lands on its collider.
    void tap(const std::string& path) {
        for (const auto& c : station(path).components()) c->on_tap();
    }

    // The badge as the player sees it: its place, or "" while hidden.
    std::string badge(const std::string& path) {
        engine::Object& s = station(path);
        engine::Object* number = s.find_child("orderNumber");
        engine::Object* picture = s.find_child("order_img");
        if (!number || !picture || !number->active_self() || !picture->active_self()) return "";
        return number->get_component<engine::Label>()->text();
    }
    std::string badge_text(const std::string& path) {
        return station(path).find_child("orderNumber")->get_component<engine::Label>()->text();
    }

    // Servings shown on counter `n`'s current look: its active "item" children.
    int shown_servings(int n) {
        engine::Object* look = counter(n).current_look();
        if (!look || !look->active_self()) return -1;
        int shown = 0;
        for (const auto& child : look->children()) shown += child->name() == "item" && child->active_self();
        return shown;
    }
    // The nurse takes one serving: the first shown "item" hides and is renamed "item_change".
    void take_serving(int n) {
        Hospital2_food_counter& c = counter(n);
        engine::Object* serving = c.current_look()->find_child("item");
        ASSERT_NE(serving, nullptr);
        serving->set_active(false);
        serving->set_name("item_change");
        c.health -= 1;
    }
};

}  // namespace game::testing
