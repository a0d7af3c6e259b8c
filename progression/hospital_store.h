// Hospital_store: the timer keeper of the first hospital's timed upgrades, on the persistent "Engine",
// where it ticks once a second while a countdown runs. For now it only holds its place on
// "Engine", so that the boot scene carries every keeper it names.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital_store : public engine::Component {
    WS_COMPONENT(Hospital_store)
public:
    static void declare(engine::TypeBuilder<Hospital_store>&) {}
};

}  // namespace game
