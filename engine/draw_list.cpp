/*
 * Flattens the object tree into a sorted list of draw items. rebuild starts visit at each root
 * with a neutral Parent; visit folds an object's own effects into its position, scale and alpha,
 * adds an item for each component that shows something, and hands the totals to the children.
 * Sorting waits until the walk is over, because ties are settled by the order in which the walk
 * added the items.
 */
#include "engine/draw_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation.h"
#include "engine/animator.h"
#include "engine/object.h"
#include "engine/panel.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr float NOTICE_Y = 4.4f;  // world units: just under the top of the view
constexpr float NOTICE_HEIGHT = 0.35f;
}  // namespace

// The totals an object hands down to its children. The defaults are neutral, so a root visited
// with Parent{} keeps its own local values.
struct DrawList::Parent {
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    float alpha = 1;
};

namespace {
Color with_alpha(Color c, float a) {
    c.a *= a;
    return c;
}
}  // namespace

Color DrawList::placeholder_color(const std::string& picture) {
    // FNV-1a, then a hue on a muted wheel: distinct, never glaring, readable under black text.
    uint32_t h = 2166136261u;
    // Bytes are read as unsigned, so a name outside ASCII hashes the same whether plain char is
    // signed or not.
    for (unsigned char ch : picture) h = (h ^ ch) * 16777619u;
    float hue = static_cast<float>(h % 360u) / 60.0f;
    // Higher bits of the same hash vary saturation within 0.45 to 0.64 and brightness within 0.80
    // to 0.94.
    float s = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.0f, v = 0.80f + static_cast<float>((h >> 17) % 15u) / 100.0f;
    // HSV to RGB: c goes to the strongest channel, x to the second, and m lifts all three. Hue
    // 1.5, s 0.5 and v 0.8 give c 0.4, x 0.2 and m 0.4, so case 1 returns (0.6, 0.8, 0.4).
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    return {r + m, g + m, b + m, 1};
}

void DrawList::visit(const Object& o, const Parent& parent) {
    // Returning here skips the children too, so one inactive object hides its whole subtree.
    if (!o.active_self()) return;
    // The object's own effects: animator states, clips and panel alpha.
    Visual v;
    float alpha = 1;
    for (const auto& c : o.components()) {
        const Component* comp = c.get();
        Visual e;
        if (auto* an = component_cast<Animator>(comp); an && an->is_active_and_enabled()) e = an->visual();
        else if (auto* cl = component_cast<Animation>(comp); cl && cl->is_active_and_enabled()) e = cl->visual();
        else if (auto* p = component_cast<Panel>(comp); p && p->is_active_and_enabled()) alpha *= p->alpha();
        else continue;
        v.offset = v.offset + e.offset;
        v.scale = v.scale.scaled(e.scale);
        v.alpha *= e.alpha;
    }
    Parent here;
    // The offset counts in the parent's units, like the local position: a parent at x 2 with scale
    // 3, local x 1 and offset 0.5 give 2 + 1.5 * 3 = 6.5. The object's own scale does not move it,
    // but it does reach the children through here.scale.
    here.position = parent.position + (o.local_position() + v.offset).scaled(parent.scale);
    here.scale = parent.scale.scaled(o.local_scale()).scaled(v.scale);
    here.alpha = parent.alpha * alpha * v.alpha;

    for (const auto& c : o.components()) {
        const Component* comp = c.get();
        // The walk has already turned back at inactive objects, so the component's own switch is
        // enough here.
        if (!comp->enabled()) continue;
        DrawItem item;
        if (auto* s = component_cast<Sprite>(comp)) {
            if (!s->has_picture()) continue;
            item.kind = DrawKind::Sprite;
            item.name = s->picture();
            item.width = std::fabs(s->size().x * here.scale.x);
            item.height = std::fabs(s->size().y * here.scale.y);
            item.fill = std::clamp(s->fill_amount(), 0.0f, 1.0f);
            item.fill_vertical = s->fill_vertical();
            item.color = with_alpha(s->has_color() ? s->color() : placeholder_color(s->picture()), here.alpha);
            item.tint = with_alpha(s->color(), here.alpha);
            item.flip_x = here.scale.x < 0;
        } else if (auto* l = dynamic_cast<const Label*>(comp)) {
            if (l->text().empty()) continue;
            item.kind = DrawKind::Text;
            item.name = l->text();
            item.height = std::fabs(l->font_size() * here.scale.y);
            item.width = std::fabs(l->max_width() * here.scale.x);
            item.color = with_alpha(l->color(), here.alpha);
            item.tint = item.color;
            item.align = l->align();
        } else if (auto* p = component_cast<Particles>(comp)) {
            if (!p->is_playing()) continue;
            item.kind = DrawKind::Particles;
            item.width = std::fabs(p->size().x * here.scale.x);
            item.height = std::fabs(p->size().y * here.scale.y);
            item.color = with_alpha(p->color(), here.alpha);
            item.tint = item.color;
            item.count = p->count();
        } else {
            continue;
        }
        item.object = ObjectRef(const_cast<Object*>(&o));
        item.center = here.position;
        // The kinds handled above must supply a sort key, as it is dereferenced here.
        item.key = *comp->sort_key();
        item.z = here.position.z;
        m_items.push_back(std::move(item));
    }
    for (const auto& ch : o.children()) visit(*ch, here);
}

void DrawList::rebuild(const World& world) {
    m_items.clear();
    m_time = world.time().real_time;
    for (const auto& r : world.roots()) visit(*r, Parent{});
    // The sort must be stable: items equal in key and z keep the walk's order, parent before
    // child.
    std::stable_sort(m_items.begin(), m_items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.z > b.z;
    });
    if (!world.notice().empty()) {
        // The engine's own notice, in front of everything near the top of the view.
        DrawItem notice;
        notice.kind = DrawKind::Text;
        notice.name = world.notice();
        notice.center = {0, NOTICE_Y, 0};
        notice.height = NOTICE_HEIGHT;
        notice.color = notice.tint = Color{1, 1, 0.6f, 1};
        // Added after the sort, so it is last in any case; the highest key keeps the list
        // consistent with its own order.
        notice.key = SortKey{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
        m_items.push_back(std::move(notice));
    }
}

}  // namespace engine
