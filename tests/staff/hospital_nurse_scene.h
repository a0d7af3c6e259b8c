// The first hospital's level scene for the nurse's tests, loaded from scenes/lunvek_gameplay.json
// with her route builder, route points, lift doors, walker and play-state record as the
// generator writes them. The record is held disabled from the start, so that the level's opening
// (service data, patients spawning) stays out of the tests while its fields and operations serve
// the nurse; her cart holds 3.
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
#include "level/hospital_player.h"
#include "staff/hospital_way_point_holder.h"
#include "staff/hospital_way_point_mover.h"
#include "support/json_scene.h"
#include "support/scene_fixture.h"
#include "support/test_component.h"

namespace game::testing {

class HospitalNurseScene : public SceneFixture {
protected:
    Hospital_wayPointHolder* holder = nullptr;
    Hospital_wayPointMover* walker = nullptr;
    Hospital_player* ps = nullptr;

    void prepare_world() override {
        SceneFixture::prepare_world();
        reset_nurse();
        world->set_prefs(engine::SettingsStore::in_memory());
        world->random().seed(7);
        std::ifstream in(hospital2_source_root() / "scenes" / "lunvek_gameplay.json");
        engine::Json scene = engine::Json::parse(in);
        load_json_scene(*world, scene, "fhnurse");
        engine::Object* player = world->find("Player");
        ps = player->get_component<Hospital_player>();
        ASSERT_NE(ps, nullptr);
        ps->set_enabled(false);
        ps->Player_cart_max_health = 3;
        holder = world->find("WaypointsHolder")->get_component<Hospital_wayPointHolder>();
        walker = player->get_component<Hospital_wayPointMover>();
        ASSERT_NE(holder, nullptr);
        ASSERT_NE(walker, nullptr);
        step();
        ASSERT_FALSE(ps->RCM) << "the record's start is held back";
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
