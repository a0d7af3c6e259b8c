/*
 * Exposes the particle settings as named fields, and play and stop as operations callable by name,
 * then registers the component.
 */
#include "engine/particles.h"

namespace engine {

void Particles::declare(TypeBuilder<Particles>& t) {
    t.field("playing", &Particles::m_playing)
        .field("color", &Particles::m_color)
        .field("size", &Particles::m_size)
        .field("count", &Particles::m_count)
        .field("sorting_layer", &Particles::m_layer)
        .field("sorting_order", &Particles::m_order)
        .method("play", &Particles::play)
        .method("stop", &Particles::stop);
}

WS_REGISTER_COMPONENT(Particles)

}  // namespace engine
