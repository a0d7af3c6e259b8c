/*
 * Converts linearly between screen pixels and world units, stretching the fixed view over the
 * whole screen.
 */
#include "engine/input.h"

namespace engine {

Vec3 Input::screen_to_world(float x, float y) const {
    return {(x / m_screen_w - 0.5f) * VIEW_WIDTH, (y / m_screen_h - 0.5f) * VIEW_HEIGHT, 0.0f};
}

void Input::world_to_screen(Vec3 p, float& x, float& y) const {
    x = (p.x / VIEW_WIDTH + 0.5f) * m_screen_w;
    y = (p.y / VIEW_HEIGHT + 0.5f) * m_screen_h;
}

}  // namespace engine
