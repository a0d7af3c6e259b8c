/*
 * Moves the car's parent between the scrolling map and the level screen on clip events, through
 * references looked up once in start.
 */
#include "shell/car.h"

#include "engine/object.h"
#include "engine/world.h"

namespace game {

void car::start() {
    parent = engine::ObjectRef(object().parent());
    level_screen = engine::ObjectRef(world().find_any(LEVEL_SCREEN_PATH));
    Extra_itmes = engine::ObjectRef(world().find_any(EXTRA_ITEMS_PATH));
}

void car::Car_Enter() {
    if (!parent || !Extra_itmes) return;
    parent->set_parent(Extra_itmes.get());
    parent->set_local_position({0, 0, 0});
}

void car::Car_Exit() {
    if (parent && level_screen) parent->set_parent(level_screen.get());
}

// Being inactive is what makes the car free for carHandling to send again.
void car::StartCar() { object().set_active(false); }

WS_REGISTER_COMPONENT(car)

}  // namespace game
