// The level around a mini-game panel, built in code for the mini-games' tests: a customer
// manager, a patient with its visit holder lying in the lab "room" + N, the touch blocker and
// "mini_games" under "UI Root", and the lab door that opens the panel. A game's fixture builds its
// panel under `games` (with its game component) in its prepare_world and then calls `connect`, so
// that each world (a test's, or a table row's from fresh_world()) has the whole lab.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object.h"
#include "engine/presentation.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "level/hospital2_customer.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_rooms.h"
#include "shell/sound_handler.h"
#include "staff/hospital2_minigame_handler.h"
#include "staff/mini_game_frame.h"
#include "support/world_fixture.h"
#include "visits/hospital2_way_holder.h"

namespace game::testing {

class MiniGameLab : public WorldFixture {
protected:
    static constexpr double FRAME = 1.0 / 60;

    // Each world has its own settings and looks, and the statics a panel reads as a new level has them.
    void prepare_world() override {
        WorldFixture::prepare_world();
        SoundHandler::isButtonClick = SoundHandler::is_minigame_complete = false;
        Hospital2_UIManager::is_game_over = false;
        world->set_prefs(engine::SettingsStore::in_memory());
        looks = std::make_unique<engine::Presentation>(*world);
    }
    void release_world() override {
        WorldFixture::release_world();
        looks.reset();
    }

    // The level without the panel; `test_request` is the patient's one request.
    void build_lab(const std::string& lab_name, const std::string& test_request) {
        customers = world->create_object("customer_manager")->add_component<Hospital2_customer_manager>();
        patient = world->create_object("cust3");
        patient->add_component<Hospital2_customer>()->food_req_list = {test_request};
        holder = patient->add_component<Hospital2_wayHolder>();
        holder->cust_manage_obj = engine::CompRef<Hospital2_customer_manager>(customers);
        lab = world->create_object(lab_name)->add_component<Hospital2_rooms>();

        engine::Object* ui = world->create_object("UI Root");
        blocker = world->create_object("sprite_no_touch_top", ui);
        blocker->set_active(false);
        games = world->create_object("mini_games", ui);
    }

    // The door to `panel`, whose game tests the lab's patient; one frame on.
    void connect(engine::Object* panel, MiniGameFrame& game) {
        door = world->create_object("ICU_Enter")->add_component<Hospital2_minigame_handler>();
        door->mini_game_panel = engine::ObjectRef(panel);
        door->room = game.room = engine::CompRef<Hospital2_rooms>(lab);
        door->sprite_no_touch_top = engine::ObjectRef(blocker);
        step();
        lab->room_customer = engine::ObjectRef(patient);
        holder->mini_game_bonus = -1;  // tells "written" from "left alone"
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->step(FRAME);
    }
    void run(double seconds) { step(static_cast<int>(seconds / FRAME + 0.5)); }
    void open() {
        door->on_tap();
        step();
    }

    std::unique_ptr<engine::Presentation> looks;
    Hospital2_customer_manager* customers = nullptr;
    engine::Object* patient = nullptr;
    Hospital2_wayHolder* holder = nullptr;
    Hospital2_rooms* lab = nullptr;
    engine::Object* blocker = nullptr;
    engine::Object* games = nullptr;
    Hospital2_minigame_handler* door = nullptr;
};

}  // namespace game::testing
