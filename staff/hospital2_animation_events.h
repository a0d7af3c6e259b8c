// Hospital2_Animation_Events: sits on animated parts of the mini-game panels and passes their
// clips' events on to the game of the panel they belong to, found under "mini_games".
#pragma once

#include "engine/component.h"

namespace game {

class Hospital2_Animation_Events : public engine::Component {
    WS_COMPONENT(Hospital2_Animation_Events)
public:
    static constexpr const char* MINI_GAMES = "mini_games";

    static void declare(engine::TypeBuilder<Hospital2_Animation_Events>& t);

    void BP_Injection_Implode_Start() { relay("mini_game16", "Injection_Implode_particle_start"); }
    void BP_Injection_Implode_Finish() { relay("mini_game16", "Injection_Implode_particle_finish"); }
    void BP_Baloon();
    void ECHO_Bone1_Complete() { relay("mini_game17", "Bone1_Complete"); }
    void ECHO_Bone2_Complete() { relay("mini_game17", "Bone2_Complete"); }
    void ECHO_Bone3_Complete() { relay("mini_game17", "Bone3_Complete"); }
    void Skin_Object_Change() { relay("mini_game11", "Object_Change"); }
    void Skin_Object_Placed() { relay("mini_game11", "object_placed"); }

private:
    void relay(const char* panel, const char* operation, const engine::Arg& arg = {});
};

}  // namespace game
