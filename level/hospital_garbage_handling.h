// Hospital_garbage_handling: the garbage pointer of the first hospital. Each time the garbage
// object is shown, its child "arrow" (when there is one) hides and comes back after
// ARROW_DELAY seconds of game time; hiding the object ends the wait, so showing it again
// starts the delay over.
#pragma once

#include "engine/component.h"
#include "engine/routine.h"
#include "engine/types.h"

namespace game {

class Hospital_garbage_handling : public engine::Component {
    WS_COMPONENT(Hospital_garbage_handling)
public:
    static constexpr engine::Seconds ARROW_DELAY = 5.0;
    static constexpr const char* ARROW = "arrow";

    static void declare(engine::TypeBuilder<Hospital_garbage_handling>& t);

    void on_enable() override;
    // Waits ARROW_DELAY, shows the arrow and stops itself by name.
    engine::Routine active_arrow();

private:
    void show_arrow(bool shown);
};

}  // namespace game
