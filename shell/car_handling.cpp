/*
 * Sends one randomly chosen inactive car at start, then repeats the draw from an endless routine.
 */
#include "shell/car_handling.h"

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void carHandling::start() {
    send_free_car();
    start_routine("startCar");
}

engine::Routine carHandling::startCar() {
    for (;;) {
        // The wait comes first because start has already sent a car.
        co_await engine::wait(CAR_INTERVAL);
        send_free_car();
    }
}

void carHandling::send_free_car() {
    std::vector<engine::Object*> free_cars;
    // A list shorter than CAR_SLOTS ends the loop early; entries past it are ignored.
    for (int i = 0; i < CAR_SLOTS && i < static_cast<int>(cars.size()); ++i)
        if (auto* car = cars[i].get(); car && !car->active_self()) free_cars.push_back(car);
    if (free_cars.empty()) return;
    free_cars[world().looks_random().range(0, static_cast<int>(free_cars.size()))]->set_active(true);
}

WS_REGISTER_COMPONENT(carHandling)

}  // namespace game
