// Particles: a burst of small glints over an area, shown or hidden. Its object's activation
// shows and hides it like any object; play() and stop() switch the glints without hiding the
// object. Nothing in the game reads particles back, so they have no simulation.
#pragma once

#include <optional>

#include "engine/component.h"
#include "engine/sorting_layer.h"
#include "engine/types.h"

namespace engine {

class Particles final : public Component {
    WS_COMPONENT(Particles)
public:
    static void declare(TypeBuilder<Particles>& t);

    bool is_playing() const { return m_playing; }
    void play() { m_playing = true; }
    void stop() { m_playing = false; }

    Color color() const { return m_color; }
    Vec3 size() const { return m_size; }
    int count() const { return m_count; }

    std::optional<SortKey> sort_key() const override { return SortKey{m_layer.index(), m_order}; }

private:
    bool m_playing = true;
    Color m_color{1.0f, 0.9f, 0.3f, 1.0f};
    Vec3 m_size{1, 1, 0};
    int m_count = 12;
    SortingLayer m_layer;
    int m_order = 0;
};

}  // namespace engine
