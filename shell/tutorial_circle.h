// tutorial_circle: the tutorial pointer's ring, which fills from empty each time it shows.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"

namespace engine {
class Sprite;
}

namespace game {

class tutorial_circle : public engine::Component {
    WS_COMPONENT(tutorial_circle)
public:
    static void declare(engine::TypeBuilder<tutorial_circle>& t) {
        t.field("value", &tutorial_circle::value).routine("circle_fill", &tutorial_circle::circle_fill);
    }
    static constexpr float FILL_STEP = 0.05f;

    float value = 0;
    engine::Sprite* sprite_circle = nullptr;

    void awake() override;
    void on_enable() override;
    engine::Routine circle_fill();
};

}  // namespace game
