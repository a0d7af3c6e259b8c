// Component: behaviour attached to an object. The world calls its lifecycle hooks:
//   awake      once, when its object is first active in the hierarchy (at once for a clone)
//   on_enable  whenever it becomes effectively enabled (enabled flag and object active)
//   start      once, before its first frame call (the frame after it woke)
//   update     every frame while effectively enabled
//   on_tap     when a touch lands on its object's collider (frontmost only), while enabled
//   on_disable whenever it stops being effectively enabled
//   on_destroy when its object is removed (at the end of the frame it was destroyed in)
//
// Each class declares, once, in `static void declare(TypeBuilder<T>&)`, its configured fields,
// its operations callable by name and its routines startable by name. Nothing outside that
// table is reachable by name. Declare the class with WS_COMPONENT(T) and register it with
// WS_REGISTER_COMPONENT(T) in its source file.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/arg.h"
#include "engine/call_name.h"
#include "engine/fields.h"
#include "engine/routine.h"

namespace engine {

class Object;
class World;
class Component;

// Draw order and hit order: sorting layer, then order in layer, then z (lower z is nearer).
struct SortKey {
    int layer = 0;
    int order = 0;
    friend auto operator<=>(const SortKey&, const SortKey&) = default;
};

struct FieldInfo {
    std::string name;
    std::function<Json(const Component&, const RefContext&)> get;
    std::function<void(Component&, const Json&, const RefContext&)> set;
    // For a field of plain values (see PlainField), a copy from another component of the
    // class: what set(get()) gives, without the JSON between (cloning). Empty otherwise.
    std::function<void(Component&, const Component&)> copy;
};

// Field types whose JSON form reads back as the very same value and holds no reference: a
// clone copies them as they are.
template <class M>
struct PlainField : std::false_type {};
template <>
struct PlainField<bool> : std::true_type {};
template <>
struct PlainField<int> : std::true_type {};
template <>
struct PlainField<float> : std::true_type {};
template <>
struct PlainField<double> : std::true_type {};
template <>
struct PlainField<std::string> : std::true_type {};
template <>
struct PlainField<Vec3> : std::true_type {};
template <>
struct PlainField<Color> : std::true_type {};
template <class E>
struct PlainField<std::vector<E>> : PlainField<E> {};
template <class V>
struct PlainField<std::map<std::string, V>> : PlainField<V> {};

// An operation of a table. TypeBuilder::method fills in the member function it calls and how
// (a plain function that reads the argument as the member's parameter).
struct MethodInfo {
    std::string name;
    void call(Component& c, const Arg& a) const { invoke(member, c, a); }
    void (*invoke)(const void* member, Component& c, const Arg& a) = nullptr;
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};
};

// A routine of a table, the same way.
struct RoutineInfo {
    std::string name;
    Routine make(Component& c, const Arg& a) const { return start(member, c, a); }
    Routine (*start)(const void* member, Component& c, const Arg& a) = nullptr;
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};
};

class ComponentType {
public:
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;
    // The world keeps a list of the components of a tracked type (World::tracked), so a system
    // that runs every frame over a few of them need not walk the whole scene.
    bool tracked = false;

    const FieldInfo* field(const std::string& n) const;
    // The first operation or routine of that name; null when there is none.
    const MethodInfo* method(const CallName& n) const { return find_named(m_method_index, methods, n.id()); }
    const RoutineInfo* routine(const CallName& n) const { return find_named(m_routine_index, routines, n.id()); }

    // Whether a component of this table, whose class is `cls`, is also of the class with cast
    // key `key` (see component_cast); `probe` answers the first time, and the answer is kept
    // for the class. A second class sharing the table (a subclass without a table of its own)
    // is probed every time.
    template <class Probe>
    bool is_of_class(const std::type_info& cls, uint32_t key, Probe probe) const {
        if (m_cast_class != &cls) {
            if (m_cast_class) return probe();
            m_cast_class = &cls;
        }
        if (key >= m_cast_answers.size()) m_cast_answers.resize(key + 1, CastAnswer::Unknown);
        CastAnswer& a = m_cast_answers[key];
        if (a == CastAnswer::Unknown) a = probe() ? CastAnswer::Yes : CastAnswer::No;
        return a == CastAnswer::Yes;
    }

private:
    // A mark per name of a list, so that a lookup of a name no entry has mostly ends at once
    // (a call by name is sent to every component of an object); made again when the list grows.
    struct NameMarks {
        size_t count = ~size_t{0};
        uint64_t bits = 0;
    };
    template <class List>
    static bool may_have(NameMarks& marks, const List& list, const std::string& name);
    mutable NameMarks m_field_marks;
    // Where the first entry of each name of a list is, by the name's number: a table of open
    // slots, made again when the list grows.
    struct NameIndex {
        size_t count = ~size_t{0};
        unsigned shift = 30;
        std::vector<std::pair<uint32_t, uint32_t>> slots;  // name number, place in the list + 1 (0: empty)
    };
    static size_t slot_of(uint32_t id, unsigned shift) { return (id * 0x9E3779B9u) >> shift; }
    template <class List>
    static void index_names(NameIndex& index, const List& list);
    template <class List>
    static const typename List::value_type* find_named(NameIndex& index, const List& list, uint32_t id) {
        if (index.count != list.size()) index_names(index, list);
        const size_t mask = index.slots.size() - 1;
        for (size_t h = slot_of(id, index.shift);; h = (h + 1) & mask) {
            const auto& slot = index.slots[h];
            if (slot.second == 0) return nullptr;
            if (slot.first == id) return &list[slot.second - 1];
        }
    }
    mutable NameIndex m_method_index, m_routine_index;

    enum class CastAnswer : unsigned char { Unknown, Yes, No };
    mutable const std::type_info* m_cast_class = nullptr;
    mutable std::vector<CastAnswer> m_cast_answers;  // by cast key
};

namespace detail {
uint32_t next_cast_key();
// A small number of its own for each class that components are cast to.
template <class T>
uint32_t cast_key() {
    static const uint32_t key = next_cast_key();
    return key;
}
}  // namespace detail

// Component types by name, for scene files.
class ComponentRegistry {
public:
    static void add(const ComponentType& type);
    static const ComponentType* find(const std::string& name);
    static std::vector<std::string> names();
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(ComponentType& t) : m_type(t) {}

    template <class M, class C>
        requires std::derived_from<T, C>
    TypeBuilder& field(std::string name, M C::*member) {
        m_type.fields.push_back(FieldInfo{
            std::move(name),
            [member](const Component& c, const RefContext& ctx) {
                return FieldCodec<M>::encode(static_cast<const T&>(c).*member, ctx);
            },
            [member](Component& c, const Json& j, const RefContext& ctx) {
                FieldCodec<M>::decode(j, static_cast<T&>(c).*member, ctx);
                written(c);
            },
            {}});
        if constexpr (PlainField<M>::value)
            m_type.fields.back().copy = [member](Component& to, const Component& from) {
                static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
                written(to);
            };
        return *this;
    }

    template <class R, class C, class... P>
        requires std::derived_from<T, C>
    TypeBuilder& method(std::string name, R (C::*fn)(P...)) {
        static_assert(sizeof...(P) <= 1, "operations called by name take at most one argument");
        using Fn = R (C::*)(P...);
        MethodInfo m;
        m.name = std::move(name);
        keep_member(m.member, fn);
        m.invoke = [](const void* member, Component& c, const Arg& a) {
            const Fn f = kept_member<Fn>(member);
            if constexpr (sizeof...(P) == 0) {
                (void)a;
                (static_cast<T&>(c).*f)();
            } else {
                (static_cast<T&>(c).*f)(arg_as<std::remove_cvref_t<P>>(a)...);
            }
        };
        m_type.methods.push_back(std::move(m));
        return *this;
    }

    template <class C, class... P>
        requires std::derived_from<T, C>
    TypeBuilder& routine(std::string name, Routine (C::*fn)(P...)) {
        static_assert(sizeof...(P) <= 1, "routines started by name take at most one argument");
        using Fn = Routine (C::*)(P...);
        RoutineInfo r;
        r.name = std::move(name);
        keep_member(r.member, fn);
        r.start = [](const void* member, Component& c, const Arg& a) -> Routine {
            const Fn f = kept_member<Fn>(member);
            if constexpr (sizeof...(P) == 0) {
                (void)a;
                return (static_cast<T&>(c).*f)();
            } else {
                return (static_cast<T&>(c).*f)(arg_as<std::remove_cvref_t<P>>(a)...);
            }
        };
        m_type.routines.push_back(std::move(r));
        return *this;
    }

    // Lets World::tracked list this type's components.
    TypeBuilder& track() {
        m_type.tracked = true;
        return *this;
    }

    // Takes over the table of a base component class (fields, operations and routines).
    template <class Base>
        requires std::derived_from<T, Base>
    TypeBuilder& inherit() {
        ComponentType b;
        TypeBuilder<Base> bb(b);
        Base::declare(bb);
        m_type.fields.insert(m_type.fields.end(), b.fields.begin(), b.fields.end());
        m_type.methods.insert(m_type.methods.end(), b.methods.begin(), b.methods.end());
        m_type.routines.insert(m_type.routines.end(), b.routines.begin(), b.routines.end());
        return *this;
    }

private:
    // A member function kept in a table entry's bytes, and read back.
    template <size_t N, class Fn>
    static void keep_member(unsigned char (&to)[N], Fn fn) {
        static_assert(sizeof(Fn) <= N && std::is_trivially_copyable_v<Fn>);
        std::memcpy(to, &fn, sizeof(Fn));
    }
    template <class Fn>
    static Fn kept_member(const void* from) {
        Fn fn;
        std::memcpy(&fn, from, sizeof(Fn));
        return fn;
    }
    // A class that keeps something worked out from its fields hears of every write.
    static void written(Component& c) {
        if constexpr (requires(T& t) { t.fields_written(); }) static_cast<T&>(c).fields_written();
    }
    ComponentType& m_type;
};

// A new component of type T, marked with whether T has an update() of its own.
template <class T>
std::unique_ptr<T> make_component();

template <class T>
ComponentType build_component_type(const char* name) {
    ComponentType t;
    t.name = name;
    if constexpr (!std::is_abstract_v<T>) t.create = [] { return std::unique_ptr<Component>(make_component<T>()); };
    TypeBuilder<T> b(t);
    T::declare(b);
    return t;
}

class Component {
public:
    virtual ~Component() = default;
    virtual const ComponentType& type() const = 0;
    static void declare(TypeBuilder<Component>&) {}

    Object& object() const { return *m_object; }
    ObjectRef object_ref() const;
    World& world() const;

    bool enabled() const { return m_enabled; }
    void set_enabled(bool on);
    // Enabled and its object active in the hierarchy.
    bool is_active_and_enabled() const;

    // Calls an operation of this component's table by name; false when it has none of that name.
    bool call(const CallName& name, const Arg& arg = {});

    // Starts a routine of this component's table by name (always a new instance).
    // Returns false when the table has no such routine or the object is inactive.
    bool start_routine(const CallName& name, const Arg& arg = {});
    // Hands a routine that was called directly to the world; it cannot be stopped by name.
    void start_routine(Routine r);
    // Stops every routine of that name that this component started by name.
    void stop_routine(const CallName& name);
    void stop_all_routines();
    bool is_routine_running(const CallName& name) const;

    // Calls an operation of this component by name after `delay` seconds of game time.
    void invoke(const CallName& name, Seconds delay);
    void invoke_repeating(const CallName& name, Seconds delay, Seconds interval);
    void cancel_invoke(const CallName& name);
    void cancel_all_invokes();
    bool is_invoking(const CallName& name) const;

    // Lifecycle hooks; see the top of this file.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void on_tap() {}
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_application_focus(bool /*focused*/) {}
    // Only components of persistent objects hear of scene loads.
    virtual void on_scene_loaded(const std::string& /*scene*/) {}
    // A look that draws its object sets the object's draw and hit order.
    virtual std::optional<SortKey> sort_key() const { return std::nullopt; }

private:
    friend class Object;
    friend class World;
    friend class SceneLoader;
    template <class T>
    friend std::unique_ptr<T> make_component();
    Object* m_object = nullptr;
    // False when the class only inherits the empty update(): the update pass skips it. Made
    // without its type known (a bare unique_ptr), a component counts as updating.
    bool m_has_update = true;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enable_notified = false;  // on_enable delivered and on_disable not yet
    bool m_start_pending = false;
};

// Whether T's update() is the empty one of Component (true), or its own or a base's (false).
// When the member cannot be named from here (a non-public override), it counts as its own.
template <class T>
constexpr bool inherits_empty_update() {
    if constexpr (requires { &T::update; }) return std::is_same_v<decltype(&T::update), void (Component::*)()>;
    else return false;
}

template <class T>
std::unique_ptr<T> make_component() {
    auto c = std::make_unique<T>();
    static_cast<Component*>(c.get())->m_has_update = !inherits_empty_update<T>();
    return c;
}

// The component as a T, or null. Lookups by type run every frame over every component of a
// scene, and a dynamic_cast walks the class hierarchy comparing type names on each miss. A final
// class with a type table of its own is recognised by its table (a pointer test), another final
// class by its exact type; for any other component class the answer of the first dynamic_cast
// is kept per class of component (ComponentType::is_of_class), since the class alone decides it.
template <class T>
T* component_cast(Component* c) {
    constexpr bool own_table = std::is_same_v<decltype(&T::type), const ComponentType& (T::*)() const>;
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else if constexpr (std::is_final_v<T> && own_table) {
        return c && &c->type() == &T::static_type() ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::is_final_v<T>) {
        return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else if constexpr (std::derived_from<T, Component>) {
        if (!c) return nullptr;
        const ComponentType& table = c->type();
        if constexpr (own_table)
            if (&table == &T::static_type()) return static_cast<T*>(c);
        const bool is_t = table.is_of_class(typeid(*c), detail::cast_key<T>(), [c] { return dynamic_cast<T*>(c) != nullptr; });
        return is_t ? static_cast<T*>(c) : nullptr;
    } else {
        return dynamic_cast<T*>(c);
    }
}
template <class T>
const T* component_cast(const Component* c) {
    return component_cast<T>(const_cast<Component*>(c));
}

template <class T>
CompRef<T>::CompRef(T* c) : m_obj(c ? c->object_ref() : ObjectRef{}) {}

}  // namespace engine

// In the class body: the static type table and its accessor.
#define WS_COMPONENT(T)                                                       \
public:                                                                       \
    static const ::engine::ComponentType& static_type();                      \
    const ::engine::ComponentType& type() const override { return static_type(); }

// In one source file: builds the table from T::declare and adds it to the registry.
#define WS_REGISTER_COMPONENT(T)                                              \
    const ::engine::ComponentType& T::static_type() {                         \
        static const ::engine::ComponentType t = ::engine::build_component_type<T>(#T); \
        return t;                                                             \
    }                                                                         \
    namespace {                                                               \
    [[maybe_unused]] const bool ws_registered_##T = [] {                      \
        ::engine::ComponentRegistry::add(T::static_type());                   \
        return true;                                                          \
    }();                                                                      \
    }
