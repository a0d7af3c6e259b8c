// World: the scene tree, the frame loop and the services every component reaches through it
// (time, random source, wall clock, input, settings store, scene loading, lookups).
//
// One frame, in order:
//   pending starts -> taps (frontmost collider under each new touch) -> frame calls ->
//   routines and delayed calls whose wait is over -> frame systems (tweens, clips, animators)
//   -> end of frame: removals, then a pending scene load, then the settings commit.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/game_time.h"
#include "engine/input.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/result.h"
#include "engine/settings_store.h"
#include "engine/wall_clock.h"

namespace engine {

class Collider;

// Work the world runs once a frame after routines (tweens, clips, animators, audio), and
// tells when a subtree is deactivated or removed so it can drop what belongs to it.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void step(World& world) = 0;
    virtual void subtree_stopped(Object& /*root*/) {}
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running game (set by the last World constructed, cleared when it goes).
    static World* current();

    // Services.
    GameTime& time() { return m_time; }
    const GameTime& time() const { return m_time; }
    Random& random() { return m_random; }
    // A second source, seeded with the game's, for draws that only change looks (the level
    // map's cars): how long a player watches a screen then never changes what the game draws.
    Random& looks_random() { return m_looks_random; }
    WallClock& clock() { return m_clock; }
    Input& input() { return m_input; }
    SettingsStore& prefs() { return *m_prefs; }
    void set_prefs(std::unique_ptr<SettingsStore> store) { m_prefs = std::move(store); }
    // A line of text the engine shows over the game for NOTICE_TIME of real time (the settings
    // store's trouble, say); a new one replaces the old. Empty when none is up.
    void show_notice(std::string text);
    const std::string& notice() const { return m_notice; }
    static constexpr Seconds NOTICE_TIME = 8.0;
    const std::filesystem::path& data_dir() const { return m_data_dir; }
    void set_data_dir(std::filesystem::path p) { m_data_dir = std::move(p); }

    // Objects.
    Object* create_object(const std::string& name, Object* parent = nullptr);
    // Copies `original` and its subtree with every component's configured fields; references
    // into the copied subtree point into the copy. The copy goes under `parent` (default: the
    // original's parent). An active copy wakes at once and starts on the next frame.
    Object* instantiate(Object& original, Object* parent = nullptr);
    Object* instantiate(Object& original, Vec3 world_position, Object* parent = nullptr);
    // Marks the object for removal at the end of this frame (or after `delay` of game time).
    void destroy(Object* obj, Seconds delay = 0);
    const std::vector<std::shared_ptr<Object>>& roots() const { return m_roots; }
    Object* object_by_id(uint64_t id) const;

    // Removes every object, persistent ones included (quit).
    void clear();

    // Lookups (active objects only; first match in hierarchy order; nullptr on a miss).
    // A path "a/b/c" finds an active "a" anywhere, then active children by name.
    Object* find(const std::string& name_or_path) const;
    Object* find_with_tag(const std::string& tag) const;
    std::vector<Object*> find_all_with_tag(const std::string& tag) const;
    template <class T>
    T* find_component() const;
    template <class T>
    std::vector<T*> find_components() const;
    // The components of a tracked type (TypeBuilder::track) that have woken and are not removed,
    // active or not, in the order they woke.
    const std::vector<Component*>& tracked(const ComponentType& type) const;
    // Any object, active or not, by path from a root (for the driver and scene references).
    Object* find_any(const std::string& path) const;

    // Calls by name.
    void send_message(Object* target, const CallName& name, const Arg& arg = {});

    // Scenes. load_scene() takes effect at the end of the frame; persistent objects survive and
    // hear of it. load_scene_now() replaces the scene at once (boot, tests).
    void load_scene(const std::string& name);
    Result<void> load_scene_now(const std::string& name);
    const std::string& scene_name() const { return m_scene_name; }
    bool has_pending_scene() const { return !m_pending_scene.empty(); }
    // Where scene files live (NAME.json); tests may register scenes built in code instead.
    void set_scenes_dir(std::filesystem::path dir) { m_scenes_dir = std::move(dir); }
    const std::filesystem::path& scenes_dir() const { return m_scenes_dir; }
    void register_scene(const std::string& name, std::function<void(World&)> build);
    // A scene name names a file right inside the scenes folder: letters, digits, '_', '-', ' '
    // and '.', not starting with '.'; anything else (a path) is refused.
    static bool is_plain_scene_name(const std::string& name);
    // The last scene-load failure, for the driver's messages.
    const std::string& last_scene_error() const { return m_scene_error; }

    // Frame loop.
    void step(Seconds real_dt);
    void add_system(FrameSystem* system) { m_systems.push_back(system); }
    void remove_system(FrameSystem* system);
    // Application notices to every active component.
    void application_pause(bool paused);
    void application_focus(bool focused);
    // The object hit by a touch at this screen point (frontmost enabled collider), if any.
    Object* hit_test(float screen_x, float screen_y) const;
    // True when `a` comes after `b` in depth-first scene order (the order of drawing ties).
    bool comes_later_in_scene(const Object& a, const Object& b) const;

    // Where a tap landed last (for the driver's messages).
    Object* last_tapped() const { return m_last_tapped.get(); }

    // Internal: used by Object and Component.
    void component_woke(Component& c);
    // A list lent for the length of a call (one made inside borrows another), and given back.
    std::vector<Object*> borrow_list();
    void give_back(std::vector<Object*> list);
    // Stops the routines, delayed calls and systems' work of the subtree.
    void subtree_stopped(Object& root);
    bool start_routine_entry(Component& owner, Routine r, const CallName& name);
    void stop_routines(Component& owner, const CallName& name, bool by_name_only);
    bool has_routine(const Component& owner, const CallName& name) const;
    void add_invoke(Component& owner, const CallName& name, Seconds delay, Seconds interval);
    void cancel_invokes(Component& owner, const CallName& name, bool all);
    bool has_invoke(const Component& owner, const CallName& name) const;
    uint64_t next_object_id() { return ++m_last_id; }
    void register_object(Object& o);
    // Any change to which objects exist, their places, their active flags, names, tags or
    // components. Lists kept between frames (updates, tags, finds by path, the looks'
    // animators) are made again when this number has moved on.
    void structure_changed() { ++m_structure_version; }
    uint64_t structure_version() const { return m_structure_version; }
    void unregister_object(Object& o);
    // The list of objects by name follows each object's name (see m_by_name).
    void name_added(Object& o);
    void name_removed(Object& o);
    // The same for tags (see m_by_tag).
    void tag_added(Object& o);
    void tag_removed(Object& o);
    void schedule_start(Component& c);
    // The update pass's list follows the scene (see m_frame_components): an active object's
    // subtree about to leave it (hidden, moved or removed, still in place), one that joined it
    // (shown, moved or cloned), a component added to an active object.
    void updates_leave(Object& root);
    void updates_join(Object& root);
    void update_added(Component& c);

private:
    struct RoutineEntry;
    struct InvokeEntry;
    struct WorkOwners;
    struct DelayedDestroy {
        ObjectRef obj;
        Seconds at;
    };

    void arm(RoutineEntry& e);
    Object* instantiate_at(Object& original, Object* parent, const Vec3* world_position);
    void run_starts();
    void run_taps();
    void run_updates();
    void run_routines();
    void run_invokes();
    void end_of_frame();
    void apply_scene_load(const std::string& name);
    // Removes the subtrees of `tops` in turn; what each object owns is looked up once for all.
    void remove_objects(const std::vector<ObjectRef>& tops);
    void remove_object(Object& o, const WorkOwners* owners);
    // Stops the routines and delayed calls of the subtree; `owners` may say who owns what.
    void stop_work(Object& root, const WorkOwners* owners);
    void untrack(Component& c);
    void collect_active_components(std::vector<Component*>& out, bool updating_only = false) const;
    // Calls f on every active object (inactive ones hide their subtree), depth first in scene
    // order, until f returns false.
    template <class F>
    void visit_active(F&& f) const {
        std::vector<Object*> stack;
        for (auto it = m_roots.rbegin(); it != m_roots.rend(); ++it) stack.push_back(it->get());
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            if (!o->active_self()) continue;
            if (!f(*o)) return;
            for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
        }
    }

    GameTime m_time;
    Random m_random;
    Random m_looks_random;
    WallClock m_clock;
    Input m_input;
    std::unique_ptr<SettingsStore> m_prefs;
    std::string m_notice;
    Seconds m_notice_until = 0;  // real time
    std::filesystem::path m_data_dir;
    std::filesystem::path m_scenes_dir;
    std::map<std::string, std::function<void(World&)>> m_scene_builders;

    std::vector<std::shared_ptr<Object>> m_roots;
    std::unordered_map<uint64_t, Object*> m_by_id;
    // Every object, in the scene or not yet (or no longer), active or not, by name, in no
    // particular order: a global find looks at the few of its name instead of the whole scene.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using ObjectsByKey = std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>>;
    ObjectsByKey m_by_name;
    // Every tagged object by tag, the same way: a find by tag sorts the few shown of that tag.
    ObjectsByKey m_by_tag;
    static void listed(ObjectsByKey& lists, const std::string& key, Object& o, size_t Object::* slot);
    static void unlisted(ObjectsByKey& lists, const std::string& key, Object& o, size_t Object::* slot);
    // The root of an object's chain of parents, when that root is one of the world's roots.
    bool in_scene(const Object& o) const;
    uint64_t m_last_id = 0;
    std::vector<std::vector<Object*>> m_spare_lists;
    std::vector<std::unique_ptr<RoutineEntry>> m_routines;
    // Entries of ended routines, kept for the routines that start next.
    std::vector<std::unique_ptr<RoutineEntry>> m_spare_routines;
    std::vector<std::shared_ptr<InvokeEntry>> m_invokes;
    std::vector<ObjectRef> m_pending_destroy;
    std::vector<DelayedDestroy> m_delayed_destroy;
    std::vector<std::pair<ObjectRef, Component*>> m_pending_starts;
    std::vector<std::pair<ObjectRef, Component*>> m_starting;  // the batch run_starts works through
    std::vector<FrameSystem*> m_systems;
    std::string m_scene_name;
    std::string m_pending_scene;
    std::string m_scene_error;
    ObjectRef m_last_tapped;
    // The components with an update of their own on objects active in the scene, in scene
    // order, kept as objects are shown, hidden, moved, cloned and removed and components added;
    // made again by a walk of the scene after a scene load or clear().
    std::vector<Component*> m_frame_components;
    bool m_frame_components_stale = true;
    // The list as it was when the running update pass began, once the list changed during it.
    std::vector<Component*> m_pass_components;
    bool m_in_update_pass = false;
    bool m_pass_copied = false;
    std::vector<Component*> m_joining;  // scratch of updates_join
    std::vector<const Object*> m_walk;  // scratch of updates_join and updates_leave
    void before_update_list_change();
    // The first place in the update list whose object does not come before `o` in scene order
    // (with `after_own`, nor is `o` itself).
    size_t update_slot(const Object& o, bool after_own) const;
    uint64_t m_structure_version = 0;
    // A removed component leaves an empty slot, found by m_tracked_slots; tracked() closes the
    // gaps of a list before handing it out, so removing many costs one pass.
    struct TrackedList {
        std::vector<Component*> components;
        size_t gaps = 0;
    };
    mutable std::unordered_map<const ComponentType*, TrackedList> m_tracked;
    mutable std::unordered_map<const Component*, size_t> m_tracked_slots;
    uint64_t m_tracked_changes = 0;  // components of tracked types woken or removed
    // The colliders of shown objects (each kind in the order they woke), which a tap is tested
    // against: kept while the structure version and the tracked lists stand.
    const std::vector<Collider*>& shown_colliders() const;
    mutable std::vector<Collider*> m_shown_colliders;
    mutable uint64_t m_shown_colliders_version = ~uint64_t{0};
    mutable uint64_t m_shown_colliders_tracked = ~uint64_t{0};
    // Kept while the structure version stands (see structure_changed()).
    struct TagList {
        uint64_t version = ~uint64_t{0};
        std::vector<Object*> objects;  // active in hierarchy, in hierarchy order
    };
    const std::vector<Object*>& tagged(const std::string& tag) const;
    mutable std::unordered_map<std::string, TagList> m_tag_lists;
    // Global finds by name or path (misses too), each answer with the structure version it
    // holds for; an answer out of date is worked out again in its place.
    struct Found {
        Object* object = nullptr;
        uint64_t version = 0;
    };
    mutable std::unordered_map<std::string, Found, NameHash, std::equal_to<>> m_found;
    Object* search(const std::string& name_or_path) const;
};

// Both walk the active objects depth first in scene order; the first stops at its first find.
template <class T>
T* World::find_component() const {
    T* found = nullptr;
    visit_active([&found](Object& o) {
        for (auto& c : o.components())
            if ((found = component_cast<T>(c.get()))) return false;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> World::find_components() const {
    std::vector<T*> out;
    visit_active([&out](Object& o) {
        for (auto& c : o.components())
            if (auto* t = component_cast<T>(c.get())) out.push_back(t);
        return true;
    });
    return out;
}

}  // namespace engine
