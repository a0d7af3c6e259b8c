// coinanim_event: the last event of a coin animation, which removes the coin.
#pragma once

#include "engine/component.h"

namespace game {

class coinanim_event : public engine::Component {
    WS_COMPONENT(coinanim_event)
public:
    static void declare(engine::TypeBuilder<coinanim_event>& t) {
        t.method("destroy_coin", &coinanim_event::destroy_coin);
    }
    void destroy_coin();
};

}  // namespace game
