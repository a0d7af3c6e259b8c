/*
 * Finds entries of component type tables by name, keeps the registry of types, and carries out
 * what a component asks for itself. A call by name goes from Component::call or start_routine
 * through the type's slot index to a table entry, which runs the operation or makes the routine.
 * Routines and timed calls are handed to the world, so a component must belong to an object before
 * it uses them. Lookup marks and indexes are built on first use and rebuilt when a list's length
 * changes.
 */
#include "engine/component.h"

#include <map>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/world.h"

namespace engine {

uint32_t detail::next_cast_key() {
    static uint32_t last = 0;
    return last++;
}

namespace {
// One of 64 bits, picked from the length and the first and last characters: "start" gives 5*7 +
// 115*3 + 116 = 496, and 496 % 64 = 48. Names may share a bit, so a set bit proves nothing, while
// a clear one proves absence.
uint64_t name_mark(const std::string& n) {
    const size_t h = n.empty() ? 0 : n.size() * 7 + static_cast<unsigned char>(n.front()) * 3 + static_cast<unsigned char>(n.back());
    return uint64_t{1} << (h % 64);
}
}  // namespace

template <class List>
bool ComponentType::may_have(NameMarks& marks, const List& list, const std::string& name) {
    // Just the length is compared, so renaming an entry in place would leave stale marks. The
    // initial count of ~0 makes the first lookup build them.
    if (marks.count != list.size()) {
        marks.bits = 0;
        for (const auto& entry : list) marks.bits |= name_mark(entry.name);
        marks.count = list.size();
    }
    return (marks.bits & name_mark(name)) != 0;
}

const FieldInfo* ComponentType::field(const std::string& n) const {
    if (!may_have(m_field_marks, fields, n)) return nullptr;
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}
template <class List>
void ComponentType::index_names(NameIndex& index, const List& list) {
    // At least twice as many slots as names, so a search always meets an empty one.
    size_t size = 4;
    // Keeps size equal to 2 to the power bits. Five names give 4, 8, then 16 slots, with bits 4
    // and shift 28, so slot_of keeps the top four bits of its 32-bit product: 0 to 15.
    unsigned bits = 2;
    while (size < 2 * list.size()) {
        size *= 2;
        ++bits;
    }
    index.slots.assign(size, {0, 0});
    index.shift = 32 - bits;
    for (size_t i = 0; i < list.size(); ++i) {
        const uint32_t id = CallName(list[i].name).id();
        for (size_t h = slot_of(id, index.shift);; h = (h + 1) & (size - 1)) {
            auto& slot = index.slots[h];
            if (slot.second == 0) {
                slot = {id, static_cast<uint32_t>(i + 1)};
                break;
            }
            if (slot.first == id) break;  // the first of a name answers, as a search in order finds it
        }
    }
    index.count = list.size();
}
// find_named in the header calls this template from other source files, which see no body for it;
// a list of another entry type needs its own line here.
template void ComponentType::index_names(NameIndex&, const std::vector<MethodInfo>&);
template void ComponentType::index_names(NameIndex&, const std::vector<RoutineInfo>&);

namespace {
// Built on first use, since WS_REGISTER_COMPONENT adds types during static initialisation, whose
// order across source files is not fixed.
std::map<std::string, const ComponentType*>& registry() {
    static std::map<std::string, const ComponentType*> r;
    return r;
}
}  // namespace

void ComponentRegistry::add(const ComponentType& type) { registry()[type.name] = &type; }

const ComponentType* ComponentRegistry::find(const std::string& name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::names() {
    std::vector<std::string> out;
    for (auto& [n, t] : registry()) out.push_back(n);
    return out;
}

ObjectRef Component::object_ref() const { return m_object->ref(); }
World& Component::world() const { return m_object->world(); }

bool Component::is_active_and_enabled() const { return m_enabled && m_object && m_object->active_in_hierarchy(); }

void Component::set_enabled(bool on) {
    if (m_enabled == on) return;
    m_enabled = on;
    // A component not yet awake, or under an inactive object, just records the flag; no hook runs
    // here.
    if (!m_object || !m_awoken || !m_object->active_in_hierarchy()) return;
    if (on) {
        if (!m_enable_notified) {
            // Set before the hook, so that a set_enabled(false) made inside on_enable still
            // delivers on_disable.
            m_enable_notified = true;
            on_enable();
        }
        if (!m_started) world().schedule_start(*this);
    } else if (m_enable_notified) {
        m_enable_notified = false;
        on_disable();
    }
}

bool Component::call(const CallName& name, const Arg& arg) {
    const MethodInfo* m = type().method(name);
    if (!m) return false;
    m->call(*this, arg);
    return true;
}

bool Component::start_routine(const CallName& name, const Arg& arg) {
    const RoutineInfo* r = type().routine(name);
    if (!r) return false;
    if (!m_object->active_in_hierarchy()) {
        log("routine " + name.text() + " not started: " + m_object->path() + " is inactive");
        return false;
    }
    return world().start_routine_entry(*this, r->make(*this, arg), name);
}

void Component::start_routine(Routine r) { world().start_routine_entry(*this, std::move(r), CallName()); }

void Component::stop_routine(const CallName& name) { world().stop_routines(*this, name, true); }
// A last argument of false drops the limit to one name; cancel_invokes below takes the opposite
// sense, where true means all.
void Component::stop_all_routines() { world().stop_routines(*this, CallName(), false); }
bool Component::is_routine_running(const CallName& name) const { return world().has_routine(*this, name); }

void Component::invoke(const CallName& name, Seconds delay) { world().add_invoke(*this, name, delay, -1); }
void Component::invoke_repeating(const CallName& name, Seconds delay, Seconds interval) {
    world().add_invoke(*this, name, delay, interval);
}
void Component::cancel_invoke(const CallName& name) { world().cancel_invokes(*this, name, false); }
void Component::cancel_all_invokes() { world().cancel_invokes(*this, CallName(), true); }
bool Component::is_invoking(const CallName& name) const { return world().has_invoke(*this, name); }

std::string arg_to_text(const Arg& a) {
    struct V {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const ObjectRef& o) const { return o ? o->path() : "null"; }
    };
    return std::visit(V{}, a);
}

void FieldCodec<Color>::decode(const Json& j, Color& c, const RefContext&) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() == 7 && s[0] == '#') {
            auto hex = [&](size_t i) { return std::stoi(s.substr(i, 2), nullptr, 16) / 255.0f; };
            try {
                // "#ff8000" gives 1, 128/255 (about 0.502), 0 and alpha 1. When stoi throws, c is
                // still unassigned and control reaches the FieldError below.
                c = {hex(1), hex(3), hex(5), 1.0f};
                return;
            } catch (...) {
            }
        }
        throw FieldError{"expected a colour \"#rrggbb\" or [r, g, b, a]"};
    }
    if (!j.is_array() || j.size() < 3 || j.size() > 4) throw FieldError{"expected a colour \"#rrggbb\" or [r, g, b, a]"};
    for (auto& e : j) if (!e.is_number()) throw FieldError{"expected numbers in a colour"};
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
}

}  // namespace engine
