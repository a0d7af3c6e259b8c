#include "engine/collider.h"

#include <cmath>

#include "engine/object.h"

namespace engine {

bool Collider::contains(Vec3 p) const {
    Vec3 s = object().world_scale();
    Vec3 c = object().position() + center.scaled(s);
    float hw = std::fabs(size.x * s.x) * 0.5f;
    float hh = std::fabs(size.y * s.y) * 0.5f;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

WS_REGISTER_COMPONENT(BoxCollider)
WS_REGISTER_COMPONENT(BoxCollider2D)

}  // namespace engine
