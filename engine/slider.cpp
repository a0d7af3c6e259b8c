/*
 * Turns a touch into a bar value: a tap stores the id of the touch that began, and update()
 * follows that id alone until it ends.
 */
#include "engine/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/collider.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

void Slider::follow(float sx, float sy) {
    auto* col = object().get_component<Collider>();
    if (!col) return;
    Vec3 p = world().input().screen_to_world(sx, sy);
    Vec3 s = object().world_scale();
    // A mirrored object has a negative x scale, which would otherwise make the width negative and
    // end the drag here.
    float width = std::fabs(col->size.x * s.x);
    if (width <= 0) return;
    float left = object().position().x + col->center.x * s.x - width * 0.5f;
    // With the left edge at 8 and a width of 4, a touch at 9 gives 0.25.
    set_value((p.x - left) / width);
}

void Slider::on_tap() {
    for (const Touch& t : world().input().touches())
        if (t.phase == TouchPhase::Began) {
            m_dragging = true;
            m_touch_id = t.id;
            follow(t.x, t.y);
            return;
        }
}

void Slider::update() {
    if (!m_dragging) return;
    for (const Touch& t : world().input().touches()) {
        if (t.id != m_touch_id) continue;
        if (t.phase == TouchPhase::Moved) follow(t.x, t.y);
        if (t.phase == TouchPhase::Ended) m_dragging = false;
    }
}

WS_REGISTER_COMPONENT(Slider)

}  // namespace engine
