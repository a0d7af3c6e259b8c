/*
 * Turns a scene document into a tree of objects with their components, and also clones such trees
 * and describes them as Json. Loading takes two passes: the first builds the objects and queues
 * each component with its part of the document, the second decodes the queued fields, when a
 * reference can already find any object of the scene. Cloning has the same two steps, with
 * references carried as ids instead of paths. Faults found during the passes travel as exceptions
 * and become an error Result at the end of the load.
 */
#include "engine/scene_loader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <functional>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene_doc.h"
#include "engine/scene_file_cache.h"
#include "engine/world.h"

namespace engine {

namespace {

// References in scene files and `show`: paths. A path's first part names a root (of the scene
// being loaded first, then of the world; the first such root under which the rest is found),
// each later part the first child of that name. Looked up by name through tables made the first
// time a root list or an object's children are searched, so resolving a scene's references costs
// its size once, however many point into one long list of siblings.
class PathRefs : public RefContext {
public:
    // Without scene roots, only the world's are searched. The tables hold plain pointers and are
    // not refreshed, so an instance must not be used after a change to the objects it has
    // searched.
    PathRefs(World& world, const std::vector<std::shared_ptr<Object>>* scene_roots)
        : m_world(world), m_roots(scene_roots) {}

    Json encode(const ObjectRef& ref) const override {
        if (!ref) return nullptr;
        return ref->path();
    }
    bool decode(const Json& j, ObjectRef& out) const override {
        if (!j.is_string()) return false;
        const std::string& path = j.get_ref<const std::string&>();
        const size_t slash = path.find('/');
        const std::string_view first = std::string_view(path).substr(0, slash);
        // A name keeps every root that bears it, in order, because the rest of the path may exist
        // only under a later one. For "hud/bar/fill", first is "hud" and follow gets "bar/fill".
        auto try_roots = [&](const std::vector<std::shared_ptr<Object>>& roots, RootTable& table) -> Object* {
            if (!table.made) {
                for (auto& r : roots) table.by_name[r->name()].push_back(r.get());
                table.made = true;
            }
            auto it = table.by_name.find(first);
            if (it == table.by_name.end()) return nullptr;
            for (Object* r : it->second) {
                if (slash == std::string::npos) return r;
                if (Object* f = follow(*r, std::string_view(path).substr(slash + 1))) return f;
            }
            return nullptr;
        };
        Object* f = m_roots ? try_roots(*m_roots, m_scene_table) : nullptr;
        if (!f) f = try_roots(m_world.roots(), m_world_table);
        if (!f) return false;
        out = ObjectRef(f);
        return true;
    }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct RootTable {
        bool made = false;
        std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> by_name;
    };
    using ChildTable = std::unordered_map<std::string, Object*, Hash, std::equal_to<>>;

    // As Object::find_child: each part the first child of that name.
    Object* follow(Object& from, std::string_view rest) const {
        Object* cur = &from;
        size_t start = 0;
        for (;;) {
            const size_t s = rest.find('/', start);
            // For "bar/fill" the first round takes "bar" and moves start to 4, the second takes
            // "fill" and returns its object.
            const std::string_view part = rest.substr(start, s == std::string_view::npos ? std::string_view::npos : s - start);
            auto [table, fresh] = m_children.try_emplace(cur);
            // try_emplace leaves an existing entry alone, so the first of same-named children
            // wins.
            if (fresh)
                for (auto& ch : cur->children()) table->second.try_emplace(ch->name(), ch.get());
            auto it = table->second.find(part);
            if (it == table->second.end()) return nullptr;
            cur = it->second;
            if (s == std::string_view::npos) return cur;
            start = s + 1;
        }
    }

    World& m_world;
    const std::vector<std::shared_ptr<Object>>* m_roots;
    mutable RootTable m_scene_table, m_world_table;
    mutable std::unordered_map<const Object*, ChildTable> m_children;
};

// References while cloning: object ids, mapped into the copy where they point inside it.
class CloneRefs : public RefContext {
public:
    // The map is held by reference: it must outlive this object and be full before the first
    // decode, or references into the copy would resolve to the originals.
    CloneRefs(World& world, const std::unordered_map<uint64_t, Object*>& map) : m_world(world), m_map(map) {}
    Json encode(const ObjectRef& ref) const override {
        if (!ref) return nullptr;
        return ref->id();
    }
    bool decode(const Json& j, ObjectRef& out) const override {
        if (!j.is_number_unsigned()) return false;
        uint64_t id = j.get<uint64_t>();
        auto it = m_map.find(id);
        Object* o = it != m_map.end() ? it->second : m_world.object_by_id(id);
        // An id that no longer names an object gives an empty reference, not an error.
        if (!o) { out.reset(); return true; }
        out = ObjectRef(o);
        return true;
    }

private:
    World& m_world;
    const std::unordered_map<uint64_t, Object*>& m_map;
};


// How errors name an object: its path from its root, as the loader met it.
std::string where_of(const Object* o) {
    if (!o) return "";
    std::string up = where_of(o->parent());
    return up.empty() ? o->name() : up + "/" + o->name();
}

// An object's position, scale or rotation: numbers in a float's range are read as they stand;
// anything else goes through the field codec, for its error.
Vec3 read_vec(const SceneDoc& doc, const SceneDoc::Node* j, const char* key, Vec3 fallback, const Object& obj) {
    if (!j) return fallback;
    if (j->is_array() && (j->count == 2 || j->count == 3)) {
        // With two numbers the third stays 0, for scale too: [2, 3] reads as {2, 3, 0}.
        float xyz[3] = {0, 0, 0};
        bool plain = true;
        for (size_t i = 0; i < j->count && plain; ++i) {
            const SceneDoc::Node& e = doc.element(*j, i);
            const double d = e.number();
            // A value such as 1e39, past a float's largest of about 3.4e38, ends the quick way and
            // goes to the codec.
            plain = e.is_number() && std::fabs(d) <= std::numeric_limits<float>::max();
            xyz[i] = static_cast<float>(d);
        }
        if (plain) return {xyz[0], xyz[1], xyz[2]};
    }
    Vec3 v;
    PathRefs none(*World::current(), nullptr);
    try {
        FieldCodec<Vec3>::decode(doc.to_json(*j), v, none);
    } catch (const FieldError& e) {
        throw FieldError{where_of(&obj) + ": " + key + ": " + e.message};
    }
    return v;
}

}  // namespace

// What a load gathers while it builds: each component whose fields are set once every object
// exists (references may point anywhere in the scene), and the component types by the names the
// file uses, so that each name is looked up in the registry once.
struct SceneLoader::Building {
    // The component is owned by the object tree being built, while spec and type point into the
    // document, so both must live until the fields are applied.
    struct PendingFields {
        Component* component;
        const SceneDoc::Node* spec;
        std::string_view type;  // as the file names it
    };
    std::vector<PendingFields> pending;
    std::unordered_map<std::string_view, const ComponentType*> types;

    const ComponentType* type(std::string_view name) {
        auto [it, fresh] = types.try_emplace(name, nullptr);
        if (fresh) it->second = ComponentRegistry::find(std::string(name));
        return it->second;
    }
};

// Builds one object with its components and, by recursion, its children; component fields are only
// queued in building, not set. A fault in the spec throws FieldError, and the shared pointers then
// free what was built so far. Component pointers already queued may dangle after that, so the
// queue must not be used after a throw.
std::shared_ptr<Object> SceneLoader::build_object(World& world, const SceneDoc& doc, const SceneDoc::Node& spec,
                                                  Object* parent, int depth, Building& building) {
    auto above = [&] {
        std::string p = where_of(parent);
        return p.empty() ? std::string("scene") : p;
    };
    if (!spec.is_object()) throw FieldError{above() + ": an object must be a JSON object"};
    // The keys an object may have, found in one pass over its members (in key order, so the
    // first unknown key named is the first in that order).
    enum Key { Name, Tag, Active, Position, Scale, Rotation, Persistent, Components, Children, KEYS };
    // The order must match enum Key, since an index found here is used as a Key.
    static constexpr std::string_view known[KEYS] = {"name", "tag", "active", "position", "scale", "rotation", "persistent", "components", "children"};
    const SceneDoc::Node* at[KEYS] = {};
    std::string_view unknown;
    bool any_unknown = false;
    for (size_t i = 0; i < spec.count; ++i) {
        const std::string_view k = doc.key(spec, i);
        const auto* found = std::find(std::begin(known), std::end(known), k);
        if (found != std::end(known)) at[found - std::begin(known)] = &doc.value(spec, i);
        else if (!any_unknown) unknown = k, any_unknown = true;
    }
    // Checked before unknown keys are reported, so that such an error can name the object.
    if (!at[Name] || !at[Name]->is_string()) throw FieldError{above() + ": an object without a \"name\""};
    const std::string_view name = doc.text(*at[Name]);
    if (any_unknown) {
        const std::string up = where_of(parent);
        throw FieldError{(up.empty() ? std::string(name) : up + "/" + std::string(name)) + ": unknown key \"" +
                         std::string(unknown) + "\""};
    }
    auto obj = std::make_shared<Object>(world, std::string(name));
    // Set before the remaining checks, because where_of climbs through the parents to give a path
    // such as "hud/bar".
    obj->m_parent = parent;
    auto where = [&] { return where_of(obj.get()); };
    if (const SceneDoc::Node* tag = at[Tag]) {
        if (!tag->is_string()) throw FieldError{where() + ": tag must be a text"};
        obj->set_tag(std::string(doc.text(*tag)));
    }
    if (const SceneDoc::Node* active = at[Active]) {
        if (!active->is_boolean()) throw FieldError{where() + ": active must be true or false"};
        obj->m_active = active->boolean;
    }
    obj->m_position = read_vec(doc, at[Position], "position", {}, *obj);
    obj->m_scale = read_vec(doc, at[Scale], "scale", {1, 1, 1}, *obj);
    obj->m_rotation = read_vec(doc, at[Rotation], "rotation", {}, *obj);
    if (const SceneDoc::Node* persistent = at[Persistent]) {
        if (!persistent->is_boolean()) throw FieldError{where() + ": persistent must be true or false"};
        obj->m_persistent = persistent->boolean;
    }
    if (const SceneDoc::Node* components = at[Components]) {
        if (!components->is_array()) throw FieldError{where() + ": components must be a list"};
        obj->m_components.reserve(components->count);
        for (size_t i = 0; i < components->count; ++i) {
            const SceneDoc::Node& cs = doc.element(*components, i);
            const SceneDoc::Node* type_node = doc.find(cs, "type");
            if (!type_node || !type_node->is_string()) throw FieldError{where() + ": a component needs a \"type\""};
            const std::string_view type = doc.text(*type_node);
            const ComponentType* t = building.type(type);
            if (!t || !t->create) throw FieldError{where() + ": unknown component type \"" + std::string(type) + "\""};
            auto c = t->create();
            c->m_object = obj.get();
            if (const SceneDoc::Node* enabled = doc.find(cs, "enabled")) {
                if (!enabled->is_boolean())
                    throw FieldError{where() + ": " + std::string(type) + ": enabled must be true or false"};
                c->m_enabled = enabled->boolean;
            }
            // Moving c into the list afterwards moves only the owning pointer; the component stays
            // at the address queued here.
            building.pending.push_back({c.get(), &cs, type});
            obj->m_components.push_back(std::move(c));
        }
    }
    if (const SceneDoc::Node* children = at[Children]) {
        if (!children->is_array()) throw FieldError{where() + ": children must be a list"};
        // Roots have depth 0, so with a limit of 3 the depths 0, 1 and 2 are allowed and children
        // at depth 3 refused; an empty list passes at the deepest level too. This also bounds the
        // recursion here and in where_of, since the parser accepts any nesting.
        if (children->count > 0 && depth + 1 >= MAX_DEPTH)
            throw FieldError{where() + ": children nested deeper than " + std::to_string(MAX_DEPTH) + " levels"};
        obj->m_children.reserve(children->count);
        for (size_t i = 0; i < children->count; ++i)
            obj->m_children.push_back(build_object(world, doc, doc.element(*children, i), obj.get(), depth + 1, building));
    }
    return obj;
}

namespace {

// A field's value as Json for its codec. A text or a list of plain values is written into a
// Json kept from field to field, so that most fields of a scene cost no allocation.
class FieldValues {
public:
    // The result refers to a member and holds only until the next call. A list with a list or
    // object inside is converted whole by to_json.
    const Json& of(const SceneDoc& doc, const SceneDoc::Node& n) {
        if (n.is_string()) {
            m_text.get_ref<std::string&>().assign(doc.text(n));
            return m_text;
        }
        if (n.is_array()) {
            bool flat = true;
            for (size_t i = 0; i < n.count && flat; ++i) flat = !doc.element(n, i).is_array() && !doc.element(n, i).is_object();
            if (flat) {
                auto& list = m_list.get_ref<Json::array_t&>();
                // Elements left from the previous list survive the resize, so a slot that already
                // holds a string can take new text in its own buffer; other slots are replaced.
                list.resize(n.count);
                for (size_t i = 0; i < n.count; ++i) {
                    const SceneDoc::Node& e = doc.element(n, i);
                    if (e.is_string() && list[i].is_string()) list[i].get_ref<std::string&>().assign(doc.text(e));
                    else list[i] = doc.to_json(e);
                }
                return m_list;
            }
        }
        m_other = doc.to_json(n);
        return m_other;
    }

private:
    // The starting kinds matter: get_ref throws if the value is not of the kind asked for.
    Json m_text = std::string();
    Json m_list = Json::array();
    Json m_other;
};

// A component's fields; errors name the object and the component's type.
void apply_fields(Component& c, const Object& obj, std::string_view type, const SceneDoc& doc,
                  const SceneDoc::Node& spec, const RefContext& refs, FieldValues& values) {
    const ComponentType& t = c.type();
    auto where = [&] { return where_of(&obj) + ": " + std::string(type); };
    std::string k;
    for (size_t i = 0; i < spec.count; ++i) {
        k.assign(doc.key(spec, i));
        // build_object has already read these two.
        if (k == "type" || k == "enabled") continue;
        const FieldInfo* f = t.field(k);
        if (!f) throw FieldError{where() + ": unknown field \"" + k + "\""};
        // Setting a field may fail with a FieldError or with an exception of the Json library;
        // both leave here as a FieldError naming the object, type and field.
        try {
            f->set(c, values.of(doc, doc.value(spec, i)), refs);
        } catch (const FieldError& e) {
            throw FieldError{where() + ": field " + k + ": " + e.message};
        } catch (const Json::exception& e) {
            throw FieldError{where() + ": field " + k + ": " + e.what()};
        }
    }
}

}  // namespace

Result<void> SceneLoader::load_file(World& world, const std::filesystem::path& file,
                                    std::vector<std::shared_ptr<Object>>& roots) {
    auto parsed = SceneFileCache::read(file);
    if (!parsed) return make_error(parsed.error());
    // parsed holds a share in the document for the whole load, so the pointers into it last even
    // if the cache drops the entry.
    return load_doc(world, **parsed, file.string(), roots);
}

// Converts the value to the form a file is parsed into, so both kinds of scene go through the same
// checks. The converted document lives until load_doc returns.
Result<void> SceneLoader::load_json(World& world, const Json& scene, const std::string& source,
                                    std::vector<std::shared_ptr<Object>>& roots) {
    auto doc = SceneDoc::from_json(scene);
    if (!doc) return make_error(source + ": " + doc.error());
    return load_doc(world, *doc, source, roots);
}

// Appends to roots only when both passes succeed; on an error roots is left as it was and the
// built objects are released. Waking the components is a separate step, wake_tree.
Result<void> SceneLoader::load_doc(World& world, const SceneDoc& doc, const std::string& source,
                                   std::vector<std::shared_ptr<Object>>& roots) {
    std::vector<std::shared_ptr<Object>> built;
    Building building;
    try {
        const SceneDoc::Node& scene = doc.root();
        const SceneDoc::Node* objects = doc.find(scene, "objects");
        if (!objects || !objects->is_array()) throw FieldError{"a scene needs an \"objects\" list"};
        built.reserve(objects->count);
        for (size_t i = 0; i < objects->count; ++i)
            built.push_back(build_object(world, doc, doc.element(*objects, i), nullptr, 0, building));
        // Made once built is complete: the first lookup fixes the table of roots, and one added
        // later would not be found.
        PathRefs refs(world, &built);
        FieldValues values;
        for (auto& p : building.pending) apply_fields(*p.component, *p.component->m_object, p.type, doc, *p.spec, refs, values);
    } catch (const FieldError& e) {
        return make_error(source + ": " + e.message);
    } catch (const Json::exception& e) {
        // Every key is checked above; this only keeps an unforeseen shape from ending the program.
        return make_error(source + ": " + e.what());
    }
    roots.insert(roots.end(), built.begin(), built.end());
    return {};
}

void SceneLoader::wake_tree(Object& root) {
    if (!root.active_in_hierarchy()) return;
    std::vector<Object*> objs;
    root.collect_subtree(objs);
    // The objects are gathered before the first component wakes. Components are walked by index
    // with the size read anew each time, so one appended to the object during waking breaks no
    // iterator and is reached too.
    for (Object* o : objs)
        for (size_t i = 0; i < o->m_components.size(); ++i) o->world().component_woke(*o->m_components[i]);
}

// Copies the objects and makes new components first, then fills in the fields, when the map from
// original ids to copies is complete. The returned copy has no parent, and wake_tree is not called
// on it here.
std::shared_ptr<Object> SceneLoader::clone(World& world, Object& original) {
    std::unordered_map<uint64_t, Object*> map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    auto copy = [&](auto& self, Object& src, Object* parent) -> std::shared_ptr<Object> {
        auto obj = std::make_shared<Object>(world, src.m_name);
        map[src.id()] = obj.get();
        obj->m_parent = parent;
        obj->set_tag(src.m_tag);
        obj->m_active = src.m_active;
        obj->m_position = src.m_position;
        obj->m_scale = src.m_scale;
        obj->m_rotation = src.m_rotation;
        for (auto& c : src.m_components) {
            if (!c->type().create) continue;
            auto nc = c->type().create();
            nc->m_object = obj.get();
            nc->m_enabled = c->m_enabled;
            pairs.emplace_back(c.get(), nc.get());
            obj->m_components.push_back(std::move(nc));
        }
        obj->m_children.reserve(src.m_children.size());
        for (auto& ch : src.m_children) obj->m_children.push_back(self(self, *ch, obj.get()));
        return obj;
    };
    auto root = copy(copy, original, nullptr);
    // Say the original has id 7 and its child id 8: a reference decoded from 8 points to the
    // child's copy, while one decoded from 3, outside the subtree, points to object 3 itself.
    CloneRefs refs(world, map);
    for (auto& [src, dst] : pairs)
        for (auto& f : src->type().fields) {
            // Without a direct copy the value goes through Json, where get writes a reference as
            // an id and set maps it.
            if (f.copy) f.copy(*dst, *src);
            else f.set(*dst, f.get(*src, refs), refs);
        }
    return root;
}

Json SceneLoader::describe_fields(const Component& c) {
    PathRefs refs(c.world(), nullptr);
    Json j = Json::object();
    for (auto& f : c.type().fields) j[f.name] = f.get(c, refs);
    return j;
}

// Here position and scale are the local values and world_position is the object's place in the
// world. Children are listed by name only, so the description does not grow with the depth of the
// tree.
Json SceneLoader::describe(const Object& o) {
    Json j;
    j["path"] = o.path();
    j["tag"] = o.tag();
    j["active_self"] = o.active_self();
    j["active_in_hierarchy"] = o.active_in_hierarchy();
    Vec3 p = o.local_position(), s = o.local_scale(), w = o.position();
    j["position"] = {p.x, p.y, p.z};
    j["world_position"] = {w.x, w.y, w.z};
    j["scale"] = {s.x, s.y, s.z};
    Json comps = Json::array();
    for (auto& c : o.components()) {
        Json cj = describe_fields(*c);
        // Written after the fields, so these two replace a field of the same name.
        cj["type"] = c->type().name;
        cj["enabled"] = c->enabled();
        comps.push_back(cj);
    }
    j["components"] = comps;
    Json kids = Json::array();
    for (auto& ch : o.children()) kids.push_back(ch->name());
    j["children"] = kids;
    return j;
}

}  // namespace engine
