// The world's lookups: kept lists of tracked components, finds by path, name and tag, the scene
// order of two objects, and a tap's hit test against the colliders of shown objects.
#include "engine/world.h"

#include <algorithm>
#include <string_view>

#include "engine/collider.h"

namespace engine {

const std::vector<Component*>& World::tracked(const ComponentType& type) const {
    static const std::vector<Component*> none;
    auto it = m_tracked.find(&type);
    if (it == m_tracked.end()) return none;
    TrackedList& list = it->second;
    if (list.gaps > 0) {
        std::erase(list.components, nullptr);
        list.gaps = 0;
        for (size_t i = 0; i < list.components.size(); ++i) m_tracked_slots[list.components[i]] = i;
    }
    return list.components;
}

Object* World::find(const std::string& path) const {
    auto it = m_found.find(path);
    if (it != m_found.end() && it->second.version == m_structure_version) return it->second.object;
    Object* found = search(path);
    if (it != m_found.end()) it->second = {found, m_structure_version};
    else m_found.emplace(path, Found{found, m_structure_version});
    return found;
}

Object* World::search(const std::string& path) const {
    const std::string_view whole(path);
    const size_t slash = whole.find('/');
    const std::string_view first = whole.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : whole.substr(slash + 1);
    // The rest of the path from an object named like its first part, through active children.
    auto follow = [&rest](Object* cur) -> Object* {
        size_t start = 0;
        while (!rest.empty()) {
            const size_t s = rest.find('/', start);
            const std::string_view part = rest.substr(start, s == std::string_view::npos ? std::string_view::npos : s - start);
            Object* next = nullptr;
            for (auto& ch : cur->m_children)
                if (ch->m_active && ch->m_name == part) { next = ch.get(); break; }
            if (!next) return nullptr;
            cur = next;
            if (s == std::string_view::npos) break;
            start = s + 1;
        }
        return cur;
    };
    // The few objects of that name, when they are few and the roots not many: the one first in
    // scene order among those shown, in the scene, whose path goes on.
    constexpr size_t FEW = 16;
    auto named = m_by_name.find(first);
    if (named == m_by_name.end()) return nullptr;
    if (named->second.size() <= FEW && m_roots.size() <= 4 * FEW) {
        Object* first_top = nullptr;
        Object* found = nullptr;
        for (Object* o : named->second) {
            if (!o->active_in_hierarchy() || !in_scene(*o)) continue;
            if (first_top && !comes_later_in_scene(*first_top, *o)) continue;
            if (Object* f = follow(o)) {
                first_top = o;
                found = f;
            }
        }
        return found;
    }
    Object* found = nullptr;
    visit_active([&](Object& o) {
        if (o.m_name == first) found = follow(&o);
        return found == nullptr;
    });
    return found;
}

Object* World::find_any(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : m_roots) {
        if (r->m_name != first) continue;
        if (slash == std::string::npos) return r.get();
        if (Object* f = r->find_child(path.substr(slash + 1))) return f;
    }
    return nullptr;
}

const std::vector<Object*>& World::tagged(const std::string& tag) const {
    TagList& list = m_tag_lists[tag];
    if (list.version != m_structure_version) {
        list.objects.clear();
        // The few objects of that tag, shown and in the scene, sorted into scene order; a tag
        // that many objects share, or none ("", not listed), is found by a walk instead.
        constexpr size_t FEW = 64;
        auto of_tag = m_by_tag.find(tag);
        if (!tag.empty() && of_tag != m_by_tag.end() && of_tag->second.size() <= FEW) {
            for (Object* o : of_tag->second)
                if (o->active_in_hierarchy() && in_scene(*o)) list.objects.push_back(o);
            std::sort(list.objects.begin(), list.objects.end(),
                      [this](const Object* x, const Object* y) { return comes_later_in_scene(*y, *x); });
        } else if (tag.empty() || of_tag != m_by_tag.end()) {
            visit_active([&](Object& o) {
                if (o.m_tag == tag) list.objects.push_back(&o);
                return true;
            });
        }
        list.version = m_structure_version;
    }
    return list.objects;
}

Object* World::find_with_tag(const std::string& tag) const {
    const auto& objects = tagged(tag);
    return objects.empty() ? nullptr : objects.front();
}

std::vector<Object*> World::find_all_with_tag(const std::string& tag) const {
    return tagged(tag);
}

const std::vector<Collider*>& World::shown_colliders() const {
    // An object is shown or hidden, made, moved under another or removed only with a change of
    // the structure version; a collider is listed or unlisted as it wakes or goes.
    if (m_shown_colliders_version != m_structure_version || m_shown_colliders_tracked != m_tracked_changes) {
        m_shown_colliders.clear();
        for (const ComponentType* type : {&BoxCollider::static_type(), &BoxCollider2D::static_type()})
            for (Component* c : tracked(*type))
                if (c->object().active_in_hierarchy()) m_shown_colliders.push_back(static_cast<Collider*>(c));
        m_shown_colliders_version = m_structure_version;
        m_shown_colliders_tracked = m_tracked_changes;
    }
    return m_shown_colliders;
}

Object* World::hit_test(float sx, float sy) const {
    Vec3 p = m_input.screen_to_world(sx, sy);
    Object* best = nullptr;
    SortKey best_key;
    float best_z = 0;
    // The order of the list decides nothing: of two colliders of different objects one is in
    // front, and two of one object give the same answer.
    for (Collider* col : shown_colliders()) {
        Vec3 at;
        if (!col->enabled() || !col->contains(p, at)) continue;
        Object& o = col->object();
        SortKey key;
        for (auto& oc : o.components())
            if (auto k = oc->sort_key()) { key = *k; break; }
        float z = at.z;
        // Of two at the same place in the draw order, the later in scene order is drawn last.
        bool in_front = !best || key > best_key ||
                        (key == best_key && (z < best_z || (z == best_z && comes_later_in_scene(o, *best))));
        if (in_front) {
            best = &o;
            best_key = key;
            best_z = z;
        }
    }
    return best;
}

bool World::comes_later_in_scene(const Object& a, const Object& b) const {
    // The chains from each object up to a root part under a common parent (or at the roots),
    // where the sibling order decides. An object comes before everything below it.
    auto depth = [](const Object* o) {
        size_t d = 0;
        for (; o->m_parent; o = o->m_parent) ++d;
        return d;
    };
    const size_t da = depth(&a), db = depth(&b);
    const Object* pa = &a;
    const Object* pb = &b;
    for (size_t d = da; d > db; --d) pa = pa->m_parent;
    for (size_t d = db; d > da; --d) pb = pb->m_parent;
    if (pa == pb) return da > db;
    while (pa->m_parent != pb->m_parent) {
        pa = pa->m_parent;
        pb = pb->m_parent;
    }
    const auto& siblings = pa->m_parent ? pa->m_parent->m_children : m_roots;
    for (const auto& s : siblings) {
        if (s.get() == pa) return false;
        if (s.get() == pb) return true;
    }
    return false;
}

}  // namespace engine
