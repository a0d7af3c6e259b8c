// SceneSwitchStandIn: sits in the transition scene and opens the requested scene itself when
// no loading bar is there to do it, as when a level was started on its own without the boot
// scene (a check in the window, a test run). With the bar there it does nothing: the bar
// runs the switch over the transition scene as always.
#pragma once

#include "engine/component.h"

namespace game {

class SceneSwitchStandIn : public engine::Component {
    WS_COMPONENT(SceneSwitchStandIn)
public:
    static void declare(engine::TypeBuilder<SceneSwitchStandIn>&) {}
    void start() override;
};

}  // namespace game
