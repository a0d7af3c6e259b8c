// Hospital2_minigame_handler: the tap target of a lab (the door of its intensive-care bed). A
// tap opens the lab's mini-game panel over the level: the touch blocker comes up, the panel's
// activation resets the game and starts its time bar, the stations that honour the customer
// manager's mini-game flag stop taking taps, and the tested patient's patience bar ends. A lab
// whose panel carries no game yet keeps its door shut.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"

namespace game {

class Hospital2_rooms;

class Hospital2_minigame_handler : public engine::Component {
    WS_COMPONENT(Hospital2_minigame_handler)
public:
    static constexpr const char* TUTORIAL_STEP = "tut_16";

    // Set by the scene.
    engine::ObjectRef mini_game_panel;
    engine::CompRef<Hospital2_rooms> room;
    engine::ObjectRef sprite_no_touch_top;

    static void declare(engine::TypeBuilder<Hospital2_minigame_handler>& t) {
        t.field("mini_game_panel", &Hospital2_minigame_handler::mini_game_panel)
            .field("room", &Hospital2_minigame_handler::room)
            .field("sprite_no_touch_top", &Hospital2_minigame_handler::sprite_no_touch_top);
    }

    void on_tap() override;
};

}  // namespace game
