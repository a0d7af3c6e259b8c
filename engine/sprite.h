// Sprite: a picture drawn at its object, named by `picture` (assets/sprites/NAME.svg in the
// window, drawn at the sprite's size; a rectangle of its size in its colour when there is no
// such file). Its enabled flag is the renderer's: a disabled sprite is not drawn and its
// object keeps working. Facing is the sign of the object's x scale; the fill amount (0..1)
// draws the left part (or the bottom part, when filling vertically).
#pragma once

#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/optional_field.h"
#include "engine/sorting_layer.h"
#include "engine/types.h"

namespace engine {

class Sprite final : public Component {
    WS_COMPONENT(Sprite)
public:
    static void declare(TypeBuilder<Sprite>& t);

    const std::string& picture() const { return m_picture; }
    void set_picture(std::string name) { m_picture = std::move(name); }
    // Empty picture: nothing to draw (the "no sprite" test).
    bool has_picture() const { return !m_picture.empty(); }

    // The colour the scene or code gave, white when none was given.
    Color color() const { return m_color.value_or(Color{}); }
    bool has_color() const { return m_color.has_value(); }
    void set_color(Color c) { m_color = c; }

    // Size in world units before the object's scale.
    Vec3 size() const { return m_size; }
    void set_size(Vec3 s) { m_size = s; }

    const std::string& sorting_layer() const { return m_layer.name(); }
    void set_sorting_layer(const std::string& name) { m_layer = SortingLayer(name); }
    int sorting_order() const { return m_order; }
    void set_sorting_order(int order) { m_order = order; }

    float fill_amount() const { return m_fill; }
    // Clamped to 0..1.
    void set_fill_amount(float f);
    bool fill_vertical() const { return m_fill_vertical; }
    void set_fill_vertical(bool v) { m_fill_vertical = v; }

    // +1 facing right, -1 mirrored (negative x scale, counting the parents').
    int facing() const;

    std::optional<SortKey> sort_key() const override { return SortKey{m_layer.index(), m_order}; }

private:
    std::string m_picture;
    std::optional<Color> m_color;
    Vec3 m_size{1, 1, 0};
    SortingLayer m_layer;
    int m_order = 0;
    float m_fill = 1;
    bool m_fill_vertical = false;
};

}  // namespace engine
