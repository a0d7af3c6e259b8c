// Hospital2_Particle_Deactivate: a one-shot effect that hides its own object `Duration` seconds
// of game time after each time it is shown.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital2_Particle_Deactivate : public engine::Component {
    WS_COMPONENT(Hospital2_Particle_Deactivate)
public:
    float Duration = 0;

    static void declare(engine::TypeBuilder<Hospital2_Particle_Deactivate>& t) {
        t.field("Duration", &Hospital2_Particle_Deactivate::Duration)
            .method("Deactivate", &Hospital2_Particle_Deactivate::Deactivate);
    }
    void on_enable() override;
    // Hides the object.
    void Deactivate();
};

}  // namespace game
