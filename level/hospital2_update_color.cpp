/*
 * Writes the `color` field to the object's sprite on each update; without a sprite it does
 * nothing.
 */
#include "level/hospital2_update_color.h"

#include "engine/object.h"
#include "engine/sprite.h"

namespace game {

void Hospital2_Update_Color::update() {
    if (auto* sprite = object().get_component<engine::Sprite>()) sprite->set_color(color);
}

WS_REGISTER_COMPONENT(Hospital2_Update_Color)

}  // namespace game
