#include "shell/tutorial_circle.h"

#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

void tutorial_circle::awake() { sprite_circle = object().get_component<engine::Sprite>(); }

void tutorial_circle::on_enable() {
    value = 0;
    if (sprite_circle) sprite_circle->set_fill_amount(0);
    start_routine("circle_fill");
}

engine::Routine tutorial_circle::circle_fill() {
    // Counted in steps so that float rounding cannot add a 21st frame.
    for (int step = 1; value < 1; ++step) {
        value = step * FILL_STEP >= 1 - FILL_STEP / 2 ? 1.0f : step * FILL_STEP;
        if (sprite_circle) sprite_circle->set_fill_amount(value);
        co_await engine::next_frame();
    }
}

WS_REGISTER_COMPONENT(tutorial_circle)

}  // namespace game
