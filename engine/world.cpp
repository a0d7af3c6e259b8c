/*
 * Runs a tree of objects frame by frame. step() advances time, starts newly woken components,
 * delivers taps, updates, resumes routines, fires delayed calls and steps the frame systems, then
 * carries out the removals and the scene load put off until the end. Lookup lists by id, name and
 * tag, and a flat update list in scene order, follow the changes to the tree. Game code called in
 * a pass may stop or add work, so routines and delayed calls are only marked dead at first and
 * leave their lists after the pass. clear(), scene loads and destruction share one removal path.
 */
#include "engine/world.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

#include "engine/collider.h"
#include "engine/log.h"
#include "engine/scene_loader.h"

namespace engine {

namespace {
World* g_current = nullptr;
constexpr double TIME_EPSILON = 1e-9;
}  // namespace

// A suspended routine and the wait it is in. The entry owns the coroutine handle, so whatever ends
// the routine must destroy the handle exactly once and then empty it.
struct World::RoutineEntry {
    Routine::Handle handle;
    Component* owner = nullptr;
    Object* owner_object = nullptr;
    CallName name;  // empty when started directly
    WaitKind kind = WaitKind::None;
    double wake_at = 0;
    uint64_t wake_frame = 0;
    std::function<bool()> until;
    // True while the handle is being resumed. A coroutine must not be destroyed while it executes,
    // so a stop during that time only sets dead, and run_routines() destroys the handle once the
    // resume returns.
    bool running = false;
    bool dead = false;
};

struct World::InvokeEntry {
    Component* owner = nullptr;
    Object* owner_object = nullptr;
    CallName name;
    double at = 0;
    // Zero or less means the call fires once.
    double interval = -1;
    // Keeps even a call with no delay from firing in the frame that added it.
    uint64_t min_frame = 0;
    bool dead = false;
};

World::World() : m_prefs(SettingsStore::in_memory()) { g_current = this; }

World::~World() {
    // The routines go before the roots, so that whatever their frames destroy can still refer to
    // living objects.
    for (auto& r : m_routines)
        if (r->handle) r->handle.destroy();
    m_routines.clear();
    m_roots.clear();
    if (g_current == this) g_current = nullptr;
}

World* World::current() { return g_current; }

// Letters, digits, underscore, dash, space and dot may appear, but a dot may not lead: "map 2.b"
// passes, "a/b" and ".." do not. The lambda takes unsigned char because isalnum is undefined for
// negative values.
bool World::is_plain_scene_name(const std::string& name) {
    if (name.empty() || name[0] == '.') return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == ' ' || c == '.';
    });
}

void World::register_object(Object& o) {
    m_by_id[o.id()] = &o;
    name_added(o);
    tag_added(o);
    structure_changed();
}
void World::unregister_object(Object& o) {
    m_by_id.erase(o.id());
    name_removed(o);
    tag_removed(o);
    structure_changed();
}

// The object remembers its place in the list, which lets unlisted() take it out without a search.
// An object can hold just one place per slot member.
void World::listed(ObjectsByKey& lists, const std::string& key, Object& o, size_t Object::* slot) {
    auto& list = lists[key];
    o.*slot = list.size();
    list.push_back(&o);
}

// The key must be the one the object was listed under, so a name or tag has to be unlisted before
// its string changes.
void World::unlisted(ObjectsByKey& lists, const std::string& key, Object& o, size_t Object::* slot) {
    auto it = lists.find(key);
    if (it == lists.end()) return;
    auto& list = it->second;
    if (o.*slot >= list.size() || list[o.*slot] != &o) return;
    // The last object fills the gap and learns its new place: taking A out of A, B, C leaves C, B.
    // The lists therefore do not keep the order of registration.
    list[o.*slot] = list.back();
    list[o.*slot]->*slot = o.*slot;
    list.pop_back();
    if (list.empty()) lists.erase(it);
}

void World::name_added(Object& o) { listed(m_by_name, o.m_name, o, &Object::m_name_slot); }
void World::name_removed(Object& o) { unlisted(m_by_name, o.m_name, o, &Object::m_name_slot); }
// Untagged objects, most of them, are not listed: a find of "" walks the scene.
void World::tag_added(Object& o) {
    if (!o.m_tag.empty()) listed(m_by_tag, o.m_tag, o, &Object::m_tag_slot);
}
void World::tag_removed(Object& o) {
    if (!o.m_tag.empty()) unlisted(m_by_tag, o.m_tag, o, &Object::m_tag_slot);
}

// Climbs to the topmost object and looks for it among the roots; a subtree that has been detached
// has a top that is not there.
bool World::in_scene(const Object& o) const {
    const Object* top = &o;
    while (top->m_parent) top = top->m_parent;
    return std::any_of(m_roots.begin(), m_roots.end(), [top](const std::shared_ptr<Object>& r) { return r.get() == top; });
}

Object* World::object_by_id(uint64_t id) const {
    auto it = m_by_id.find(id);
    return it == m_by_id.end() ? nullptr : it->second;
}

Object* World::create_object(const std::string& name, Object* parent) {
    auto obj = std::make_shared<Object>(*this, name);
    Object* raw = obj.get();
    if (parent) {
        raw->m_parent = parent;
        parent->m_children.push_back(std::move(obj));
    } else {
        m_roots.push_back(std::move(obj));
    }
    structure_changed();
    return raw;
}

// ---- activation and lifecycle ----

void World::component_woke(Component& c) {
    if (!c.m_awoken) {
        c.m_awoken = true;
        if (c.type().tracked) {
            // Listed before awake() runs, so the component can already be found from inside its
            // own awake().
            auto& list = m_tracked[&c.type()].components;
            m_tracked_slots[&c] = list.size();
            list.push_back(&c);
            ++m_tracked_changes;
        }
        c.awake();
    }
    // The flags are read after awake(), which may have disabled the component. m_enable_notified
    // pairs the calls: on_enable() is not repeated until remove_object() or another disable has
    // cleared it.
    if (c.m_enabled && !c.m_enable_notified && c.m_object->active_in_hierarchy()) {
        c.m_enable_notified = true;
        c.on_enable();
    }
    if (c.m_enabled && !c.m_started) schedule_start(c);
}

void World::schedule_start(Component& c) {
    // One place in the queue per component, however often it wakes before the next pass.
    if (c.m_start_pending) return;
    c.m_start_pending = true;
    m_pending_starts.emplace_back(c.m_object->ref(), &c);
}

// Hands out an emptied list that still has its capacity. Nested removals each borrow their own, so
// one never overwrites the list another is walking.
std::vector<Object*> World::borrow_list() {
    if (m_spare_lists.empty()) return {};
    std::vector<Object*> list = std::move(m_spare_lists.back());
    m_spare_lists.pop_back();
    return list;
}

void World::give_back(std::vector<Object*> list) {
    list.clear();
    m_spare_lists.push_back(std::move(list));
}

void World::run_starts() {
    while (!m_pending_starts.empty()) {
        // Swapped rather than moved out, so that both lists keep their room from frame to frame.
        m_starting.clear();
        m_starting.swap(m_pending_starts);
        for (auto& [ref, c] : m_starting) {
            // The component pointer is raw and may dangle once its object has gone, so the
            // reference is tested before the pointer is touched.
            if (!ref) continue;
            // Cleared before the checks below: a component that is inactive now drops out of the
            // queue and can be queued again when it wakes later.
            c->m_start_pending = false;
            if (c->m_started || !c->is_active_and_enabled()) continue;
            c->m_started = true;
            c->start();
        }
        // Components that a start created or enabled start in this same pass, before any
        // frame call, like everything else that woke before this frame.
    }
    m_starting.clear();
}

// Which routines and delayed calls each object owned when a removal of many subtrees began (by
// their places in the lists, which only grow until the frame's next pass over them); those
// added since are looked at one by one.
struct World::WorkOwners {
    std::unordered_map<const Object*, std::vector<size_t>> routines, invokes;
    size_t routines_known = 0, invokes_known = 0;
    explicit WorkOwners(const World& w) : routines_known(w.m_routines.size()), invokes_known(w.m_invokes.size()) {
        for (size_t i = 0; i < routines_known; ++i)
            if (!w.m_routines[i]->dead) routines[w.m_routines[i]->owner_object].push_back(i);
        for (size_t i = 0; i < invokes_known; ++i)
            if (!w.m_invokes[i]->dead) invokes[w.m_invokes[i]->owner_object].push_back(i);
    }
};

namespace {
// The whole subtree, inactive objects too, depth first in scene order.
std::vector<Object*> subtree_of(Object& root) {
    std::vector<Object*> objs;
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        objs.push_back(o);
        // Children are pushed last to first, so the first child is popped next: for children A and
        // B the stack gets B, then A, and A's subtree is finished before B.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    return objs;
}
}  // namespace

void World::subtree_stopped(Object& root) {
    stop_work(root, nullptr);
    for (FrameSystem* s : m_systems) s->subtree_stopped(root);
}

// Without a table both lists are scanned from the start. With one, the entries it knows are found
// by owner, and just those added after it was built are scanned. The table holds indexes, so the
// lists must not be compacted while it is in use.
void World::stop_work(Object& root, const WorkOwners* owners) {
    auto stop_routine = [](RoutineEntry& r) {
        r.dead = true;
        if (!r.running && r.handle) {
            r.handle.destroy();
            r.handle = {};
        }
    };
    size_t routines_from = 0, invokes_from = 0;
    if (owners) {
        for (Object* o : subtree_of(root)) {
            if (auto it = owners->routines.find(o); it != owners->routines.end())
                for (size_t i : it->second)
                    if (!m_routines[i]->dead) stop_routine(*m_routines[i]);
            if (auto it = owners->invokes.find(o); it != owners->invokes.end())
                for (size_t i : it->second) m_invokes[i]->dead = true;
        }
        routines_from = owners->routines_known;
        invokes_from = owners->invokes_known;
    }
    // The rest one by one, by their owners' chains of parents (a live entry's owner is there).
    auto in = [&root](const Object* o) {
        for (; o; o = o->m_parent)
            if (o == &root) return true;
        return false;
    };
    for (size_t i = routines_from; i < m_routines.size(); ++i)
        if (!m_routines[i]->dead && in(m_routines[i]->owner_object)) stop_routine(*m_routines[i]);
    for (size_t i = invokes_from; i < m_invokes.size(); ++i)
        if (!m_invokes[i]->dead && in(m_invokes[i]->owner_object)) m_invokes[i]->dead = true;
}

// ---- routines ----

// Reads the wait a routine suspended on and sets when it resumes (next frame at the earliest).
void World::arm(RoutineEntry& e) {
    auto& p = e.handle.promise();
    e.kind = p.wait_kind;
    e.wake_frame = m_time.frame + 1;
    // A wait of 0.5 armed at time 10.0 gives 10.5 on the clock that the wait names. For waits that
    // are not timed the value is not consulted.
    e.wake_at = p.wait_kind == WaitKind::RealTime ? m_time.real_time + p.wait_seconds : m_time.time + p.wait_seconds;
    e.until = std::move(p.until);
}

// Takes over the handle in every case. The result is true for a routine that has already run to
// its end, though no entry is kept for it, and false for an empty routine or an inactive owner.
bool World::start_routine_entry(Component& owner, Routine r, const CallName& name) {
    Routine::Handle h = r.release();
    if (!h) return false;
    if (h.done()) {
        h.destroy();
        return true;
    }
    if (!owner.object().active_in_hierarchy()) {
        log("routine not kept: " + owner.object().path() + " is inactive");
        h.destroy();
        return false;
    }
    std::unique_ptr<RoutineEntry> e;
    if (m_spare_routines.empty()) {
        e = std::make_unique<RoutineEntry>();
    } else {
        e = std::move(m_spare_routines.back());
        m_spare_routines.pop_back();
        *e = RoutineEntry{};
    }
    e->handle = h;
    e->owner = &owner;
    e->owner_object = &owner.object();
    e->name = name;
    // An owner set earlier in the promise stays, even where the entry is filed under another
    // component.
    if (!h.promise().owner) h.promise().owner = &owner;
    arm(*e);
    m_routines.push_back(std::move(e));
    return true;
}

void World::stop_routines(Component& owner, const CallName& name, bool by_name_only) {
    for (auto& r : m_routines) {
        if (r->dead || r->owner != &owner) continue;
        // A routine started directly has no name, so a stop by name passes it over.
        if (by_name_only && (r->name.empty() || !(r->name == name))) continue;
        r->dead = true;
        if (!r->running && r->handle) {
            r->handle.destroy();
            r->handle = {};
        }
    }
}

bool World::has_routine(const Component& owner, const CallName& name) const {
    for (auto& r : m_routines)
        if (!r->dead && r->owner == &owner && r->name == name) return true;
    return false;
}

void World::run_routines() {
    // Routines started during the pass lie beyond n and wait for a later frame.
    size_t n = m_routines.size();
    for (size_t i = 0; i < n; ++i) {
        // Entries are only marked dead here and erased below, so the pointer outlives the resume
        // even when it starts routines that move the vector.
        RoutineEntry* e = m_routines[i].get();
        if (e->dead) continue;
        if (m_time.frame < e->wake_frame) continue;
        bool ready = false;
        switch (e->kind) {
            case WaitKind::None:
            case WaitKind::Frame: ready = true; break;
            case WaitKind::GameTime: ready = m_time.time + TIME_EPSILON >= e->wake_at; break;
            case WaitKind::RealTime: ready = m_time.real_time + TIME_EPSILON >= e->wake_at; break;
            case WaitKind::Until: ready = !e->until || e->until(); break;
        }
        // Tested again because the until condition is game code and may have stopped this very
        // routine.
        if (!ready || e->dead) continue;
        e->running = true;
        e->handle.resume();
        e->running = false;
        // Covers both a routine that ended by itself and one stopped during its resume, whose
        // handle was left for this point to destroy.
        if (e->dead || e->handle.done()) {
            if (e->handle) e->handle.destroy();
            e->handle = {};
            e->dead = true;
            continue;
        }
        arm(*e);
    }
    // Ended entries leave the list, kept for the routines that start next.
    constexpr size_t MAX_SPARE_ROUTINES = 256;
    // Live entries slide forward over the dead ones in their old order, so routines keep resuming
    // in the order they were started.
    size_t kept = 0;
    for (size_t i = 0; i < m_routines.size(); ++i) {
        if (!m_routines[i]->dead) {
            if (kept != i) m_routines[kept] = std::move(m_routines[i]);
            ++kept;
        } else if (m_spare_routines.size() < MAX_SPARE_ROUTINES) {
            // Dropped now, so that a spare entry does not hold on to whatever the condition
            // captured.
            m_routines[i]->until = nullptr;
            m_spare_routines.push_back(std::move(m_routines[i]));
        }
    }
    m_routines.resize(kept);
}

// ---- delayed calls ----

void World::add_invoke(Component& owner, const CallName& name, Seconds delay, Seconds interval) {
    if (!owner.object().active_in_hierarchy()) return;
    auto e = std::make_shared<InvokeEntry>();
    e->owner = &owner;
    e->owner_object = &owner.object();
    e->name = name;
    e->at = m_time.time + delay;
    e->interval = interval;
    e->min_frame = m_time.frame + 1;
    m_invokes.push_back(std::move(e));
}

void World::cancel_invokes(Component& owner, const CallName& name, bool all) {
    for (auto& i : m_invokes)
        if (i->owner == &owner && (all || i->name == name)) i->dead = true;
}

bool World::has_invoke(const Component& owner, const CallName& name) const {
    for (auto& i : m_invokes)
        if (!i->dead && i->owner == &owner && i->name == name) return true;
    return false;
}

void World::run_invokes() {
    size_t n = m_invokes.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeEntry* e = m_invokes[i].get();  // erased only below, as the routines are
        if (e->dead || m_time.frame < e->min_frame || m_time.time + TIME_EPSILON < e->at) continue;
        // Settled before the call, so a cancel made inside it sticks and a single call no longer
        // counts as pending. The next time builds on the planned one, so lateness does not add up.
        // With an interval of 0.1, a call due at 1.0 that fires at 1.35 is next due at 1.1: it
        // catches up by one call per frame.
        if (e->interval > 0) e->at += e->interval;
        else e->dead = true;
        e->owner->call(e->name);
    }
    std::erase_if(m_invokes, [](const std::shared_ptr<InvokeEntry>& e) { return e->dead; });
}

// ---- frame ----

void World::collect_active_components(std::vector<Component*>& out, bool updating_only) const {
    // Walks depth first from the first root, which gives scene order. An inactive object cuts off
    // its whole subtree, but the enabled flag of a component is not looked at here.
    out.clear();
    std::vector<const Object*> stack;
    for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) stack.push_back(it->get());
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        if (!o->m_active) continue;
        for (auto& c : o->m_components)
            if (!updating_only || c->m_has_update) out.push_back(c.get());
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it) stack.push_back(it->get());
    }
}

void World::run_updates() {
    // Only components with an update of their own: most looks and colliders have none.
    if (m_frame_components_stale) {
        collect_active_components(m_frame_components, true);
        m_frame_components_stale = false;
    }
    // The pass walks the list as it was when it began (a change copies it first); while the
    // scene has not changed since, every object on it is still active.
    m_in_update_pass = true;
    m_pass_copied = false;
    const uint64_t version = m_structure_version;
    // The list is chosen afresh on each turn, as an update may cause the copy. The copy has the
    // same contents, so i keeps its meaning across the switch.
    for (size_t i = 0;; ++i) {
        const std::vector<Component*>& list = m_pass_copied ? m_pass_components : m_frame_components;
        if (i >= list.size()) break;
        Component* c = list[i];
        if (c->m_started && c->m_enabled && (m_structure_version == version || c->m_object->active_in_hierarchy()))
            c->update();
    }
    m_in_update_pass = false;
    m_pass_components.clear();
}

// Must run before each insertion into or erasure from the update list. The first change in a pass
// saves the list as the pass began it; later changes find the copy made and leave it alone.
void World::before_update_list_change() {
    if (m_in_update_pass && !m_pass_copied) {
        m_pass_components = m_frame_components;
        m_pass_copied = true;
    }
}

// A binary search that relies on the list being in scene order. With components of objects A, B,
// B, C, the slot for B is 1 before its own components and 3 after them.
size_t World::update_slot(const Object& o, bool after_own) const {
    auto it = std::partition_point(m_frame_components.begin(), m_frame_components.end(), [&](const Component* c) {
        const Object* x = c->m_object;
        return x == &o ? after_own : comes_later_in_scene(o, *x);
    });
    return static_cast<size_t>(it - m_frame_components.begin());
}

// Must be called while the subtree still hangs in its place, since both the search and the parent
// chains depend on it. A stale list needs no edit, as run_updates() rebuilds it whole.
void World::updates_leave(Object& root) {
    if (m_frame_components_stale || !in_scene(root)) return;
    // Most subtrees that come and go (bars, marks, pictures) have no update at all.
    bool any = false;
    std::vector<const Object*>& stack = m_walk;
    stack.assign(1, &root);
    while (!any && !stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->m_components)
            if (c->m_has_update) { any = true; break; }
        for (auto& ch : o->m_children)
            if (ch->m_active) stack.push_back(ch.get());
    }
    if (!any) return;
    // Scene order keeps the components of a subtree side by side, so one range holds them all and
    // ends at the first component from outside.
    const size_t from = update_slot(root, false);
    size_t to = from;
    auto inside = [&root](const Object* x) {
        for (; x; x = x->m_parent)
            if (x == &root) return true;
        return false;
    };
    while (to < m_frame_components.size() && inside(m_frame_components[to]->m_object)) ++to;
    if (to == from) return;
    before_update_list_change();
    m_frame_components.erase(m_frame_components.begin() + static_cast<std::ptrdiff_t>(from),
                             m_frame_components.begin() + static_cast<std::ptrdiff_t>(to));
}

// The counterpart of updates_leave(), called once the subtree is in place. None of its components
// may be on the list yet, or they would be updated twice.
void World::updates_join(Object& root) {
    if (m_frame_components_stale || !in_scene(root)) return;
    m_joining.clear();
    std::vector<const Object*>& stack = m_walk;
    stack.assign(1, &root);
    while (!stack.empty()) {
        const Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->m_components)
            if (c->m_has_update) m_joining.push_back(c.get());
        for (auto it = o->m_children.rbegin(); it != o->m_children.rend(); ++it)
            if ((*it)->m_active) stack.push_back(it->get());
    }
    if (m_joining.empty()) return;
    // The components were gathered in scene order, so the whole block goes in at the root's slot.
    const size_t at = update_slot(root, false);
    before_update_list_change();
    m_frame_components.insert(m_frame_components.begin() + static_cast<std::ptrdiff_t>(at), m_joining.begin(),
                              m_joining.end());
}

void World::update_added(Component& c) {
    if (m_frame_components_stale || !c.m_has_update || !c.m_object->active_in_hierarchy() || !in_scene(*c.m_object))
        return;
    // Behind the object's other components and ahead of those of its children, which is where a
    // full collection puts the last component of an object.
    const size_t at = update_slot(*c.m_object, true);
    before_update_list_change();
    m_frame_components.insert(m_frame_components.begin() + static_cast<std::ptrdiff_t>(at), &c);
}

void World::run_taps() {
    for (const Touch& t : m_input.touches()) {
        if (t.phase != TouchPhase::Began) continue;
        Object* hit = hit_test(t.x, t.y);
        if (!hit) continue;
        m_last_tapped = hit->ref();
        // An index loop, as on_tap() may add components to the object. The conditions are read
        // anew for each one, because an earlier call may have disabled it or deactivated the
        // object.
        for (size_t i = 0; i < hit->m_components.size(); ++i) {
            Component* c = hit->m_components[i].get();
            if (c->m_enabled && c->m_started && hit->active_in_hierarchy()) c->on_tap();
        }
    }
}

void World::step(Seconds real_dt) {
    g_current = this;
    m_time.advance(real_dt);
    // Comes before taps and updates, which both skip components that have not started. One that
    // wakes later in the frame starts in the next step.
    run_starts();
    run_taps();
    run_updates();
    run_routines();
    run_invokes();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->step(*this);
    end_of_frame();
    m_input.end_frame();
}

void World::remove_system(FrameSystem* system) { std::erase(m_systems, system); }

void World::clear() {
    // With the list marked stale, updates_leave() returns at once for each root instead of cutting
    // out its range.
    m_frame_components_stale = true;
    std::vector<ObjectRef> all;
    for (auto& r : m_roots) all.push_back(r->ref());
    // Each leaves from the back of the list (see remove_objects).
    std::reverse(m_roots.begin(), m_roots.end());
    remove_objects(all);
    m_pending_destroy.clear();
    m_delayed_destroy.clear();
    m_pending_starts.clear();
    m_found.clear();
}

// An immediate destroy only queues the object, which stays in the tree until end_of_frame().
// Queueing it twice has no effect. A delayed destroy does not set the flag, so an earlier one can
// still overtake it.
void World::destroy(Object* obj, Seconds delay) {
    if (!obj) return;
    if (delay > 0) {
        m_delayed_destroy.push_back({obj->ref(), m_time.time + delay});
        return;
    }
    if (obj->m_destroy_pending) return;
    obj->m_destroy_pending = true;
    m_pending_destroy.push_back(obj->ref());
}

void World::remove_objects(const std::vector<ObjectRef>& tops) {
    // Many at once (a scene change): who owns which routine is looked up once for all.
    std::optional<WorkOwners> owners;
    // Building the table takes a pass over both work lists, which a handful of removals would not
    // repay.
    if (tops.size() > 8) owners.emplace(*this);
    // Each is looked up as its turn comes: removing one may have removed another with it.
    for (const ObjectRef& ref : tops)
        if (Object* o = ref.get()) remove_object(*o, owners ? &*owners : nullptr);
}

// Leaves a null gap instead of closing the list, so the slots recorded for the other components
// stay right. Readers of the list have to skip nulls.
void World::untrack(Component& c) {
    auto slot = m_tracked_slots.find(&c);
    if (slot == m_tracked_slots.end()) return;
    TrackedList& list = m_tracked[&c.type()];
    list.components[slot->second] = nullptr;
    ++list.gaps;
    ++m_tracked_changes;
    m_tracked_slots.erase(slot);
}

// Calls on_disable() over the subtree, then on_destroy() with parents before children, then stops
// its work, and detaches it last, so that game code called here still sees the tree whole.
void World::remove_object(Object& o, const WorkOwners* owners) {
    // The parent's list or the roots may hold the last other owner; this one keeps the object
    // alive until the function returns.
    std::shared_ptr<Object> keep = o.shared_from_this();
    structure_changed();
    if (o.active_in_hierarchy()) {
        std::vector<Object*> objs = borrow_list();
        o.collect_subtree(objs);
        for (Object* x : objs)
            for (auto& c : x->m_components)
                if (c->m_enable_notified) {
                    c->m_enable_notified = false;
                    c->on_disable();
                }
        give_back(std::move(objs));
    }
    std::function<void(Object&)> destroy_calls = [&](Object& x) {
        for (auto& c : x.m_components) {
            // A component that never had its awake() gets no on_destroy() either.
            if (!c->m_awoken) continue;
            c->on_destroy();
            if (c->type().tracked) untrack(*c);
        }
        for (auto& ch : x.m_children) destroy_calls(*ch);
    };
    destroy_calls(o);
    // Runs after the calls above so that routines and delayed calls they started are stopped as
    // well.
    stop_work(o, owners);
    for (FrameSystem* s : m_systems) s->subtree_stopped(o);
    // What the calls above left on the update list leaves it, while the subtree is in place.
    if (o.active_in_hierarchy()) updates_leave(o);
    // A scene change and clear() line their objects up at the back of the list, so each leaves
    // without the rest moving.
    auto& from = o.m_parent ? o.m_parent->m_children : m_roots;
    if (!from.empty() && from.back() == keep) from.pop_back();
    else from.erase(std::remove(from.begin(), from.end(), keep), from.end());
    o.m_parent = nullptr;
    o.moved();
    structure_changed();  // a find made by an on_destroy above still saw it in place
}

void World::end_of_frame() {
    for (size_t i = 0; i < m_delayed_destroy.size();) {
        auto& d = m_delayed_destroy[i];
        if (!d.obj) { m_delayed_destroy.erase(m_delayed_destroy.begin() + i); continue; }
        if (m_time.time + TIME_EPSILON >= d.at) {
            // Moves the object to the pending queue, which is emptied just below, so it goes in
            // this same frame.
            destroy(d.obj.get());
            m_delayed_destroy.erase(m_delayed_destroy.begin() + i);
            continue;
        }
        ++i;
    }
    // An on_destroy() may destroy further objects. They land in the emptied queue and the loop
    // takes them in the same frame.
    while (!m_pending_destroy.empty()) {
        auto batch = std::move(m_pending_destroy);
        m_pending_destroy.clear();
        remove_objects(batch);
    }
    if (!m_pending_scene.empty()) {
        // Taken out before the load, so a load_scene() called while the new scene wakes is kept
        // for the next frame and not cleared.
        std::string name = std::move(m_pending_scene);
        m_pending_scene.clear();
        apply_scene_load(name);
    }
    if (m_prefs) {
        m_prefs->commit_when_due();
        if (std::string notice = m_prefs->take_notice(); !notice.empty()) show_notice(std::move(notice));
    }
    if (!m_notice.empty() && m_time.real_time >= m_notice_until) m_notice.clear();
}

void World::show_notice(std::string text) {
    log("notice: " + text);
    m_notice = std::move(text);
    m_notice_until = m_time.real_time + NOTICE_TIME;
}

void World::application_pause(bool paused) {
    std::vector<Component*> comps;
    // Gathered up front, since the calls may change the tree.
    collect_active_components(comps);
    for (Component* c : comps) c->on_application_pause(paused);
    // Follows the component calls, so settings they change on pause are part of the commit.
    if (paused && m_prefs) (void)m_prefs->commit();
}

void World::application_focus(bool focused) {
    std::vector<Component*> comps;
    collect_active_components(comps);
    for (Component* c : comps) c->on_application_focus(focused);
    if (!focused && m_prefs) (void)m_prefs->commit();
}

void World::send_message(Object* target, const CallName& name, const Arg& arg) {
    if (target) target->send_message(name, arg);
}

// ---- scenes ----

void World::register_scene(const std::string& name, std::function<void(World&)> build) {
    m_scene_builders[name] = std::move(build);
}

void World::load_scene(const std::string& name) {
    if (name.empty()) {
        log("scene load ignored: no scene name");
        return;
    }
    // Only the last name asked for in a frame is loaded, at its end.
    m_pending_scene = name;
}

void World::apply_scene_load(const std::string& name) {
    auto r = load_scene_now(name);
    if (!r) log("scene " + name + " not loaded: " + r.error());
}

// A scene from a file is read completely before the old one is touched, so an error returns with
// the world unchanged. A registered builder creates its objects in the world directly and so runs
// after the removal.
Result<void> World::load_scene_now(const std::string& name) {
    if (!is_plain_scene_name(name))
        return make_error(m_scene_error = "scene \"" + name + "\" refused: a scene is a plain name of a file in the scenes folder");
    // Build first, so that a broken file leaves the current scene as it is.
    std::vector<std::shared_ptr<Object>> built;
    auto builder = m_scene_builders.find(name);
    if (builder == m_scene_builders.end()) {
        auto r = SceneLoader::load_file(*this, m_scenes_dir / (name + ".json"), built);
        if (!r) {
            m_scene_error = r.error();
            return r;
        }
    }
    m_frame_components_stale = true;
    std::vector<ObjectRef> old;
    for (auto& root : m_roots)
        if (!root->m_persistent) old.push_back(root->ref());
    // The persistent roots keep their order in front; the old scene's go behind them last to
    // first, so that each leaves from the back of the list, first to last.
    auto persistent_end = std::stable_partition(m_roots.begin(), m_roots.end(),
                                                [](const std::shared_ptr<Object>& r) { return r->m_persistent; });
    // Roots P, A, Q, B with P and Q persistent become P, Q, A, B and then P, Q, B, A. Removing A
    // and then B takes each from the back.
    std::reverse(persistent_end, m_roots.end());
    remove_objects(old);
    // References that died with the old scene go; persistent objects waiting to be destroyed stay
    // queued.
    std::erase_if(m_pending_destroy, [](const ObjectRef& r) { return !r; });
    m_found.clear();  // the old scene's paths
    // Set before anything is built or woken, so awake() already reads the new name.
    m_scene_name = name;
    if (builder != m_scene_builders.end()) {
        size_t before = m_roots.size();
        builder->second(*this);
        (void)before;
    } else {
        // All roots are in place before the first one wakes, so an awake() can find objects under
        // the others.
        for (auto& b : built) m_roots.push_back(b);
        structure_changed();
        for (auto& b : built) SceneLoader::wake_tree(*b);
    }
    // Collected first, because on_scene_loaded() may add or remove roots. Persistent roots that
    // came with the new scene are told as well; inactive ones are not.
    std::vector<Object*> persistent;
    for (auto& root : m_roots)
        if (root->m_persistent) persistent.push_back(root.get());
    for (Object* p : persistent) {
        std::vector<Object*> objs;
        if (!p->m_active) continue;
        p->collect_subtree(objs);
        for (Object* o : objs)
            for (size_t i = 0; i < o->m_components.size(); ++i) o->m_components[i]->on_scene_loaded(name);
    }
    return {};
}

}  // namespace engine

namespace engine {

Object* World::instantiate(Object& original, Object* parent) {
    return instantiate_at(original, parent, nullptr);
}

Object* World::instantiate(Object& original, Vec3 world_position, Object* parent) {
    return instantiate_at(original, parent, &world_position);
}

// Without a parent the copy becomes a sibling of the original, or a root if the original is one.
Object* World::instantiate_at(Object& original, Object* parent, const Vec3* world_position) {
    auto copy = SceneLoader::clone(*this, original);
    Object* raw = copy.get();
    Object* where = parent ? parent : original.parent();
    raw->m_parent = where;
    if (where) where->m_children.push_back(std::move(copy));
    else m_roots.push_back(std::move(copy));
    structure_changed();
    if (raw->active_in_hierarchy()) updates_join(*raw);
    // Set after the parent link, which a world position depends on, and before the wake, so
    // awake() runs with the copy already where it belongs.
    if (world_position) raw->set_position(*world_position);
    SceneLoader::wake_tree(*raw);
    return raw;
}

}  // namespace engine
