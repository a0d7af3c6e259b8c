/*
 * Implements the scene tree node: lookups, activation, reparenting and the lazily kept world
 * transform. Changes to names, tags, activity, parents or components are reported to the world,
 * whose indexes, update lists and structure version depend on them. set_active and set_parent
 * share one order: note the old effective state, leave the update lists, change the tree, rejoin
 * if now active, and let refresh_activation notify the components. Moves only mark the subtree
 * stale; the next read computes the values.
 */
#include "engine/object.h"

#include <algorithm>
#include <string_view>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

ObjectRef::ObjectRef(Object* o) {
    if (!o) return;
    // Empty for an object that no shared_ptr owns, such as one still being constructed; the handle
    // then stays empty.
    m_ptr = o->weak_from_this();
    if (!m_ptr.expired()) m_raw = o;
}

Object::Object(World& world, std::string name) : m_world(&world), m_id(world.next_object_id()), m_name(std::move(name)) {
    world.register_object(*this);
}

// The world is still called here, so it must outlive its objects.
Object::~Object() { m_world->unregister_object(*this); }

std::string Object::path() const {
    if (!m_parent) return m_name;
    return m_parent->path() + "/" + m_name;
}

bool Object::active_in_hierarchy() const {
    for (const Object* o = this; o; o = o->m_parent)
        if (!o->m_active) return false;
    return true;
}

void Object::set_name(std::string n) {
    if (n == m_name) return;
    // The removal is reported while the object still carries its old name, the addition once it
    // has the new one.
    m_world->name_removed(*this);
    m_name = std::move(n);
    m_world->name_added(*this);
    m_world->structure_changed();  // finds by path are kept until the scene changes
}

void Object::set_tag(std::string t) {
    if (t == m_tag) return;
    m_world->tag_removed(*this);
    m_tag = std::move(t);
    m_world->tag_added(*this);
    m_world->structure_changed();  // the world's lists by tag are kept until the scene changes
}

void Object::set_active(bool on) {
    if (m_active == on) return;
    // Read before the flag changes, because refresh_activation compares it with the state
    // afterwards.
    bool was = active_in_hierarchy();
    if (was) m_world->updates_leave(*this);
    m_active = on;
    m_world->structure_changed();
    if (!was && active_in_hierarchy()) m_world->updates_join(*this);
    refresh_activation(was);
}

void Object::collect_subtree(std::vector<Object*>& out) {
    // Objects of the subtree that are active relative to this one (their own flags).
    out.push_back(this);
    // An inactive child is skipped with all below it: its effective state is off before and after,
    // so nothing there changes.
    for (auto& ch : m_children)
        if (ch->m_active) ch->collect_subtree(out);
}

void Object::refresh_activation(bool was_active) {
    bool now = active_in_hierarchy();
    if (was_active == now) return;
    std::vector<Object*> objs = m_world->borrow_list();
    collect_subtree(objs);
    if (now) {
        for (Object* o : objs)
            for (size_t i = 0; i < o->m_components.size(); ++i) m_world->component_woke(*o->m_components[i]);
    } else {
        for (Object* o : objs)
            for (auto& c : o->m_components)
                if (c->m_enable_notified) {
                    // Cleared before the call, so a nested deactivation from on_disable does not
                    // notify this component twice.
                    c->m_enable_notified = false;
                    c->on_disable();
                }
        m_world->subtree_stopped(*this);
    }
    m_world->give_back(std::move(objs));
}

void Object::set_parent(Object* new_parent) {
    if (new_parent == m_parent) return;
    // The walk starts at new_parent itself, so making an object its own parent is refused too.
    for (Object* p = new_parent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    bool was = active_in_hierarchy();
    if (was) m_world->updates_leave(*this);
    m_world->structure_changed();
    // Holds the object alive while the old list drops its owning pointer and the new one has not
    // yet taken it.
    std::shared_ptr<Object> self = shared_from_this();
    auto& from = m_parent ? m_parent->m_children : const_cast<std::vector<std::shared_ptr<Object>>&>(m_world->roots());
    from.erase(std::remove(from.begin(), from.end(), self), from.end());
    m_parent = new_parent;
    moved();
    auto& to = m_parent ? m_parent->m_children : const_cast<std::vector<std::shared_ptr<Object>>&>(m_world->roots());
    to.push_back(self);
    if (active_in_hierarchy()) m_world->updates_join(*this);
    refresh_activation(was);
}

Object* Object::find_child(const std::string& path) const {
    const Object* cur = this;
    size_t start = 0;
    // Each pass matches one path part among the direct children: "A/B" looks for "A" from start 0,
    // then for "B" from start 2. A part without a match leaves cur null and ends the search.
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        const std::string_view part = std::string_view(path).substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Object* next = nullptr;
        for (auto& ch : cur->m_children)
            if (ch->m_name == part) { next = ch.get(); break; }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Object*>(cur == this ? nullptr : cur);
}

Object* Object::find_descendant(const std::string& name) const {
    for (auto& ch : m_children) {
        if (ch->m_name == name) return ch.get();
        if (auto* d = ch->find_descendant(name)) return d;
    }
    return nullptr;
}

void Object::mark_world_stale() {
    m_world_stale = true;
    for (auto& ch : m_children)
        if (!ch->m_world_stale) ch->mark_world_stale();
}

void Object::refresh_world() const {
    if (!m_parent) {
        m_world_position = m_position;
        m_world_scale = m_scale;
    } else {
        // The parent's world position plus the local position scaled by the parent's world
        // scale; a world scale is the object's own scale times each parent's in turn, upward.
        m_world_position = m_parent->position() + m_position.scaled(m_parent->world_scale());
        Vec3 s = m_scale;
        for (const Object* p = m_parent; p; p = p->m_parent) s = s.scaled(p->m_scale);
        m_world_scale = s;
    }
    // Asking the parent for its position has refreshed it first, so a fresh object never sits
    // below a stale one. mark_world_stale relies on that when it skips stale children.
    m_world_stale = false;
}

void Object::set_position(Vec3 world_pos) {
    if (!m_parent) return set_local_position(world_pos);
    Vec3 ps = m_parent->world_scale();
    Vec3 d = world_pos - m_parent->position();
    // With the parent at x = 10 and scale 2, world x = 16 becomes local 3. On an axis of scale 0
    // every local value lands on the parent's position, so 0 is used instead of dividing.
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    set_local_position({div(d.x, ps.x), div(d.y, ps.y), div(d.z, ps.z)});
}

void Object::dont_destroy_on_load() {
    // The flag goes on the root of the tree, whichever object was asked.
    Object* top = this;
    while (top->m_parent) top = top->m_parent;
    top->m_persistent = true;
}

Component* Object::get_component(const std::string& type_name) const {
    for (auto& c : m_components)
        if (c->type().name == type_name) return c.get();
    return nullptr;
}

void Object::attach(std::unique_ptr<Component> c) {
    // Owner and list place are set before waking, so code run by the wake-up can already reach the
    // object and find the component on it.
    c->m_object = this;
    Component* raw = c.get();
    m_components.push_back(std::move(c));
    m_world->structure_changed();
    m_world->update_added(*raw);
    if (active_in_hierarchy()) m_world->component_woke(*raw);
}

void Object::send_message(const CallName& name, const Arg& arg) {
    // Checked once: a component that deactivates the object while answering does not keep the
    // later ones from being called.
    if (!active_in_hierarchy()) return;
    // Index loop: an operation may add components to this object.
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->call(name, arg);
}

}  // namespace engine
