/*
 * Forwards animation clip events as named messages to a mini-game panel. The handlers differ only
 * in the panel and operation they pass to relay, apart from BP_Baloon, which adds a random meter
 * reading.
 */
#include "staff/hospital2_animation_events.h"

#include <string>

#include "engine/object.h"
#include "engine/random.h"
#include "engine/world.h"

namespace game {

void Hospital2_Animation_Events::declare(engine::TypeBuilder<Hospital2_Animation_Events>& t) {
    using Self = Hospital2_Animation_Events;
    t.method("BP_Injection_Implode_Start", &Self::BP_Injection_Implode_Start)
        .method("BP_Injection_Implode_Finish", &Self::BP_Injection_Implode_Finish)
        .method("BP_Baloon", &Self::BP_Baloon)
        .method("ECHO_Bone1_Complete", &Self::ECHO_Bone1_Complete)
        .method("ECHO_Bone2_Complete", &Self::ECHO_Bone2_Complete)
        .method("ECHO_Bone3_Complete", &Self::ECHO_Bone3_Complete)
        .method("Skin_Object_Change", &Self::Skin_Object_Change)
        .method("Skin_Object_Placed", &Self::Skin_Object_Placed);
}

// Each event sends a fresh reading between 0 and 1, which the blood-pressure game moves its meter
// to.
void Hospital2_Animation_Events::BP_Baloon() {
    relay("mini_game16", "BP_Meter_Update", world().random().range(0.0f, 1.0f));
}

// If "mini_games" or the panel isn't found, the event is dropped silently.
void Hospital2_Animation_Events::relay(const char* panel, const char* operation, const engine::Arg& arg) {
    engine::Object* games = world().find(MINI_GAMES);
    if (engine::Object* game_panel = games ? games->find_child(panel) : nullptr) game_panel->send_message(operation, arg);
}

WS_REGISTER_COMPONENT(Hospital2_Animation_Events)

}  // namespace game
