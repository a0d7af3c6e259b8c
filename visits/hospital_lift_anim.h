// Hospital_lift_anim: one lift door panel (each lift door has two). `open_door` draws the panel
// away in steps of 0.1 every 0.02 s, holds it open 0.1 s and draws it back in the same steps;
// the panel's sprite fill is its drawn part (1 closed, 0 open). Patients and the nurse open the
// doors of the floor they leave and of the floor they reach. Calls that overlap share the one
// fill value (the door just opens faster) and the panel always ends closed, at exactly 1.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/types.h"

namespace engine {
class Sprite;
}

namespace game {

class Hospital_lift_anim : public engine::Component {
    WS_COMPONENT(Hospital_lift_anim)
public:
    static constexpr float CLOSED = 1.0f;
    static constexpr float OPEN = 0.0f;
    static constexpr float STEP = 0.1f;
    static constexpr engine::Seconds STEP_TIME = 0.02;
    static constexpr engine::Seconds HOLD_TIME = 0.1;

    float fill_value = CLOSED;

    static void declare(engine::TypeBuilder<Hospital_lift_anim>& t);

    void start() override;
    // Opens the door from closed, beside any run still under way.
    void open_door();
    engine::Routine door_open();
    engine::Routine close_door();
    engine::Routine door_close();

private:
    void write_fill(float v);
    engine::Sprite* m_sprite = nullptr;  // the panel's own sprite, once found
    int m_runs = 0;                      // the door's routines alive now
};

}  // namespace game
