#include "engine/collider.h"

#include <cmath>

#include "engine/object.h"

namespace engine {

namespace {

// An object's world position and scale.
struct Placement {
    Vec3 position;
    Vec3 scale;
};

// Objects nested deeper than this are placed by Object::position() and world_scale() themselves.
constexpr size_t MAX_CHAIN = 32;

// The world scale of chain[from]: its own scale times each ancestor's, nearest first, as
// Object::world_scale() multiplies them.
Vec3 scale_from(const Object* const* chain, size_t from, size_t n) {
    Vec3 s = chain[from]->local_scale();
    for (size_t i = from + 1; i < n; ++i) s = s.scaled(chain[i]->local_scale());
    return s;
}

// The object's placement from one walk up its parents, with the same sums and products in the
// same order as Object::position() and world_scale(), so a touch on an edge gets the same answer
// either way.
Placement place(const Object& o) {
    const Object* chain[MAX_CHAIN];
    size_t n = 0;
    for (const Object* a = &o; a; a = a->parent()) {
        if (n == MAX_CHAIN) return {o.position(), o.world_scale()};
        chain[n++] = a;
    }
    // From the root down: each object's position is its parent's plus its own scaled by the
    // parent's world scale. `scale` is the world scale of the object last reached; one of scale 1
    // has its parent's exactly (its first product is then the parent's own scale, the rest the
    // same products), as most objects have.
    Vec3 position = chain[n - 1]->local_position();
    Vec3 scale = chain[n - 1]->local_scale();
    for (size_t k = n - 1; k-- > 0;) {
        position = position + chain[k]->local_position().scaled(scale);
        if (chain[k]->local_scale() != Vec3{1, 1, 1}) scale = scale_from(chain, k, n);
    }
    return {position, scale};
}

}  // namespace

bool Collider::inside(Vec3 p, Vec3 position, Vec3 s) const {
    Vec3 c = position + center.scaled(s);
    float hw = std::fabs(size.x * s.x) * 0.5f;
    float hh = std::fabs(size.y * s.y) * 0.5f;
    return p.x >= c.x - hw && p.x <= c.x + hw && p.y >= c.y - hh && p.y <= c.y + hh;
}

bool Collider::contains(Vec3 p) const {
    Vec3 unused;
    return contains(p, unused);
}

bool Collider::contains(Vec3 p, Vec3& object_position) const {
    Placement at = place(object());
    if (!inside(p, at.position, at.scale)) return false;
    object_position = at.position;
    return true;
}

WS_REGISTER_COMPONENT(BoxCollider)
WS_REGISTER_COMPONENT(BoxCollider2D)

}  // namespace engine
