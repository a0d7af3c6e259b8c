// Object: a node of the scene tree with a name, a tag, an active flag, a local transform,
// ordered children and ordered components. Objects are owned by their parent (or the world,
// for roots) and reached through weak ObjectRef handles.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/types.h"

namespace engine {

class World;

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(World& world, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    World& world() const { return *m_world; }
    ObjectRef ref() { return ObjectRef(shared_from_this()); }
    uint64_t id() const { return m_id; }

    const std::string& name() const { return m_name; }
    void set_name(std::string n);
    const std::string& tag() const { return m_tag; }
    void set_tag(std::string t);
    // "root/child/grandchild", from the top of the tree.
    std::string path() const;

    // The object's own flag (what "shown" means).
    bool active_self() const { return m_active; }
    // True when this object and every ancestor are active.
    bool active_in_hierarchy() const;
    // Fires enable/disable on every component whose effective state changes. Deactivating
    // stops the routines, delayed calls, tweens, clips and audio of the whole subtree.
    void set_active(bool on);

    Object* parent() const { return m_parent; }
    const std::vector<std::shared_ptr<Object>>& children() const { return m_children; }
    Object* child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    size_t child_count() const { return m_children.size(); }
    // Moves this object under `new_parent` (nullptr: to the top of the tree), keeping its
    // local transform. Activity follows the new ancestors.
    void set_parent(Object* new_parent);
    // Child path lookup ("Panel/exit_data/yes_btn"); sees inactive children. Empty on a miss.
    Object* find_child(const std::string& path) const;
    // First descendant (depth first) with that name, active or not.
    Object* find_descendant(const std::string& name) const;

    Vec3 local_position() const { return m_position; }
    void set_local_position(Vec3 p) {
        if (same_bits(p, m_position)) return;
        m_position = p;
        moved();
    }
    Vec3 local_scale() const { return m_scale; }
    void set_local_scale(Vec3 s) {
        if (same_bits(s, m_scale)) return;
        m_scale = s;
        moved();
    }
    Vec3 rotation() const { return m_rotation; }  // Euler angles in degrees
    void set_rotation(Vec3 r) { m_rotation = r; }
    // World position (parent scales apply, rotation ignored) and world scale, kept from one
    // read to the next until this object or one above it moves, scales or changes parent.
    Vec3 position() const {
        if (m_world_stale) refresh_world();
        return m_world_position;
    }
    void set_position(Vec3 world_pos);
    Vec3 world_scale() const {
        if (m_world_stale) refresh_world();
        return m_world_scale;
    }

    bool persistent() const { return m_persistent; }
    // Keeps this top-level object (and its subtree) across scene loads.
    void dont_destroy_on_load();
    // True from destroy() until the removal at the end of the frame.
    bool is_being_destroyed() const { return m_destroy_pending; }

    // Components, in order.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    template <class T>
    T* get_component() const {
        for (auto& c : m_components)
            if (auto* t = component_cast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = component_cast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    Component* get_component(const std::string& type_name) const;
    // Adds a component; it wakes at once when the object is active in the hierarchy.
    template <class T>
    T* add_component() {
        auto c = make_component<T>();
        T* raw = c.get();
        attach(std::move(c));
        return raw;
    }
    Component* add_component(std::unique_ptr<Component> c) { Component* raw = c.get(); attach(std::move(c)); return raw; }

    // Calls the named operation on every component of this object (not its children) that has
    // one, in component order. Ignored when nobody answers or the object is inactive.
    void send_message(const CallName& name, const Arg& arg = {});

private:
    friend class World;
    friend class SceneLoader;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    void refresh_activation(bool was_active);
    static bool same_bits(Vec3 a, Vec3 b) {
        return std::bit_cast<std::array<uint32_t, 3>>(a) == std::bit_cast<std::array<uint32_t, 3>>(b);
    }
    // The kept world transform of this subtree no longer holds. A stale object's whole
    // subtree is stale too, so marking stops at the first object already marked.
    void moved() {
        if (!m_world_stale) mark_world_stale();
    }
    void mark_world_stale();
    void refresh_world() const;
    void collect_subtree(std::vector<Object*>& out);

    World* m_world;
    uint64_t m_id;
    std::string m_name;
    size_t m_name_slot = 0;  // its place in the world's list of the objects of its name
    size_t m_tag_slot = 0;   // its place in the world's list of the objects of its tag
    std::string m_tag;
    bool m_active = true;
    bool m_persistent = false;
    bool m_destroy_pending = false;
    Object* m_parent = nullptr;
    std::vector<std::shared_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_position{};
    Vec3 m_scale{1, 1, 1};
    Vec3 m_rotation{};
    mutable Vec3 m_world_position{};
    mutable Vec3 m_world_scale{1, 1, 1};
    mutable bool m_world_stale = true;
};

template <class T>
T* Object::get_component_in_children(bool include_inactive) const {
    if (auto* c = get_component<T>()) return c;
    for (auto& ch : m_children) {
        if (!include_inactive && !ch->active_self()) continue;
        if (auto* c = ch->get_component_in_children<T>(include_inactive)) return c;
    }
    return nullptr;
}

template <class T>
inline T* CompRef<T>::get() const {
    Object* o = m_obj.get();
    if (!o) return nullptr;
    if (o->id() == m_found_on) return m_found;
    return find_on(*o);
}

template <class T>
T* CompRef<T>::find_on(Object& o) const {
    T* c = o.get_component<T>();
    if (c) {
        m_found_on = o.id();
        m_found = c;
    }
    return c;
}

}  // namespace engine
