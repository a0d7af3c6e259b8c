// UiObjects: the small steps the in-level screen takes on the scene's objects again and again:
// show or hide, write a label, switch colliders. Every step is silent when its object, child or
// component is missing, as a level does with scene content it does not find.
#pragma once

#include <string>

#include "engine/object_ref.h"

namespace engine {
class Object;
}

namespace game {

class UiObjects {
public:
    static void show(engine::Object* object, bool shown);
    static void show(const engine::ObjectRef& object, bool shown) { show(object.get(), shown); }
    // The child at `path` below `parent` (inactive children included).
    static engine::Object* child(const engine::ObjectRef& parent, const std::string& path);
    static engine::Object* child(engine::Object* parent, const std::string& path);
    static void show_child(engine::Object* parent, const std::string& path, bool shown) {
        show(child(parent, path), shown);
    }
    // The text of the object's label (or 3D text).
    static void set_text(engine::Object* object, const std::string& text);
    static std::string text(const engine::Object* object);
    // Every box collider of the object, 2D and 3D.
    static void set_colliders(engine::Object* object, bool on);
    // Only the object's 2D box collider (the stations' tap areas).
    static void set_collider_2d(engine::Object* object, bool on);
};

}  // namespace game
