// carHandling: sends the level map's cars out one at a time: a free car at start and another
// every 15 seconds. A car is free while it is inactive; its drive turns it off at the end.
// The draw takes the world's looks source, so the cars leave the game's own draws alone.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/routine.h"

namespace game {

class carHandling : public engine::Component {
    WS_COMPONENT(carHandling)
public:
    static void declare(engine::TypeBuilder<carHandling>& t) {
        t.field("cars", &carHandling::cars).routine("startCar", &carHandling::startCar);
    }
    static constexpr int CAR_SLOTS = 5;
    static constexpr double CAR_INTERVAL = 15.0;

    std::vector<engine::ObjectRef> cars;

    void start() override;
    engine::Routine startCar();
    // Activates one free car among the first slots; with none free no car starts this time.
    void send_free_car();
};

}  // namespace game
