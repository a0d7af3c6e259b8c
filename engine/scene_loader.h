// Scene files: the object tree of a scene as JSON.
//
//   { "objects": [ { "name": "UI Root", "tag": "", "active": true,
//                    "position": [0, 0, 0], "scale": [1, 1, 1], "rotation": [0, 0, 0],
//                    "persistent": false,
//                    "components": [ { "type": "Sprite", "enabled": true, "picture": "bg" } ],
//                    "children": [ ... ] } ] }
//
// Component fields are the ones the class declares; references to objects are paths from a
// root of the scene ("UI Root/base_ui/money_bg") or of a persistent object ("Engine").
// Errors name the file and the object path. Every key is checked for its type; children nest at
// most MAX_DEPTH levels deep (the roots being the first).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields.h"
#include "engine/result.h"
#include "engine/scene_doc.h"

namespace engine {

class Component;
class Object;
class World;

class SceneLoader {
public:
    static constexpr int MAX_DEPTH = 100;

    // Builds the objects of a scene file, dormant (nothing woken); the caller adds the roots to
    // the world and wakes them. A file is parsed once per run (SceneFileCache); each load
    // builds from its parsed form with every check.
    static Result<void> load_file(World& world, const std::filesystem::path& file,
                                  std::vector<std::shared_ptr<Object>>& roots);
    // The same from a scene made in code, or from a parsed file.
    static Result<void> load_json(World& world, const Json& scene, const std::string& source,
                                  std::vector<std::shared_ptr<Object>>& roots);
    static Result<void> load_doc(World& world, const SceneDoc& scene, const std::string& source,
                                 std::vector<std::shared_ptr<Object>>& roots);
    // Wakes and enables every active object of a tree that was just added to the world.
    static void wake_tree(Object& root);
    // Builds a dormant copy of `original` (see World::instantiate).
    static std::shared_ptr<Object> clone(World& world, Object& original);
    // The object as JSON: flags, transform and each component's fields (for `show`).
    static Json describe(const Object& obj);
    // One component's declared fields as JSON (references as paths).
    static Json describe_fields(const Component& c);

private:
    struct Building;
    static std::shared_ptr<Object> build_object(World& world, const SceneDoc& doc, const SceneDoc::Node& spec,
                                                Object* parent, int depth, Building& building);
};

}  // namespace engine
