// Hospital_ReceptionAnimation: the first hospital's receptionist. The scene binds
// `Reception_Animation_Switch` by name to put her back to her idle state.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital_ReceptionAnimation : public engine::Component {
    WS_COMPONENT(Hospital_ReceptionAnimation)
public:
    static constexpr const char* IDLE_STATE = "receptionist_idle";

    static void declare(engine::TypeBuilder<Hospital_ReceptionAnimation>& t) {
        t.method("Reception_Animation_Switch", &Hospital_ReceptionAnimation::Reception_Animation_Switch);
    }

    // Plays IDLE_STATE on its own animator.
    void Reception_Animation_Switch();
};

}  // namespace game
