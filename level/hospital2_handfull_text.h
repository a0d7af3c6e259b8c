// Hospital2_Handfull_text: marks the doctor's hands-full text objects; it has no fields and no
// behaviour of its own.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital2_Handfull_text : public engine::Component {
    WS_COMPONENT(Hospital2_Handfull_text)
public:
    static void declare(engine::TypeBuilder<Hospital2_Handfull_text>&) {}
};

}  // namespace game
