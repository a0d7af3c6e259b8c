// Hospital2_Update_Color: holds the picture on its object at one colour, set again every frame
// (so that nothing else that tints it shows).
#pragma once

#include "engine/component.h"
#include "engine/types.h"

namespace game {

class Hospital2_Update_Color : public engine::Component {
    WS_COMPONENT(Hospital2_Update_Color)
public:
    engine::Color color;

    static void declare(engine::TypeBuilder<Hospital2_Update_Color>& t) {
        t.field("color", &Hospital2_Update_Color::color);
    }
    void update() override;
};

}  // namespace game
