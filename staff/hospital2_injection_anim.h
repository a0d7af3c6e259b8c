// Hospital2_Injection_Anim: the syringe of the blood-pressure test, a direct child of the
// game's panel. Its injecting clip starts the draining of its contents, and the empty syringe
// tells the game on its parent.
#pragma once

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class Hospital2_Injection_Anim : public engine::Component {
    WS_COMPONENT(Hospital2_Injection_Anim)
public:
    static constexpr engine::Seconds EMPTY_TIME = 1;

    engine::ObjectRef injection;  // its sprite's fill amount is what is left to inject

    static void declare(engine::TypeBuilder<Hospital2_Injection_Anim>& t);

    void Injection_start();
    engine::Routine start_inject();
};

}  // namespace game
