/*
 * Declares the sprite's fields by name and holds the accessors that do more than pass a member
 * through.
 */
#include "engine/sprite.h"

#include <algorithm>

#include "engine/object.h"

namespace engine {

void Sprite::declare(TypeBuilder<Sprite>& t) {
    t.field("picture", &Sprite::m_picture)
        .field("color", &Sprite::m_color)
        .field("size", &Sprite::m_size)
        .field("sorting_layer", &Sprite::m_layer)
        .field("sorting_order", &Sprite::m_order)
        .field("fill_amount", &Sprite::m_fill)
        .field("fill_vertical", &Sprite::m_fill_vertical);
}

// Out-of-range input is pinned: 1.5 becomes 1 and -0.2 becomes 0.
void Sprite::set_fill_amount(float f) { m_fill = std::clamp(f, 0.0f, 1.0f); }

// A scale of exactly 0 counts as facing right.
int Sprite::facing() const { return object().world_scale().x < 0 ? -1 : 1; }

WS_REGISTER_COMPONENT(Sprite)

}  // namespace engine
