/*
 * Thin null-tolerant wrappers over scene objects and their components: each one tests the object,
 * then the component, and acts only when both are there.
 */
#include "hud/ui_objects.h"

#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"

namespace game {

void UiObjects::show(engine::Object* object, bool shown) {
    if (object) object->set_active(shown);
}

engine::Object* UiObjects::child(const engine::ObjectRef& parent, const std::string& path) {
    return child(parent.get(), path);
}

engine::Object* UiObjects::child(engine::Object* parent, const std::string& path) {
    // A null parent gives a null child, so calls can be chained straight into show or set_text
    // without a test between them.
    return parent ? parent->find_child(path) : nullptr;
}

void UiObjects::set_text(engine::Object* object, const std::string& text) {
    if (!object) return;
    if (auto* label = object->get_component<engine::Label>()) label->set_text(text);
}

std::string UiObjects::text(const engine::Object* object) {
    if (!object) return {};
    const auto* label = object->get_component<engine::Label>();
    // An object without a label and a label with no text both read as an empty string; callers
    // cannot tell them apart here.
    return label ? label->text() : std::string();
}

void UiObjects::set_colliders(engine::Object* object, bool on) {
    if (!object) return;
    for (engine::Collider* c : object->get_components<engine::Collider>()) c->set_enabled(on);
}

void UiObjects::set_collider_2d(engine::Object* object, bool on) {
    if (!object) return;
    if (auto* c = object->get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

}  // namespace game
