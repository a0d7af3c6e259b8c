// Hospital_Brain_chair: the neurology chair of the first hospital's room 18, on
// "rooms/room18/Brain_chair". Its animator stays off until the room's doctor reaches the bed
// and lowers it; when he goes back to his chair it rises again.
#pragma once

#include "engine/component.h"

namespace game {

class Hospital_Brain_chair : public engine::Component {
    WS_COMPONENT(Hospital_Brain_chair)
public:
    static constexpr const char* DOWN_STATE = "brainchair_down";
    static constexpr const char* UP_STATE = "brainchair_up";

    static void declare(engine::TypeBuilder<Hospital_Brain_chair>& t);

    // Switches its animator off.
    void start() override;
    // Switches the animator on and lowers the chair.
    void Brain_chair_Activate();
    // Raises the chair.
    void Brain_chair_DeActivate();
};

}  // namespace game
