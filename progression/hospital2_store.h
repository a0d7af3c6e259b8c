// Hospital2_store: the timer keeper of the second hospital's timed upgrades, on the persistent "Engine",
// where it ticks once a second while a countdown runs. For now it only holds its place on
// "Engine", so that the boot scene carries every keeper it names.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital2_store : public engine::Component {
    WS_COMPONENT(Hospital2_store)
public:
    static void declare(engine::TypeBuilder<Hospital2_store>&) {}
};

}  // namespace game
