// DrawList: what one frame shows, back to front: every shown sprite, label, text mesh and
// particle burst (object active in the hierarchy, look enabled), in sorting order (layer,
// order in layer, then far z before near z, then hierarchy order), with where it is in world
// units after the animation effects of it and its parents, its size, fill, colour and text.
// Both renderers draw from it; tests read it.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/label.h"
#include "engine/object_ref.h"
#include "engine/types.h"

namespace engine {

class World;

enum class DrawKind { Sprite, Text, Particles };

struct DrawItem {
    DrawKind kind = DrawKind::Sprite;
    ObjectRef object;
    std::string name;             // the picture (sprites) or the text (labels)
    Vec3 center{};                // world units; for left- or right-aligned text, that edge
    float width = 0, height = 0;  // world units; for text, the widest line (0: any) and the line height
    bool flip_x = false;          // mirrored by a negative x scale (text never is)
    float fill = 1;               // 0..1 of the width (or height) drawn
    bool fill_vertical = false;
    Color color{};  // the shape's colour (a sprite without a picture file) or the text's, alpha applied
    Color tint{};   // how a picture from a file is tinted, alpha applied
    TextAlign align = TextAlign::Center;
    int count = 0;  // particles
    SortKey key;
    float z = 0;
};

class DrawList {
public:
    // Replaces the items with what the world shows now.
    void rebuild(const World& world);
    const std::vector<DrawItem>& items() const { return m_items; }
    // Real time of the frame (particles glint with it).
    Seconds time() const { return m_time; }

    // The colour of a shape drawn for a picture without a colour of its own: made from the name,
    // so the same picture always looks the same.
    static Color placeholder_color(const std::string& picture);

private:
    struct Parent;
    void visit(const Object& o, const Parent& parent);

    std::vector<DrawItem> m_items;
    Seconds m_time = 0;
};

}  // namespace engine
