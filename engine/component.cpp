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
uint64_t name_mark(const std::string& n) {
    const size_t h = n.empty() ? 0 : n.size() * 7 + static_cast<unsigned char>(n.front()) * 3 + static_cast<unsigned char>(n.back());
    return uint64_t{1} << (h % 64);
}
}  // namespace

template <class List>
bool ComponentType::may_have(NameMarks& marks, const List& list, const std::string& name) {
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
const MethodInfo* ComponentType::method(const std::string& n) const {
    if (!may_have(m_method_marks, methods, n)) return nullptr;
    for (auto& m : methods)
        if (m.name == n) return &m;
    return nullptr;
}
const RoutineInfo* ComponentType::routine(const std::string& n) const {
    if (!may_have(m_routine_marks, routines, n)) return nullptr;
    for (auto& r : routines)
        if (r.name == n) return &r;
    return nullptr;
}

namespace {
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
    if (!m_object || !m_awoken || !m_object->active_in_hierarchy()) return;
    if (on) {
        if (!m_enable_notified) {
            m_enable_notified = true;
            on_enable();
        }
        if (!m_started) world().schedule_start(*this);
    } else if (m_enable_notified) {
        m_enable_notified = false;
        on_disable();
    }
}

bool Component::call(const std::string& name, const Arg& arg) {
    const MethodInfo* m = type().method(name);
    if (!m) return false;
    m->call(*this, arg);
    return true;
}

bool Component::start_routine(const std::string& name, const Arg& arg) {
    const RoutineInfo* r = type().routine(name);
    if (!r) return false;
    if (!m_object->active_in_hierarchy()) {
        log("routine " + name + " not started: " + m_object->path() + " is inactive");
        return false;
    }
    return world().start_routine_entry(*this, r->make(*this, arg), name);
}

void Component::start_routine(Routine r) { world().start_routine_entry(*this, std::move(r), std::string()); }

void Component::stop_routine(const std::string& name) { world().stop_routines(*this, name, true); }
void Component::stop_all_routines() { world().stop_routines(*this, std::string(), false); }
bool Component::is_routine_running(const std::string& name) const { return world().has_routine(*this, name); }

void Component::invoke(const std::string& name, Seconds delay) { world().add_invoke(*this, name, delay, -1); }
void Component::invoke_repeating(const std::string& name, Seconds delay, Seconds interval) {
    world().add_invoke(*this, name, delay, interval);
}
void Component::cancel_invoke(const std::string& name) { world().cancel_invokes(*this, name, false); }
void Component::cancel_all_invokes() { world().cancel_invokes(*this, std::string(), true); }
bool Component::is_invoking(const std::string& name) const { return world().has_invoke(*this, name); }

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
