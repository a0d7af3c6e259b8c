// Small scene operations that the upgrade screen's components share: showing and hiding
// objects that may be missing, writing labels, copying a picture from a source object,
// switching a tap collider, and reading the slot number out of an object's name. Every one
// of them does nothing when its object is missing, as the screens' rules want.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator.h"
#include "engine/collider.h"
#include "engine/label.h"
#include "engine/object.h"
#include "engine/sprite.h"

namespace game::upgrade_bits {

inline void show(engine::Object* o, bool on) {
    if (o) o->set_active(on);
}

inline void show(const engine::ObjectRef& o, bool on) { show(o.get(), on); }

// A child by path, or nothing when the parent is missing.
inline engine::Object* child(engine::Object* parent, std::string_view path) {
    return parent ? parent->find_child(std::string(path)) : nullptr;
}

inline engine::Object* child(const engine::ObjectRef& parent, std::string_view path) {
    return child(parent.get(), path);
}

inline bool is_shown(engine::Object* o) { return o && o->active_self(); }

inline void set_text(engine::Object* o, const std::string& text) {
    if (auto* label = o ? o->get_component<engine::Label>() : nullptr) label->set_text(text);
}

inline void set_text(const engine::ObjectRef& o, const std::string& text) { set_text(o.get(), text); }

// Writes a text that may be absent (a language without a translation leaves the label).
inline void set_text(engine::Object* o, const std::optional<std::string>& text) {
    if (text) set_text(o, *text);
}

inline std::string text_of(engine::Object* o) {
    auto* label = o ? o->get_component<engine::Label>() : nullptr;
    return label ? label->text() : std::string();
}

// A "sprite" of the screen's data is an object whose sprite holds the picture (and colour):
// setting it copies both onto the target's sprite.
inline void copy_picture(engine::Object* source, engine::Object* target) {
    auto* from = source ? source->get_component<engine::Sprite>() : nullptr;
    auto* to = target ? target->get_component<engine::Sprite>() : nullptr;
    if (!from || !to) return;
    to->set_picture(from->picture());
    if (from->has_color()) to->set_color(from->color());
}

inline void copy_picture(const engine::ObjectRef& source, engine::Object* target) {
    copy_picture(source.get(), target);
}

inline std::string picture_of(engine::Object* o) {
    auto* sprite = o ? o->get_component<engine::Sprite>() : nullptr;
    return sprite ? sprite->picture() : std::string();
}

inline void set_collider(engine::Object* o, bool on) {
    if (auto* collider = o ? o->get_component<engine::Collider>() : nullptr) collider->set_enabled(on);
}

// The closing animation of a prompt: the bool "exit" of the animator on its child "Panel".
// It goes back off when the prompt is hidden, so the prompt opens fresh the next time.
inline void set_exit(engine::Object* prompt, bool on) {
    engine::Object* panel = child(prompt, "Panel");
    if (auto* animator = panel ? panel->get_component<engine::Animator>() : nullptr) animator->set_bool("exit", on);
}

// The whole number that the text holds from `offset` on ("counter12" from 7 gives 12).
inline std::optional<int> number_after(std::string_view text, std::size_t offset) {
    if (text.size() <= offset) return std::nullopt;
    const char* first = text.data() + offset;
    const char* last = text.data() + text.size();
    int n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc{} || end != last) return std::nullopt;
    return n;
}

inline bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Entry `index` of a list of scene objects, or nothing outside the list.
inline engine::Object* entry_of(const std::vector<engine::ObjectRef>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

// The upgrade item of a slot, from the scene's root.
inline std::string item_path(int slot) { return "all_counters/counter" + std::to_string(slot); }

}  // namespace game::upgrade_bits
