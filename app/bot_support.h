// What the bot's policies share: the tap a policy chooses (BotChoice) and the step it completes
// (BotMark), the lookups of the scene they keep while its structure stands (KeptScene), the small
// looks at the screen every policy takes (an enabled collider, a bubble's picture), and the taps
// on the hall that both hospitals' floors take alike (BotFloor, over a traits record per
// hospital): the room for the patient being placed, the payment at the cash desk and the patient
// waiting at the reception desk.
#pragma once

#include <atomic>
#include <charconv>
#include <compare>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/collider.h"
#include "engine/component.h"
#include "engine/object_ref.h"
#include "engine/object.h"
#include "engine/sprite.h"
#include "engine/world.h"

namespace app {

// The step a tap completes, by the object it serves and the request's own numbers (how many
// requests it has left, the picture it shows): the same step is not made twice for one request.
struct BotMark {
    enum class Step : uint8_t { None, Pay, Lab, GoToSpot, Shelf, DoctorToSpot, SofaCounter, SofaServe };
    uint64_t object = 0;
    Step step = Step::None;
    int a = 0, b = 0, c = 0;

    bool empty() const { return step == Step::None; }
    auto operator<=>(const BotMark&) const = default;
};
using BotMarks = std::set<BotMark>;

// One tap a policy wants made now. Its texts are made only for a tap: a look that finds none
// (most looks, each asking several policies' parts) makes and drops no text.
struct BotChoice {
    engine::Object* target = nullptr;
    std::optional<std::string> why;
    // The step this tap completes; it is not made twice for the same request.
    BotMark mark;
    // A mini-game piece this tap picks up (its button's operation); none when unset or empty.
    std::optional<std::string> picks;
};

namespace bot {

constexpr const char* CUSTOMER_TAG = "customer";
constexpr const char* SELECTION_OVERLAY = "room_black_screen";
constexpr const char* CASH_DESK = "floor_Counters/Exit_reception";
constexpr const char* FLOOR_COUNTERS = "floor_Counters";
constexpr const char* ROOMS = "rooms";
constexpr const char* ROOM_PREFIX = "rooms/room";
// The sofas by the play-state record's occupant fields: the first sofa, then the second.
constexpr const char* FIRST_SOFA = "sofa/sofa30";
constexpr const char* SECOND_SOFA = "sofa/sofa31";

inline std::optional<int> number_of(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

inline const engine::Collider* enabled_collider(const engine::Object& o) {
    for (auto& c : o.components())
        if (auto* col = engine::component_cast<engine::Collider>(c.get()); col && col->enabled()) return col;
    return nullptr;
}

inline std::string id_of(const engine::Object& o) { return std::to_string(o.id()); }

// The object at `path` under `from` (Object::find_child), without a text made for each part of
// the path; null on a miss.
inline engine::Object* child_at(const engine::Object& from, std::string_view path) {
    const engine::Object* cur = &from;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        const engine::Object* next = nullptr;
        for (auto& ch : cur->children())
            if (ch->name() == part) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) return const_cast<engine::Object*>(cur);
        start = slash + 1;
    }
}

// An object's colliders as they stand while the scene's structure does (colliders are added
// with a change of it): whether the object takes taps is then its collider's own flag, read on
// each ask, without a look through its components.
class Colliders {
public:
    Colliders() = default;
    explicit Colliders(const engine::Object& o) {
        for (auto& c : o.components())
            if (auto* col = engine::component_cast<engine::Collider>(c.get())) {
                m_several = m_first != nullptr;
                if (!m_first) m_first = col;
            }
    }
    // Some collider of `o` (the object they were found on) is enabled now.
    bool enabled(const engine::Object& o) const {
        if (m_several) return enabled_collider(o) != nullptr;
        return m_first && m_first->enabled();
    }

private:
    const engine::Collider* m_first = nullptr;
    bool m_several = false;
};

// An object of the level by its path from the scene's top, when it shows: the same object the
// world's search by path finds (the level's top objects have names of their own), without
// walking the whole scene for it every frame.
inline engine::Object* shown(const engine::World& w, const std::string& path) {
    engine::Object* o = w.find_any(path);
    return o && o->active_in_hierarchy() ? o : nullptr;
}

// The object at `path` when it shows and takes taps now.
inline engine::Object* tappable_at(const engine::World& w, const std::string& path) {
    engine::Object* o = shown(w, path);
    return o && enabled_collider(*o) ? o : nullptr;
}

// A few names with a number each (the stations in the nurse's queue, the items her cart holds
// or will take): a flat list, since it holds a handful and is made again on each look. It keeps
// the names by view: they are the scene's own texts, which stand while the look is made.
class Tally {
public:
    // The number kept for `name`, made 0 on the first ask (as a map's operator[]).
    int& operator[](std::string_view name) {
        for (auto& [n, c] : m_entries)
            if (n == name) return c;
        if (m_entries.capacity() == 0) m_entries.reserve(8);  // one allocation for the handful it holds
        return m_entries.emplace_back(name, 0).second;
    }
    // 1 when `name` has been asked for or put in, else 0 (as a map's count()).
    size_t count(std::string_view name) const {
        for (const auto& e : m_entries)
            if (e.first == name) return 1;
        return 0;
    }
    template <class It>
    void insert(It first, It last) {
        for (; first != last; ++first) (*this)[*first] = 1;
    }
    // Empty again, keeping its room (a tally made again on each look allocates nothing).
    void clear() { m_entries.clear(); }

private:
    std::vector<std::pair<std::string_view, int>> m_entries;
};

// The bot's lookups of the scene, kept while its structure stands: until an object is made,
// removed, moved, shown, hidden, renamed or re-tagged, or a component added
// (World::structure_version()), every lookup gives the answer it gave before, and no object it
// handed out has gone, so the answers are plain pointers. The bot asks the same few dozen
// questions every frame, and the structure changes in about one frame of twenty-five, so a
// kept answer is found in a table by a hash of a few words of its key, with no text made for it.
class KeptScene {
    struct Entry {
        uint64_t version = ~uint64_t{0};
        engine::Object* object = nullptr;
        const engine::Collider* collider = nullptr;  // its collider, enabled or not
        bool several_colliders = false;              // then each ask looks for an enabled one
        bool shown = false;
    };

public:
    explicit KeptScene(const engine::World& w) : m_world(w) {}

    const engine::World& world() const { return m_world; }
    // The structure version the kept answers stand for.
    uint64_t version() {
        sync();
        return m_version;
    }

    // The object at `path` under `parent` (Object::find_child), or from the scene's top when
    // `parent` is null (World::find_any); active or not. Null on a miss.
    engine::Object* find(const engine::Object* parent, std::string_view path) { return entry(parent, path, {}).object; }
    // The object at `path` from the scene's top, when it shows (active in hierarchy).
    engine::Object* shown(std::string_view path) { return shown_entry(path, {}).object; }
    // The object at `folder` + "/" + `name`, when it shows.
    engine::Object* shown(std::string_view folder, std::string_view name) { return shown_entry(folder, name).object; }
    // The same, when it also takes taps now (its collider's enabled flag is read on each ask).
    engine::Object* tappable(std::string_view path) { return tappable_entry(shown_entry(path, {})); }
    engine::Object* tappable(std::string_view folder, std::string_view name) {
        return tappable_entry(shown_entry(folder, name));
    }

    // A lookup from the scene's top by a path that never changes, kept by the one who asks
    // (a member of its own), so that asking again costs no search of the kept answers.
    class Spot {
    public:
        explicit constexpr Spot(std::string_view path) : m_path(path) {}

    private:
        friend class KeptScene;
        std::string_view m_path;
        Entry m_entry;
    };
    // The object at the spot's path, when it shows; when it also takes taps now.
    engine::Object* shown(Spot& spot) { return spot_entry(spot).shown ? spot.m_entry.object : nullptr; }
    engine::Object* tappable(Spot& spot) {
        const Entry& e = spot_entry(spot);
        return e.shown ? tappable_entry(e) : nullptr;
    }

    // The active objects with this tag, in scene order (World::find_all_with_tag).
    const std::vector<engine::Object*>& tagged(const std::string& tag) {
        sync();
        Kept<std::vector<engine::Object*>>& k = m_tags[tag];
        if (k.version != m_version) {
            k.version = m_version;
            k.value = m_world.find_all_with_tag(tag);
        }
        return k.value;
    }
    // The first active object by this name or path (World::find).
    engine::Object* named(std::string_view name) { return entry(NAMED, name, {}).object; }

    // The scene's one component of type T (the level's screen, manager or play-state record),
    // or null: a lookup by type walks the whole scene. The answer stays while the structure
    // stands; then a find is looked for first on the object it was found on.
    template <class T>
    T* component() {
        sync();
        static const size_t type_slot = next_type_slot();
        if (type_slot >= m_found.size()) m_found.resize(type_slot + 1);
        Found& f = m_found[type_slot];
        if (f.version == m_version) return static_cast<T*>(f.component);
        f.version = m_version;
        if (engine::Object* o = f.ref.get(); o && o->active_in_hierarchy())
            if (T* c = o->get_component<T>()) return static_cast<T*>(f.component = c);
        T* c = m_world.find_component<T>();
        f.ref = c ? c->object().ref() : engine::ObjectRef();
        f.component = c;
        return c;
    }

    // The first component of type T on `o`, kept while the structure stands (a lookup by a
    // class that has subclasses casts each component).
    template <class T>
    T* component_of(const engine::Object& o) {
        sync();
        static const char type_key = 0;
        const uint64_t hash = mix(mix(HASH_SEED, reinterpret_cast<uintptr_t>(&o)), reinterpret_cast<uintptr_t>(&type_key));
        OfSlot& s = m_of.find_or_add(
            hash, [&](const OfSlot& s) { return s.object == &o && s.type == &type_key; },
            [&](OfSlot& s) {
                s.object = &o;
                s.type = &type_key;
            });
        if (s.version != m_version) {
            s.version = m_version;
            s.value = o.get_component<T>();
        }
        return static_cast<T*>(s.value);
    }

private:
    // An answer with the structure version it was found at; older answers are found again in
    // place, so that a change of the structure costs no new entries.
    template <class V>
    struct Kept {
        uint64_t version = ~uint64_t{0};
        V value{};
    };

    // A table of kept answers by hash, probed in turn from the hash's place; it never moves a
    // slot, and is emptied all at once when half full (patients come and go), before the new
    // answer goes in.
    template <class Slot>
    class Table {
    public:
        template <class Match, class Init>
        Slot& find_or_add(uint64_t hash, Match match, Init init) {
            if (m_slots.empty() || m_used >= CAPACITY / 2) {
                m_slots.assign(CAPACITY, Slot{});
                m_used = 0;
            }
            for (size_t i = hash & (CAPACITY - 1);; i = (i + 1) & (CAPACITY - 1)) {
                Slot& s = m_slots[i];
                if (!s.used) {
                    s.used = true;
                    s.hash = hash;
                    init(s);
                    ++m_used;
                    return s;
                }
                if (s.hash == hash && match(s)) return s;
            }
        }

    private:
        static constexpr size_t CAPACITY = 512;
        std::vector<Slot> m_slots;
        size_t m_used = 0;
    };

    struct EntrySlot {
        bool used = false;
        uint64_t hash = 0;
        const engine::Object* parent = nullptr;
        std::string key;  // the path, and the name after a slash
        Entry entry;
    };
    struct OfSlot {
        bool used = false;
        uint64_t hash = 0;
        const engine::Object* object = nullptr;
        const void* type = nullptr;
        uint64_t version = ~uint64_t{0};
        engine::Component* value = nullptr;
    };

    // The parent of the finds by name (World::find): no object has this address.
    static inline const char named_key = 0;
    static inline const engine::Object* const NAMED = reinterpret_cast<const engine::Object*>(&named_key);
    static constexpr uint64_t HASH_SEED = 0x243F6A8885A308D3ull;

    static size_t next_type_slot() {
        static std::atomic<size_t> next{0};
        return next++;
    }
    static uint64_t mix(uint64_t h, uint64_t word) {
        h = (h ^ word) * 0x9E3779B97F4A7C15ull;
        return h ^ (h >> 31);
    }
    // A text's length and its first and last eight characters.
    static uint64_t mix_text(uint64_t h, std::string_view s) {
        const size_t n = s.size();
        uint64_t first = 0, last = 0;
        if (n >= 8) {
            std::memcpy(&first, s.data(), 8);
            std::memcpy(&last, s.data() + n - 8, 8);
        } else {
            for (size_t i = 0; i < n; ++i) first = first << 8 | static_cast<unsigned char>(s[i]);
        }
        return mix(mix(h ^ n, first), last);
    }

    void sync() {
        if (m_version == m_world.structure_version()) return;
        m_version = m_world.structure_version();
        if (m_tags.size() > MAX_TAGS) m_tags.clear();
    }
    static constexpr size_t MAX_TAGS = 64;

    engine::Object* from_top(std::string_view path) const {
        const size_t slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (auto& root : m_world.roots()) {
            if (root->name() != first) continue;
            if (slash == std::string_view::npos) return root.get();
            if (engine::Object* o = child_at(*root, path.substr(slash + 1))) return o;
        }
        return nullptr;
    }
    static bool same_key(const std::string& key, std::string_view path, std::string_view name) {
        if (name.empty()) return key == path;
        return key.size() == path.size() + 1 + name.size() && std::string_view(key).starts_with(path) &&
               key[path.size()] == '/' && std::string_view(key).ends_with(name);
    }
    const Entry& entry(const engine::Object* parent, std::string_view path, std::string_view name) {
        sync();
        uint64_t hash = mix_text(mix(HASH_SEED, reinterpret_cast<uintptr_t>(parent)), path);
        if (!name.empty()) hash = mix_text(hash, name);
        EntrySlot& s = m_entries.find_or_add(
            hash, [&](const EntrySlot& s) { return s.parent == parent && same_key(s.key, path, name); },
            [&](EntrySlot& s) {
                s.parent = parent;
                s.key.assign(path);
                if (!name.empty()) s.key.append("/").append(name);
            });
        Entry& e = s.entry;
        if (e.version != m_version)
            fill(e, parent == NAMED ? m_world.find(s.key) : parent ? child_at(*parent, s.key) : from_top(s.key));
        return e;
    }
    const Entry& spot_entry(Spot& spot) {
        sync();
        if (spot.m_entry.version != m_version) fill(spot.m_entry, from_top(spot.m_path));
        return spot.m_entry;
    }
    void fill(Entry& e, engine::Object* found) const {
        e = Entry{};
        e.version = m_version;
        e.object = found;
        e.shown = found && found->active_in_hierarchy();
        if (found)
            for (auto& c : found->components())
                if (auto* col = engine::component_cast<engine::Collider>(c.get())) {
                    e.several_colliders = e.collider != nullptr;
                    e.collider = col;
                }
    }
    Entry shown_entry(std::string_view path, std::string_view name) {
        const Entry& e = entry(nullptr, path, name);
        return e.shown ? e : Entry{};
    }
    static engine::Object* tappable_entry(const Entry& e) {
        if (e.several_colliders) return enabled_collider(*e.object) ? e.object : nullptr;
        return e.collider && e.collider->enabled() ? e.object : nullptr;
    }

    const engine::World& m_world;
    uint64_t m_version = ~uint64_t{0};
    Table<EntrySlot> m_entries;
    Table<OfSlot> m_of;
    std::unordered_map<std::string, Kept<std::vector<engine::Object*>>> m_tags;
    struct Found {
        engine::ObjectRef ref;                   // the object of the last find
        engine::Component* component = nullptr;  // the answer while the structure stands
        uint64_t version = ~uint64_t{0};
    };
    std::vector<Found> m_found;  // by the type's slot
};

// Every object under `root` (itself included) that carries a T and is active in the scene.
template <class T>
void collect(engine::Object& root, std::vector<T*>& out) {
    if (!root.active_self()) return;
    if (auto* t = root.get_component<T>()) out.push_back(t);
    for (auto& c : root.children()) collect(*c, out);
}

// The level's one component of type T (its screen, manager or play-state record), found once
// per scene: a lookup by type walks the whole scene, and the bot asks several times a frame.
template <class T>
T* cached(const engine::World& w, engine::ObjectRef& cache) {
    if (engine::Object* o = cache.get(); o && o->active_in_hierarchy())
        if (T* c = o->get_component<T>()) return c;
    T* found = w.find_component<T>();
    cache = found ? found->object().ref() : engine::ObjectRef();
    return found;
}

// The sprite of the picture a bubble of `character` shows, when the bubble itself is up (open or
// not, its own flag); null otherwise. It stands with the structure; its picture is read on each ask.
inline const engine::Sprite* bubble_sprite(const engine::Object& character, const char* bubble, const char* picture) {
    const engine::Object* b = child_at(character, bubble);
    if (!b || !b->active_self()) return nullptr;
    const engine::Object* p = child_at(character, picture);
    return p ? p->get_component<engine::Sprite>() : nullptr;
}

// The hall's rooms (components of type Room under "rooms") in scene order, found once per
// hall; the shown ones are handed out, kept while the scene's structure stands.
template <class Room>
class HallRooms {
public:
    const std::vector<Room*>& shown_rooms(KeptScene& scene) const {
        const engine::World& w = scene.world();
        if (m_version == w.structure_version()) return m_shown;
        m_version = w.structure_version();
        m_shown.clear();
        engine::Object* hall = scene.shown(m_hall_spot);
        if (!hall) return m_shown;
        // The rooms are found once per hall; which of them show, once per structure.
        if (hall != m_hall.get()) {
            m_hall = hall->ref();
            m_rooms.clear();
            std::vector<engine::Object*> stack{hall};
            while (!stack.empty()) {
                engine::Object* o = stack.back();
                stack.pop_back();
                if (auto* room = o->get_component<Room>()) m_rooms.emplace_back(room);
                for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
            }
        }
        for (auto& ref : m_rooms)
            if (Room* room = ref.get(); room && room->object().active_in_hierarchy()) m_shown.push_back(room);
        return m_shown;
    }

private:
    mutable KeptScene::Spot m_hall_spot{ROOMS};
    mutable engine::ObjectRef m_hall;
    mutable std::vector<engine::CompRef<Room>> m_rooms;
    mutable uint64_t m_version = ~uint64_t{0};
    mutable std::vector<Room*> m_shown;
};

// The hall's taps that both hospitals take alike. Traits name the hospital's customer manager
// (`Manager`), play-state record (`Player`), visit holder (`Holder`) and patient walker
// (`Walker`). It keeps the patients that could come to the desk while the scene's structure
// stands, and reads their state on each ask.
template <class Traits>
class BotFloor {
public:
    using Manager = typename Traits::Manager;
    using Player = typename Traits::Player;
    using Holder = typename Traits::Holder;
    using Walker = typename Traits::Walker;

    explicit BotFloor(KeptScene& scene) : m_scene(scene) {}

    // The room selection is open (its dark overlay shows).
    bool selection_open() { return m_scene.shown(m_selection) != nullptr; }

    // The room selection is open for a tapped patient: the room it is for.
    BotChoice selected_room(const Player& ps) {
        if (!selection_open() || ps.Selected_Patient_Disease == 0) return {};
        engine::Object* room = m_scene.tappable(ROOM_PREFIX + std::to_string(ps.Selected_Patient_Disease));
        if (!room) return {};
        return {room, "room for the selected patient", {}, {}};
    }

    // The head of the pay queue waits at the cash desk.
    BotChoice payment(const Manager& cm, const BotMarks& done) {
        if (cm.customer_onExitreception.empty()) return {};
        engine::Object* head = cm.customer_onExitreception.front().get();
        const Holder* h = head ? m_scene.component_of<Holder>(*head) : nullptr;
        engine::Object* desk = m_scene.tappable(m_cash_desk);
        if (!h || !h->customer_pay_wait || !desk) return {};
        const BotMark mark{head->id(), BotMark::Step::Pay};
        if (done.count(mark)) return {};
        return {desk, "take the payment", mark, {}};
    }

    // A patient at the reception desk: to its room, or to a chair while the room is busy.
    BotChoice desk_patient() {
        const engine::World& w = m_scene.world();
        if (m_version != w.structure_version()) {
            m_version = w.structure_version();
            // A patient listed before (the same object, by its number) keeps its components, as
            // components are only ever added; the list comes in scene order, mostly as it was.
            std::swap(m_patients, m_old_patients);
            m_patients.clear();
            size_t old = 0;
            for (engine::Object* patient : m_scene.tagged(CUSTOMER_TAG)) {
                if (old >= m_old_patients.size() || m_old_patients[old].object != patient) old = 0;
                while (old < m_old_patients.size() && m_old_patients[old].object != patient) ++old;
                if (old < m_old_patients.size() && m_old_patients[old].id == patient->id()) {
                    m_patients.push_back(m_old_patients[old++]);
                    continue;
                }
                const Holder* h = patient->get_component<Holder>();
                if (!h || !patient->get_component<Walker>()) continue;
                if (const auto* col = patient->get_component<engine::BoxCollider2D>())
                    m_patients.push_back({patient, patient->id(), h, col});
            }
        }
        for (const Patient& p : m_patients)
            if (p.holder->move_to_reception && p.collider->enabled()) return {p.object, "patient at the desk", {}, {}};
        return {};
    }

private:
    struct Patient {
        engine::Object* object;
        uint64_t id;
        const Holder* holder;
        const engine::BoxCollider2D* collider;
    };
    KeptScene& m_scene;
    KeptScene::Spot m_selection{SELECTION_OVERLAY};
    KeptScene::Spot m_cash_desk{CASH_DESK};
    uint64_t m_version = ~uint64_t{0};
    std::vector<Patient> m_patients;  // tagged, with a visit holder, a walker and a collider
    std::vector<Patient> m_old_patients;
};

}  // namespace bot
}  // namespace app
