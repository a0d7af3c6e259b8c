// Box colliders turn a touch into a tap on their object. The frontmost enabled collider under
// a touch takes the tap, and nothing behind it does (full-screen blockers rely on this).
// BoxCollider (3D) and BoxCollider2D are one concept, each with its own enabled flag.
#pragma once

#include "engine/component.h"
#include "engine/types.h"

namespace engine {

class Collider : public Component {
public:
    Vec3 size{1, 1, 1};  // in the object's local units (scaled by its world scale)
    Vec3 center{};       // offset from the object's position, local units

    static void declare(TypeBuilder<Collider>& t) {
        t.field("size", &Collider::size).field("center", &Collider::center);
    }
    // True when the world point lies inside the box (x and y; depth is ignored).
    bool contains(Vec3 world_point) const;
    // The same, also telling the object's world position on a hit (its depth decides between
    // colliders of the same draw order). One walk up the object's parents answers both.
    bool contains(Vec3 world_point, Vec3& object_position) const;

private:
    bool inside(Vec3 world_point, Vec3 position, Vec3 world_scale) const;
};

class BoxCollider : public Collider {
    WS_COMPONENT(BoxCollider)
public:
    static void declare(TypeBuilder<BoxCollider>& t) { t.inherit<Collider>().track(); }
};

class BoxCollider2D : public Collider {
    WS_COMPONENT(BoxCollider2D)
public:
    static void declare(TypeBuilder<BoxCollider2D>& t) { t.inherit<Collider>().track(); }
};

}  // namespace engine
