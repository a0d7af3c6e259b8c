// Hospital_Achive_handler: the achievements handler on the persistent "Engine", which counts
// the achievements ready to claim. For now it only holds its place on "Engine", so that the
// boot scene carries it.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital_Achive_handler : public engine::Component {
    WS_COMPONENT(Hospital_Achive_handler)
public:
    static void declare(engine::TypeBuilder<Hospital_Achive_handler>&) {}
};

}  // namespace game
