/*
 * Opens a lab's mini-game panel on a tap, unless the level is over or the panel holds no game.
 * Once the checks pass, it ends the running tutorial step, blocks touches, activates the panel,
 * and only then flags the customer manager and the tested patient.
 */
#include "staff/hospital2_minigame_handler.h"

#include <string>

#include "engine/object.h"
#include "engine/world.h"
#include "hud/hospital2_ui_manager.h"
#include "level/hospital2_customer_manager.h"
#include "level/hospital2_rooms.h"
#include "level/tutorial_flags.h"
#include "shell/sound_handler.h"
#include "staff/mini_game_frame.h"
#include "visits/hospital2_way_holder.h"

namespace game {

void Hospital2_minigame_handler::on_tap() {
    if (Hospital2_UIManager::is_game_over) return;
    // A panel with no game on it could never hand the test back, so it is not opened.
    engine::Object* panel = mini_game_panel.get();
    if (!panel || !panel->get_component<MiniGameFrame>()) return;
    engine::World& w = world();
    if (TutorialFlags::first_level_tutorial(w.prefs())) {
        // Time is set running before the panel is activated, because a game's start may stop it
        // again, as the skin game's does. In the other order this line could undo that stop.
        w.time().time_scale = 1;
        if (engine::Object* step = w.find_any(std::string("tutorial/") + TUTORIAL_STEP)) step->set_active(false);
    }
    SoundHandler::isButtonClick = true;
    if (engine::Object* blocker = sprite_no_touch_top.get()) blocker->set_active(true);
    panel->set_active(true);
    if (engine::Object* manager = w.find("customer_manager"))
        if (auto* customers = manager->get_component<Hospital2_customer_manager>()) customers->is_minigame = true;
    const Hospital2_rooms* lab = room.get();
    engine::Object* patient = lab ? lab->room_customer.get() : nullptr;
    if (auto* holder = patient ? patient->get_component<Hospital2_wayHolder>() : nullptr) holder->stop_bar_bool = true;
}

WS_REGISTER_COMPONENT(Hospital2_minigame_handler)

}  // namespace game
